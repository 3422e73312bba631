// Both programs' --csv=N over random files, with their options.
//
// Input: byte 0 chooses the program and its options: bit 0 cashsplit (else numwords); bit 1
// --current for cashsplit, --money for numwords; bit 2 --encoding=cp1250; bits 3 and 4 the
// delimiter given (none, ";", TAB, ","); bits 5 to 7 N - 1. Byte 1 is the most bytes a read of
// standard input takes (0: no limit). The rest is standard input.
//
// Properties, held against the file as its format's rules read it (csv_file_model.h): every row
// before the one that stops the reading comes out once, in order, as it was read (a row of a file
// of one column that a ";" would split as one quoted field), then the added fields, then its own
// line end; an empty row comes out alone as it came. numwords adds one field, cashsplit a count
// per denomination and an amount with the decimal mark of the row's amount, after a header of
// their names (the first row's own fields, or empty ones for as many). A row's added fields are
// empty exactly when standard error names it; a row that stops the reading is named last, and
// nothing comes after it. cashsplit ends a file read to its end with Celkem, the sums of the
// counts and amounts. The exit status is 1 exactly when standard error names a row.
#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cashsplit/run_cashsplit.h"
#include "fuzz/csv_file_model.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "numwords/run_numwords.h"
#include "tests/support/fake_services.h"

namespace {

constexpr std::string_view kTodaysNames[] = {
    "5000", "2000", "1000", "500", "200", "100", "50", "20", "10", "5", "2", "1", "Zaokrouhleno"};
constexpr std::string_view kDosNames[] = {"5000", "2000", "1000", "500",   "200", "100",
                                          "50",   "20",   "10",   "5",     "2",   "1",
                                          "0.50", "0.20", "0.10", "Zbytek"};
constexpr std::string_view kQuoteNotEnded = "a quoted field does not end";
constexpr std::string_view kNotUtf8 =
    "not valid UTF-8 (files that Excel saves as CSV are usually cp1250: add --encoding=cp1250)";
constexpr char kDelimiters[] = {0, ';', '\t', ','};

// The rows standard error names, "PROGRAM: row N: PROBLEM" each, in rising order.
std::map<std::uint64_t, std::string> NamedRows(std::string_view errors, std::string_view program,
                                               std::uint64_t& last) {
  std::map<std::uint64_t, std::string> named;
  const std::string prefix = std::string(program) + ": row ";
  while (!errors.empty()) {
    const std::size_t end = errors.find('\n');
    RequireProperty(end != std::string_view::npos, "every message ends its line");
    std::string_view message = errors.substr(0, end);
    errors.remove_prefix(end + 1);
    RequireProperty(message.starts_with(prefix), "a message names a row", Printable(message));
    message.remove_prefix(prefix.size());
    std::uint64_t row = 0;
    const auto [rest, error] =
        std::from_chars(message.data(), message.data() + message.size(), row);
    RequireProperty(error == std::errc() && rest + 1 < message.data() + message.size() &&
                        rest[0] == ':' && rest[1] == ' ',
                    "a message names its row by number", Printable(message));
    RequireProperty(named.empty() || last < row, "the rows named in rising order");
    last = row;
    named[row] = std::string(rest + 2, message.data() + message.size());
  }
  return named;
}

// Reads the output as it is expected to come.
class Output {
 public:
  Output(std::string_view bytes, char delimiter) : rest_(bytes), delimiter_(delimiter) {}

  bool StartsWith(std::string_view bytes) const { return rest_.starts_with(bytes); }
  bool Done() const { return rest_.empty(); }

  void Take(std::string_view bytes, std::string_view what) {
    RequireProperty(rest_.starts_with(bytes), what,
                    Printable(bytes) + " expected, at " + Printable(rest_.substr(0, 80)));
    rest_.remove_prefix(bytes.size());
  }

  // The values of the fields that follow, each after the delimiter, up to a line end or the end.
  std::vector<std::string> AddedFields() {
    std::vector<std::string> values;
    while (!rest_.empty() && rest_[0] == delimiter_) {
      rest_.remove_prefix(1);
      values.push_back(Field());
    }
    RequireProperty(!values.empty(), "a row gets added fields", Printable(rest_.substr(0, 80)));
    return values;
  }

 private:
  std::string Field() {
    std::string value;
    if (rest_.empty() || rest_[0] != '"') {
      const std::size_t end = rest_.find_first_of(std::string{delimiter_, '\r', '\n'});
      value = rest_.substr(0, end);
      RequireProperty(value.find('"') == std::string::npos, "a quote only in a quoted field");
      rest_.remove_prefix(value.size());
      return value;
    }
    std::size_t k = 1;
    for (;; ++k) {
      RequireProperty(k < rest_.size(), "a quoted added field ends");
      if (rest_[k] != '"') {
        value += rest_[k];
      } else if (k + 1 < rest_.size() && rest_[k + 1] == '"') {
        value += '"';
        ++k;
      } else {
        break;
      }
    }
    rest_.remove_prefix(k + 1);
    return value;
  }

  std::string_view rest_;
  char delimiter_;
};

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The sums of cashsplit's added columns, and the decimal mark of the first amount summed.
struct Sums {
  std::vector<mpz_class> columns;
  std::optional<char> mark;
};

// The counts and the amount of a row of cashsplit that got a list, added to `sums`; the amount's
// mark is a comma exactly when the row's amount holds one.
void SumCounts(const std::vector<std::string>& values, std::string_view amount, Sums& sums) {
  const char mark = amount.find(',') != std::string_view::npos ? ',' : '.';
  for (std::size_t k = 0; k + 1 < values.size(); ++k) {
    RequireProperty(AllDigits(values[k]) && (values[k] == "0" || values[k][0] != '0'),
                    "a count is a whole number", Printable(values[k]));
    sums.columns[k] += mpz_class(values[k], 10);
  }
  const std::string& last = values.back();
  RequireProperty(last.size() >= 4 && last[last.size() - 3] == mark &&
                      AllDigits(last.substr(0, last.size() - 3)) &&
                      AllDigits(last.substr(last.size() - 2)),
                  "the amount has two decimals after the row's decimal mark", Printable(last));
  sums.columns.back() +=
      mpz_class(last.substr(0, last.size() - 3) + last.substr(last.size() - 2), 10);
  if (!sums.mark) sums.mark = mark;
}

struct Run {
  bool cashsplit = false;
  bool current = false;
  std::size_t column = 0;  // from 0
};

std::string NamesRow(const Run& run, char delimiter) {
  std::string names;
  const std::span<const std::string_view> all =
      run.current ? std::span<const std::string_view>(kTodaysNames) : kDosNames;
  for (const std::string_view name : all) {
    names += delimiter;
    names += name;
  }
  return names;
}

void CheckOutput(const Run& run, const CsvModelFile& model, const FakeServices& fake,
                 const std::map<std::uint64_t, std::string>& named) {
  const char delimiter = model.delimiter.value_or(kOneColumnWrittenDelimiter);
  const std::string fileLineEnd =
      model.rows.empty() || model.rows[0].lineEnd.empty() ? "\n" : model.rows[0].lineEnd;
  const std::size_t added = run.cashsplit ? (run.current ? 13 : 16) : 1;
  const std::string names = NamesRow(run, delimiter);
  Output out(fake.standardOutput, delimiter);
  Sums sums{.columns = std::vector<mpz_class>(added), .mark = std::nullopt};
  std::size_t inputFields = 0;
  std::size_t emptyRows = 0;
  for (std::size_t i = 0; i < model.rows.size(); ++i) {
    const CsvModelRow& row = model.rows[i];
    const std::uint64_t number = i + 1;
    if (row.text.empty()) {
      out.Take(row.bytes + row.lineEnd, "an empty row comes back as it came");
      continue;
    }
    const bool first = inputFields == 0;
    if (first) inputFields = row.fields.size();
    if (run.cashsplit && first) {
      const std::string header = row.written + names + row.lineEnd;
      if (out.StartsWith(header)) {
        RequireProperty(!named.contains(number), "a header row is named in no message");
        out.Take(header, "the header");
        continue;
      }
      out.Take(std::string(inputFields - 1, delimiter) + names + fileLineEnd,
               "a header of empty names before a first row of an amount");
    }
    out.Take(row.written, "the row as it was read");
    const std::vector<std::string> values = out.AddedFields();
    out.Take(row.lineEnd, "the row's own line end");
    RequireProperty(values.size() == added, "the added fields", std::to_string(values.size()));
    const bool empty = std::ranges::all_of(values, [](const std::string& v) { return v.empty(); });
    RequireProperty(empty == named.contains(number),
                    "the added fields are empty exactly when the row is named",
                    std::to_string(number));
    if (empty) {
      ++emptyRows;
    } else if (run.cashsplit) {
      RequireProperty(run.column < row.fields.size(), "a row with a list has field N");
      SumCounts(values, CsvModelValue(row.fields[run.column]), sums);
    } else if (values[0] == "slovy") {
      RequireProperty(first, "only the first row is the header");
    }
  }
  RequireProperty(emptyRows == named.size(), "every row named is a row read");
  if (run.cashsplit && inputFields > 0 && model.end == CsvModelEnd::kEndOfFile) {
    const bool open = model.rows.back().lineEnd.empty();
    out.Take((open ? fileLineEnd : "") + "Celkem" + std::string(inputFields - 1, delimiter),
             "Celkem after the last row");
    const std::vector<std::string> totals = out.AddedFields();
    RequireProperty(totals.size() == added, "Celkem has every added column");
    for (std::size_t k = 0; k + 1 < added; ++k) {
      RequireProperty(totals[k] == sums.columns[k].get_str(), "Celkem sums the counts",
                      totals[k] + " " + sums.columns[k].get_str());
    }
    std::string amount = sums.columns.back().get_str();
    if (amount.size() < 3) amount.insert(0, 3 - amount.size(), '0');
    amount.insert(amount.size() - 2, 1, sums.mark.value_or('.'));
    RequireProperty(totals.back() == amount, "Celkem sums the amounts",
                    totals.back() + " " + amount);
    out.Take(fileLineEnd, "Celkem ends with the file's line end");
  }
  RequireProperty(out.Done(), "nothing after the last row");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::uint8_t options = input.empty() ? 0 : static_cast<std::uint8_t>(input[0]);
  input.remove_prefix(std::min<std::size_t>(1, input.size()));
  const std::uint8_t readLimit = input.empty() ? 0 : static_cast<std::uint8_t>(input[0]);
  input.remove_prefix(std::min<std::size_t>(1, input.size()));
  const Run run{.cashsplit = (options & 1) != 0,
                .current = (options & 1) != 0 && (options & 2) != 0,
                .column = static_cast<std::size_t>(options >> 5)};
  const bool cp1250 = (options & 4) != 0;
  const char given = kDelimiters[(options >> 3) & 3];
  std::string tail = "--csv=" + std::to_string(run.column + 1);
  if ((options & 2) != 0) tail += run.cashsplit ? " --current" : " --money";
  if (cp1250) tail += " --encoding=cp1250";
  if (given == '\t') tail += " --delimiter=TAB";
  if (given == ';' || given == ',') tail += std::string(" --delimiter=") + given;
  FakeServices fake;
  fake.SetCommandTail(tail);
  fake.environment = {"ALPHABET=K"};
  fake.input = std::string(input);
  if (readLimit != 0) fake.readLimit = readLimit;

  const int status = RunProgramBody(run.cashsplit ? RunCashsplit : RunNumwords, fake);
  RequireProperty(fake.console.empty(), "no run-time error");
  const CsvModelFile model =
      ReadCsvModel(input, given == 0 ? std::nullopt : std::optional<char>(given), !cp1250);
  std::uint64_t last = 0;
  std::map<std::uint64_t, std::string> named =
      NamedRows(fake.standardError, run.cashsplit ? "cashsplit" : "numwords", last);
  RequireProperty(status == (named.empty() ? 0 : 1), "exit status 1 exactly when a row is named",
                  std::to_string(status));
  if (model.end != CsvModelEnd::kEndOfFile) {
    const std::string_view problem =
        model.end == CsvModelEnd::kQuoteNotEnded ? kQuoteNotEnded : kNotUtf8;
    RequireProperty(!named.empty() && last == model.endRow && named[last] == problem,
                    "the row that stops the reading is named last", std::to_string(model.endRow));
    named.erase(last);
  }
  CheckOutput(run, model, fake, named);
  return 0;
}
