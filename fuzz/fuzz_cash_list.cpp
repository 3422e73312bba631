// The whole cash list of an input line, as cashsplit writes it: the DOS list or, with --current,
// today's notes and coins.
//
// Input: bit 0 of byte 0 chooses --current; the rest is standard input, where the program reads
// its line at the prompt.
//
// Properties: the program ends normally and writes nothing but its prompt, once for each line
// read, and the list in Kamenický: an empty line, the echo line, with --current the rounded line
// when there is one, the headings, the dash line, the rows, the dash line and, in the DOS list
// only, the remainder line when there is one. Every field is a number set apart from the others.
// Each row is a denomination of the list, from the largest down, each at most once, with at least
// one piece and their value (in the DOS list the type's product, to its 11 significant digits).
// The pieces and the remainder, at most 0.10 Kč, add up to the amount on the echo line, exact to
// the haléř below 10^9 Kč and, above, to the 11 significant digits the line shows; with
// --current the pieces add up to the rounded amount, a whole number within half a crown of the
// echo line, or, when no line says it was rounded, to the echo line; and they take as many of each
// of today's notes and coins as fit into what they add up to, from the largest down. A negative
// amount or one rounded to 0 takes no piece.
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cashsplit/run_cashsplit.h"
#include "fuzz/cash_list_reader.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "tests/support/exact_breakdown.h"
#include "tests/support/fake_services.h"

namespace {

// The texts of the list in Kamenický.
constexpr std::string_view kPrompt = "Celkov\xA0 \x87\xA0stka: ";  // "Celková částka: "
constexpr std::string_view kEchoHeading = "\x80\xA0stka: ";        // "Částka: "
constexpr std::string_view kRoundedHeading = "Zaokrouhleno: ";
constexpr std::string_view kRemainderHeading = "Zbytek: ";
constexpr std::string_view kCrowns = " K\x87";  // " Kč"
constexpr std::array<std::string_view, 3> kHeadings = {
    "V\x98\x87"
    "etka:",               // "Výčetka:"
    "Hodnota  Ks  K\x87",  // "Hodnota  Ks  Kč"
    "----------------------"};
constexpr std::string_view kDashLine = kHeadings[2];

struct CashList {
  ShownNumber echo;
  std::optional<ShownNumber> rounded;
  std::vector<ShownRow> rows;
  std::optional<ShownNumber> remainder;
};

// The lines of the list, read in order; running out of them breaks the framing.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}
  std::string_view Next() {
    RequireProperty(next_ < lines_.size(), "the list has all its lines");
    return lines_[next_++];
  }
  bool NextStartsWith(std::string_view start) const {
    return next_ < lines_.size() && lines_[next_].starts_with(start);
  }
  bool AtEnd() const { return next_ == lines_.size(); }

 private:
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

// A line of a heading, a field right-aligned in `width` places and " Kč".
ShownNumber AmountLine(std::string_view line, std::string_view heading, int width) {
  const bool framed = line.starts_with(heading) && line.ends_with(kCrowns) &&
                      line.size() >= heading.size() + kCrowns.size();
  RequireProperty(framed, "an amount line has its heading and its crowns", Printable(line));
  line.remove_prefix(heading.size());
  line.remove_suffix(kCrowns.size());
  const std::optional<ShownNumber> field = ReadField(line, width, 2);
  RequireProperty(field.has_value(), "an amount line holds a right-aligned amount",
                  Printable(line));
  return *field;
}

CashList ReadList(LineReader& lines, bool current) {
  CashList list;
  RequireProperty(lines.Next().empty(), "the list opens with an empty line");
  list.echo = AmountLine(lines.Next(), kEchoHeading, 7);
  if (current && lines.NextStartsWith(kRoundedHeading)) {
    list.rounded = AmountLine(lines.Next(), kRoundedHeading, 7);
  }
  for (const std::string_view heading : kHeadings) {
    RequireProperty(lines.Next() == heading, "the headings and the dash line", Printable(heading));
  }
  for (std::string_view line = lines.Next(); line != kDashLine; line = lines.Next()) {
    const std::optional<ShownRow> row = ReadRow(line);
    RequireProperty(row.has_value(), "every field of a row is a number set apart", Printable(line));
    list.rows.push_back(*row);
  }
  if (!current && lines.NextStartsWith(kRemainderHeading)) {
    list.remainder = AmountLine(lines.Next(), kRemainderHeading, 4);
  }
  RequireProperty(lines.AtEnd(), "nothing follows the list");
  return list;
}

// Twice the most by which a figure the list writes in the real type may stand off the exact one,
// in haléře, less one: 0 where it shows every haléř (below 10^9 Kč), else the unit of its 11th
// significant digit.
mpz_class RealFieldSlack(const ShownNumber& shown) {
  if (shown.integerDigits <= 9) return 0;
  mpz_class unit;
  mpz_ui_pow_ui(unit.get_mpz_t(), 10, static_cast<unsigned long>(shown.integerDigits - 9));
  return unit;
}

// Whether two roundings of one value agree: `shown` as the real type's field, `exact` to the
// haléř.
bool AgreesWithin(const ShownNumber& shown, const mpz_class& exact, const mpz_class& slack) {
  return 2 * abs(shown.value - exact) <= slack + 1;
}

// The rows' denominations from the list, the largest first, each once; returns the pieces' sum.
mpz_class CheckRows(const CashList& list, std::span<const std::uint64_t> denominations,
                    bool current) {
  mpz_class sum;
  const mpz_class* previous = nullptr;
  for (const ShownRow& row : list.rows) {
    const bool listed = std::ranges::any_of(denominations, [&](std::uint64_t denomination) {
      return row.denomination.value == static_cast<unsigned long>(denomination);
    });
    RequireProperty(listed && (previous == nullptr || row.denomination.value < *previous),
                    "each row a denomination of the list, in order",
                    row.denomination.value.get_str());
    previous = &row.denomination.value;
    RequireProperty(!row.count.negative && row.count.value >= 1, "a row has at least one piece");
    const mpz_class value = row.count.value * row.denomination.value;
    const mpz_class slack = current ? mpz_class(0) : 2 * RealFieldSlack(row.value);
    RequireProperty(AgreesWithin(row.value, value, slack), "a row's value is its pieces'",
                    row.value.value.get_str() + " for " + value.get_str());
    sum += value;
  }
  return sum;
}

void CheckDosList(const CashList& list) {
  const mpz_class pieces = CheckRows(list, kDosListHalere, false);
  if (list.echo.negative) {
    RequireProperty(list.rows.empty() && !list.remainder, "a negative amount takes nothing");
    return;
  }
  const mpz_class remainder = list.remainder ? list.remainder->value : mpz_class(0);
  if (list.remainder) {
    RequireProperty(1 <= remainder && remainder <= 10, "a remainder from 0.01 to 0.10 Kč",
                    remainder.get_str());
  }
  RequireProperty(AgreesWithin(list.echo, pieces + remainder, RealFieldSlack(list.echo)),
                  "the rows and the remainder add up to the echo line",
                  list.echo.value.get_str() + " shown, " + pieces.get_str() + " in pieces, " +
                      remainder.get_str() + " left");
}

// Whether the rows are the pieces `breakdown` takes: a row for each denomination it takes any of,
// with that many pieces.
bool RowsAre(const CashList& list, const HalereBreakdown& breakdown) {
  std::vector<std::pair<mpz_class, mpz_class>> rows;
  for (const ShownRow& row : list.rows) rows.emplace_back(row.denomination.value, row.count.value);
  std::vector<std::pair<mpz_class, mpz_class>> taken;
  for (std::size_t k = 0; k < kCurrentListHalere.size(); ++k) {
    if (breakdown.counts[k] != 0) {
      taken.emplace_back(static_cast<unsigned long>(kCurrentListHalere[k]), breakdown.counts[k]);
    }
  }
  return rows == taken;
}

void CheckCurrentList(const CashList& list) {
  const mpz_class pieces = CheckRows(list, kCurrentListHalere, true);
  RequireProperty(RowsAre(list, GreedyHalere(pieces, kCurrentListHalere)),
                  "the rows take as many of each note and coin as fit, from the largest down",
                  pieces.get_str());
  const mpz_class slack = RealFieldSlack(list.echo);
  if (list.rounded) {
    const mpz_class& rounded = list.rounded->value;
    RequireProperty(rounded % 100 == 0 && 2 * abs(list.echo.value - rounded) <= 101 + slack,
                    "the rounded amount is whole and within half a crown of the echo line",
                    rounded.get_str());
    RequireProperty(pieces == (rounded > 0 ? rounded : mpz_class(0)),
                    "the rows add up to the rounded amount", pieces.get_str());
    return;
  }
  RequireProperty(list.echo.value % 100 == 0, "an amount not rounded is whole");
  if (list.echo.value <= 0) {
    RequireProperty(list.rows.empty(), "an amount below 1 Kč takes nothing");
    return;
  }
  RequireProperty(AgreesWithin(list.echo, pieces, slack), "the rows add up to the echo line",
                  list.echo.value.get_str() + " shown, " + pieces.get_str() + " in pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool current = !input.empty() && (input[0] & 1) != 0;
  if (!input.empty()) input.remove_prefix(1);
  FakeServices fake;
  fake.SetCommandTail(current ? "--current" : "");
  fake.environment = {"ALPHABET=K"};
  fake.input = std::string(input);

  RequireProperty(RunProgramBody(RunCashsplit, fake) == 0, "the program ends normally");
  RequireProperty(fake.standardError.empty() && fake.console.empty(), "only the list is written");
  std::string_view output = fake.standardOutput;
  RequireProperty(output.starts_with(kPrompt), "the prompt comes first");
  while (output.starts_with(kPrompt)) output.remove_prefix(kPrompt.size());
  std::optional<std::vector<std::string_view>> lines = CrLfLines(output);
  RequireProperty(lines.has_value(), "every line ends with CR LF", Printable(output));
  LineReader reader(std::move(*lines));
  const CashList list = ReadList(reader, current);
  if (current) {
    CheckCurrentList(list);
  } else {
    CheckDosList(list);
  }
  return 0;
}
