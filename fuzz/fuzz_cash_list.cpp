// The whole cash list of an input line, as cashsplit writes it: the DOS list or, with --current,
// today's notes and coins.
//
// Input: bit 0 of byte 0 chooses --current; the rest is standard input, where the program reads
// its line at the prompt.
//
// Properties: the program writes nothing but its prompt, once for each line read, and then the
// list in Kamenický: an empty line, the echo line, with --current the rounded line when there is
// one, the headings, the dash line, the rows, the dash line and, in the DOS list only, the
// remainder line when there is one. Every field is a number set apart from the others. Each row
// is a denomination of the list, from the largest down, each at most once, with at least one
// piece and their value (in the DOS list the type's product, to its 11 significant digits).
//
// The DOS list ends normally whatever the line holds. Its pieces and the remainder, at most
// 0.10 Kč, add up to the amount on the echo line, exact to the haléř below 10^9 Kč and, above, to
// the 11 significant digits the line shows; a negative amount takes no piece.
//
// With --current the program either ends normally with the list or, for a line that is no number
// or an amount from 10^15 Kč on, ends with exit status 1, writes no list and names the line on
// standard error, quoted ("cashsplit: not a number: '12a'", "cashsplit: amount too large:
// '1e15'"). The echo line shows the amount to the haléř, with no sign on 0.00, and below
// 10^15 Kč; the rounded line stands when the amount is not whole and shows it rounded to whole
// crowns, half away from zero, with no sign on 0.00; the pieces take as many of each of today's
// notes and coins as fit into the whole crowns, none for 0 or less, and leave nothing over. A
// line in the DOS syntax is read exactly: its value rounded to the haléř, half away from zero, is
// the amount on the echo line, or the amount too large from 10^15 Kč on.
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
#include "fuzz/number_entry_model.h"
#include "fuzz/property_check.h"
#include "fuzz/reference_number.h"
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

// `value` rounded to a whole number, half away from zero.
mpz_class HalfAwayFromZero(const mpq_class& value) {
  const mpq_class up = abs(value) + mpq_class(1, 2);
  const mpz_class whole = up.get_num() / up.get_den();
  return value < 0 ? mpz_class(-whole) : whole;
}

// 10^15 Kč in haléře, the first amount today's list refuses.
const mpz_class kTodaysLimitHalere("100000000000000000");

void CheckCurrentList(const CashList& list) {
  RequireProperty(!list.echo.negative || list.echo.value != 0, "0.00 on the echo line has no sign");
  RequireProperty(abs(list.echo.value) < kTodaysLimitHalere,
                  "the echo line shows an amount below 10^15 Kč", list.echo.value.get_str());
  const mpz_class crowns = HalfAwayFromZero(mpq_class(list.echo.value) / 100);
  RequireProperty(list.rounded.has_value() == (list.echo.value % 100 != 0),
                  "the rounded line stands when the amount is not whole");
  if (list.rounded) {
    RequireProperty(list.rounded->value == 100 * crowns,
                    "the rounded line shows the whole crowns, half away from zero",
                    list.rounded->value.get_str() + " for " + list.echo.value.get_str());
    RequireProperty(list.rounded->negative == (list.rounded->value < 0),
                    "0.00 on the rounded line has no sign");
  }
  const mpz_class pieces = CheckRows(list, kCurrentListHalere, true);
  const mpz_class wanted = crowns > 0 ? mpz_class(100 * crowns) : mpz_class(0);
  RequireProperty(pieces == wanted, "the rows add up to the whole crowns",
                  pieces.get_str() + " in pieces for " + wanted.get_str());
  RequireProperty(RowsAre(list, GreedyHalere(pieces, kCurrentListHalere)),
                  "the rows take as many of each note and coin as fit, from the largest down",
                  pieces.get_str());
}

// A line today's list takes no amount from: the message names it, and when it is printable ASCII
// of at most 60 characters, as it is.
void CheckRefusal(const FakeServices& fake, std::string_view line) {
  const std::string_view message = fake.standardError;
  const bool named = message.starts_with("cashsplit: not a number: '") ||
                     message.starts_with("cashsplit: amount too large: '") ||
                     message.starts_with("cashsplit: currency does not match: '");
  RequireProperty(named && message.ends_with("'\n"), "the message names what is wrong",
                  Printable(message));
  const bool printable =
      line.size() <= 60 && std::ranges::all_of(line, [](char c) { return c >= 0x20 && c <= 0x7E; });
  if (printable) {
    const std::string_view quoted = message.substr(message.find('\'') + 1);
    RequireProperty(quoted.substr(0, line.size()) == line && quoted.substr(line.size()) == "'\n",
                    "the message quotes the line", Printable(message));
  }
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

  const int exitCode = RunProgramBody(RunCashsplit, fake);
  RequireProperty(fake.console.empty(), "nothing goes to the console");
  std::string_view output = fake.standardOutput;
  RequireProperty(output.starts_with(kPrompt), "the prompt comes first");
  while (output.starts_with(kPrompt)) output.remove_prefix(kPrompt.size());

  // What a line in the DOS syntax must give today: its amount to the haléř, or a refusal. A sign
  // or a mark with no digit before the exponent is 0 to the DOS reader and no number today.
  const std::string line = PromptingOn(input).line;
  std::optional<mpz_class> halere;
  if (current) {
    const std::optional<mpq_class> exact =
        ExactNumber(std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
    const std::string mantissa = line.substr(0, line.find_first_of("eE"));
    const bool digit = mantissa.find_first_of("0123456789") != std::string::npos;
    if (exact && digit) halere = HalfAwayFromZero(*exact * 100);
  }
  const bool tooLarge = halere && abs(*halere) >= kTodaysLimitHalere;
  if (current && exitCode == 1) {
    RequireProperty(!halere || tooLarge, "a number in the DOS syntax below 10^15 Kč is taken",
                    Printable(line));
    RequireProperty(output.empty(), "a refused line gets no list", Printable(output));
    CheckRefusal(fake, line);
    if (tooLarge) {
      RequireProperty(fake.standardError.starts_with("cashsplit: amount too large: "),
                      "an amount from 10^15 Kč on is too large", Printable(line));
    }
    return 0;
  }
  RequireProperty(exitCode == 0, "the program ends normally or refuses today's amount");
  RequireProperty(!tooLarge, "an amount from 10^15 Kč on gets no list", Printable(line));
  RequireProperty(fake.standardError.empty(), "only the list is written");
  std::optional<std::vector<std::string_view>> lines = CrLfLines(output);
  RequireProperty(lines.has_value(), "every line ends with CR LF", Printable(output));
  LineReader reader(std::move(*lines));
  const CashList list = ReadList(reader, current);
  if (current) {
    if (halere) {
      RequireProperty(list.echo.value == *halere,
                      "the echo line shows the amount rounded to the haléř",
                      list.echo.value.get_str() + " for " + halere->get_str());
    }
    CheckCurrentList(list);
  } else {
    CheckDosList(list);
  }
  return 0;
}
