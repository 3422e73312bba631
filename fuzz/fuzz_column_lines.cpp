// Both programs' --lines over random columns of good lines and bad, with every option.
//
// Input: byte 0 chooses the program and its options: bit 0 cashsplit (else numwords); bit 1
// --current for cashsplit, --modern for numwords; bit 2 --money and bit 3 --joined for numwords.
// The rest is standard input.
//
// Properties: the program ends with 0, or with 1 exactly when standard error names a line; every
// message names a line of the input, in rising order. numwords writes one line for each line
// read, up to one that starts with Ctrl-Z, and an empty one for each line it names as not a
// number or too long. cashsplit writes, for each line it names as left out, an empty line and
// "Řádek N: ..." for the same N; every row of every list is three numbers set apart; its totals'
// Celkem is the sum of their rows and their remainder, exactly; and "Vynecháno řádků: K" follows
// them exactly when K lines were left out.
#include <gmpxx.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashsplit/run_cashsplit.h"
#include "fuzz/cash_list_reader.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "numwords/run_numwords.h"
#include "tests/support/fake_services.h"

namespace {

constexpr std::string_view kLineHeading =
    "\x9E\xA0"
    "dek ";  // "Řádek "
constexpr std::string_view kLeftOutHeading =
    "Vynech\xA0no \xA9\xA0"
    "dk\x96: ";  // "Vynecháno řádků: "
constexpr std::string_view kTotalHeading = "Celkem: ";
constexpr std::string_view kRemainderHeading = "Zbytek: ";
constexpr std::string_view kCrowns = " K\x87";
constexpr std::string_view kDashLine = "----------------------";
constexpr std::string_view kAfterEnd = "text after the end-of-file byte";

struct Named {
  std::uint64_t line;
  std::string problem;
};

// The lines standard error names, "PROGRAM: line N: PROBLEM" each.
std::vector<Named> NamedLines(std::string_view errors, std::string_view program) {
  std::vector<Named> named;
  const std::string prefix = std::string(program) + ": line ";
  while (!errors.empty()) {
    const std::size_t end = errors.find('\n');
    RequireProperty(end != std::string_view::npos, "every message ends its line");
    std::string_view message = errors.substr(0, end);
    errors.remove_prefix(end + 1);
    RequireProperty(message.starts_with(prefix), "a message names a line", Printable(message));
    message.remove_prefix(prefix.size());
    Named line{};
    const auto [rest, error] =
        std::from_chars(message.data(), message.data() + message.size(), line.line);
    RequireProperty(error == std::errc() && rest[0] == ':' && rest[1] == ' ',
                    "a message names its line by number", Printable(message));
    line.problem = std::string(rest + 2, message.data() + message.size());
    RequireProperty(named.empty() || named.back().line < line.line, "in rising order");
    named.push_back(line);
  }
  return named;
}

// The lines the driver reads: up to each LF, and a last one without it; the first that starts
// with Ctrl-Z ends the column.
std::vector<std::string_view> ColumnLines(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    if (!line.empty() && line[0] == '\x1A') break;
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return lines;
}

void CheckNumwords(const FakeServices& fake, std::string_view input,
                   const std::vector<Named>& named) {
  const std::optional<std::vector<std::string_view>> output = CrLfLines(fake.standardOutput);
  RequireProperty(output.has_value(), "every line ends with CR LF");
  RequireProperty(output->size() == ColumnLines(input).size(), "one line for each line read");
  for (const Named& line : named) {
    if (line.problem == kAfterEnd) continue;
    RequireProperty(line.line <= output->size() && (*output)[line.line - 1].empty(),
                    "a line left out gets an empty line");
  }
}

mpz_class FieldValue(std::string_view text, std::string_view heading, int width) {
  text.remove_prefix(heading.size());
  RequireProperty(text.ends_with(kCrowns), "an amount line ends with its crowns");
  text.remove_suffix(kCrowns.size());
  const std::optional<ShownNumber> field = ReadField(text, width, 2);
  RequireProperty(field.has_value(), "an amount line holds an amount", Printable(text));
  return field->negative ? -field->value : field->value;
}

void CheckCashsplit(const FakeServices& fake, const std::vector<Named>& named) {
  const std::optional<std::vector<std::string_view>> output = CrLfLines(fake.standardOutput);
  RequireProperty(output.has_value(), "every line ends with CR LF");
  const std::vector<std::string_view>& lines = *output;
  std::vector<std::uint64_t> placeholders;
  std::size_t totals = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(kLineHeading)) {
      RequireProperty(i > 0 && lines[i - 1].empty(), "an empty line before a line left out");
      std::uint64_t number = 0;
      std::from_chars(lines[i].data() + kLineHeading.size(), lines[i].data() + lines[i].size(),
                      number);
      placeholders.push_back(number);
    }
    if (lines[i].starts_with(kTotalHeading)) totals = i;
  }
  std::vector<std::uint64_t> leftOut;
  for (const Named& line : named) {
    if (line.problem != kAfterEnd) leftOut.push_back(line.line);
  }
  RequireProperty(placeholders == leftOut, "each line left out is marked where its list would be");
  RequireProperty(totals < lines.size(), "the totals come last");
  // Every row of every list splits into its three numbers.
  bool inRows = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == kDashLine) {
      inRows = !inRows;
      continue;
    }
    if (inRows) {
      RequireProperty(ReadRow(lines[i]).has_value(), "every row is three numbers set apart",
                      Printable(lines[i]));
    }
  }
  // The totals: Celkem equals their rows and remainder.
  mpz_class sum = 0;
  std::size_t i = totals + 4;  // past "Celkem", the two headings and the dash line
  for (; i < lines.size() && lines[i] != kDashLine; ++i) {
    const std::optional<ShownRow> row = ReadRow(lines[i]);
    RequireProperty(row.has_value(), "a row of the totals");
    sum += row->value.value;
  }
  ++i;
  if (i < lines.size() && lines[i].starts_with(kRemainderHeading)) {
    const std::optional<ShownNumber> remainder =
        ReadField(lines[i].substr(kRemainderHeading.size(),
                                  lines[i].size() - kRemainderHeading.size() - kCrowns.size()),
                  4, 2);
    RequireProperty(remainder.has_value(), "the totals' remainder");
    sum += remainder->value;
    ++i;
  }
  RequireProperty(FieldValue(lines[totals], kTotalHeading, 7) == sum,
                  "Celkem is the sum of the totals' rows and remainder", sum.get_str());
  const bool countLine = i < lines.size() && lines[i].starts_with(kLeftOutHeading);
  RequireProperty(countLine == !leftOut.empty(), "the count of lines left out exactly then");
  if (countLine) {
    RequireProperty(lines[i].substr(kLeftOutHeading.size()) == std::to_string(leftOut.size()),
                    "the count of lines left out");
    ++i;
  }
  RequireProperty(i == lines.size(), "nothing follows the totals");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::uint8_t options = input.empty() ? 0 : static_cast<std::uint8_t>(input[0]);
  if (!input.empty()) input.remove_prefix(1);
  const bool cashsplit = (options & 1) != 0;
  std::string tail = "--lines";
  if (cashsplit && (options & 2) != 0) tail += " --current";
  if (!cashsplit && (options & 2) != 0) tail += " --modern";
  if (!cashsplit && (options & 4) != 0) tail += " --money";
  if (!cashsplit && (options & 8) != 0) tail += " --joined";
  FakeServices fake;
  fake.SetCommandTail(tail);
  fake.environment = {"ALPHABET=K"};
  fake.input = std::string(input);

  const int status = RunProgramBody(cashsplit ? RunCashsplit : RunNumwords, fake);
  const std::vector<Named> named =
      NamedLines(fake.standardError, cashsplit ? "cashsplit" : "numwords");
  RequireProperty(status == (named.empty() ? 0 : 1), "exit status 1 exactly when a line is named",
                  std::to_string(status));
  RequireProperty(fake.console.empty(), "no run-time error");
  if (cashsplit) {
    CheckCashsplit(fake, named);
  } else {
    CheckNumwords(fake, input, named);
  }
  return 0;
}
