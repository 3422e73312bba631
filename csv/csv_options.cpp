#include "csv/csv_options.h"

#include <charconv>
#include <string>

#include "startup/usage_error.h"

namespace {

constexpr std::size_t kLargestColumn = 1'000'000;

// N of --csv=N: a whole number from 1, in plain digits.
std::optional<std::size_t> ColumnNumber(std::string_view text) {
  std::size_t column = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), column);
  if (error != std::errc() || end != text.data() + text.size() || column == 0 ||
      column > kLargestColumn) {
    return std::nullopt;
  }
  return column;
}

// The delimiter that --delimiter= names: one byte, not a quote or a line end, or the tab, named
// TAB or typed as it is ($'\t'), which the command line splits its arguments at as at a blank, so
// that the value arrives empty.
std::optional<std::uint8_t> DelimiterNamed(std::string_view text) {
  if (text == "TAB" || text.empty()) return '\t';
  if (text.size() != 1 || text[0] == '"' || text[0] == '\r' || text[0] == '\n') {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(text[0]);
}

}  // namespace

std::optional<CsvOptions> ReadCsvOptions(platform::Services& services, std::string_view program,
                                         const CommandLineOptions& options) {
  const OptionSet& given = options.options;
  const bool cp1250 = given.Has(Option::kEncodingCp1250);
  if (!given.Has(Option::kCsv)) {
    if (given.Has(Option::kDelimiter) || cp1250 || given.Has(Option::kEncodingUtf8)) {
      EndWithUsageError(services, program, "--delimiter= and --encoding= go with --csv=");
    }
    return std::nullopt;
  }
  if (given.Has(Option::kLines)) {
    EndWithUsageError(services, program, "--csv= and --lines do not go together");
  }
  if (!options.operands.empty()) {
    EndWithUsageError(services, program, "--csv= takes its rows from standard input");
  }
  if (cp1250 && given.Has(Option::kEncodingUtf8)) {
    EndWithUsageError(services, program, "one --encoding= only");
  }
  const std::optional<std::size_t> column = ColumnNumber(*options.ValueOf(Option::kCsv));
  if (!column) {
    EndWithUsageError(services, program, "--csv= takes the number of a column, from 1 to %s",
                      {std::to_string(kLargestColumn)});
  }
  CsvOptions csv{.column = *column - 1,
                 .delimiter = std::nullopt,
                 .encoding = cp1250 ? CsvEncoding::kCp1250 : CsvEncoding::kUtf8};
  if (const std::optional<std::string_view> delimiter = options.ValueOf(Option::kDelimiter)) {
    csv.delimiter = DelimiterNamed(*delimiter);
    if (!csv.delimiter) {
      EndWithUsageError(services, program,
                        "--delimiter= takes one character, not a quote or a line end, or TAB");
    }
  }
  return csv;
}
