#include "cashsplit/csv_step.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/counted_string.h"
#include "cashsplit/cash_list.h"
#include "cashsplit/cash_totals.h"
#include "cashsplit/current_cash_list.h"
#include "cashsplit/dos_cash_list.h"
#include "cashsplit/fields.h"
#include "cashsplit/report_segment.h"
#include "core/cash_breakdown.h"
#include "core/czech_notation.h"
#include "csv/csv_driver.h"
#include "csv/csv_format.h"
#include "number_entry/number_entry.h"
#include "real/real.h"
#include "runtime/report_place.h"
#include "startup/quoted_input.h"

namespace {

constexpr ReportPlace kCsvRowRead{kCashsplitSegment, 0x000F};
constexpr ReportPlace kCsvRowWritten{kCashsplitSegment, 0x0010};

// The columns a list adds: one per denomination, largest first, and its amount column.
struct CashColumns {
  std::span<const std::uint64_t> denominations;  // in haléře
  std::span<const std::string_view> names;
  std::string_view amountName;
};

constexpr std::array<std::uint64_t, 12> kCurrentColumns = {
    500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100};
constexpr std::string_view kCurrentNames[] = {"5000", "2000", "1000", "500", "200", "100",
                                              "50",   "20",   "10",   "5",   "2",   "1"};
// The DOS list has each denomination once here, though its breakdown names the 50 and the 20
// twice.
constexpr std::array<std::uint64_t, 15> kDosColumns = {
    500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10};
constexpr std::string_view kDosNames[] = {"5000", "2000", "1000", "500",  "200",
                                          "100",  "50",   "20",   "10",   "5",
                                          "2",    "1",    "0.50", "0.20", "0.10"};
static_assert(std::ranges::equal(kCurrentColumns, kCurrentDenominationHalere));

constexpr CashColumns kCurrentList{kCurrentColumns, kCurrentNames, "Zaokrouhleno"};
constexpr CashColumns kDosList{kDosColumns, kDosNames, "Zbytek"};

constexpr std::string_view kTotalName = "Celkem";

constexpr std::size_t kMostColumns = kDosColumns.size();

// The amount a row's list reads, or why it has none.
struct RowList {
  std::optional<CashList> list;
  std::string_view problem;
};

RowList ListOfField(CsvBytes field, CashStyle style, CsvEncoding encoding) {
  if (style == CashStyle::kCurrent) {
    const NotationReading reading = ReadCzechNotation(
        field, encoding == CsvEncoding::kCp1250 ? kWindowsCzNotationBytes : kCp437NotationBytes);
    if (!reading.value) return {std::nullopt, "not a number"};
    const std::optional<std::uint64_t> halere =
        HundredthsBelow(*reading.value, kPastLargestCurrentHalere);
    if (!halere) return {std::nullopt, "amount too large"};
    if (reading.value->Negative() && *halere != 0) return {std::nullopt, "negative amount"};
    return {CurrentCashList(false, *halere), {}};
  }
  if (field.size() > CountedString<255>::kMaximum) return {std::nullopt, "not a number"};
  CountedString<255> text;
  text.Append(field);
  const std::optional<Real> amount = ReadNumber(text);
  if (!amount) return {std::nullopt, "not a number"};
  if (amount->IsNegative()) return {std::nullopt, "negative amount"};
  return {DosCashList(*amount), {}};
}

// An amount in haléře in crowns with two decimals, with a decimal comma when `comma`.
CountedString<255> AmountText(const SignedCount& halere, bool comma) {
  CountedString<255> text = ExactDecimalText(halere, 2);
  if (comma) std::ranges::replace(text.Bytes(), std::uint8_t{'.'}, std::uint8_t{','});
  return text;
}

bool HoldsComma(CsvBytes field) {
  return std::ranges::find(field, std::uint8_t{','}) != field.end();
}

class CsvCashier {
 public:
  CsvCashier(CashStyle style, const CsvOptions& csv)
      : style_(style),
        csv_(csv),
        columns_(style == CashStyle::kCurrent ? kCurrentList : kDosList) {}

  std::string Row(const CsvRow& row, CsvWriter& out) {
    if (row.first) inputFields_ = row.fields.size();
    std::optional<CashList> list;
    std::string problem;
    if (row.fields.size() <= csv_.column) {
      problem = "no column " + std::to_string(csv_.column + 1);
    } else {
      FieldValue(row.Field(csv_.column), value_);
      const RowList read = ListOfField(value_, style_, csv_.encoding);
      list = read.list;
      if (!list) problem = std::string(read.problem) + ": " + QuotedInput(value_);
    }
    if (row.first) {
      WriteHeader(row, out, !list);
      if (!list) return {};
    }
    out.Start(row.bytes);
    if (list) {
      const bool comma = HoldsComma(value_);
      if (!anySummed_) totalComma_ = comma;
      anySummed_ = true;
      totals_.Add(*list);
      AddCounts(*list, comma, out);
    } else {
      for (std::size_t k = 0; k <= columns_.denominations.size(); ++k) out.Add(CsvBytes());
    }
    out.End(row.lineEnd);
    return problem;
  }

  // The row "Celkem", the input's other fields empty, and the sums of the added columns.
  void End(CsvWriter& out) {
    out.Start();
    out.Add(kTotalName);
    for (std::size_t k = 1; k < inputFields_; ++k) out.Add(CsvBytes());
    AddCounts(totals_.List(), totalComma_, out);
    out.End(out.FileLineEnd());
  }

 private:
  // The header: the first row's own fields, or empty names for as many, then the added names.
  void WriteHeader(const CsvRow& row, CsvWriter& out, bool rowIsHeader) {
    if (rowIsHeader) {
      out.Start(row.bytes);
    } else {
      out.Start();
      for (std::size_t k = 0; k < inputFields_; ++k) out.Add(CsvBytes());
    }
    for (const std::string_view name : columns_.names) out.Add(name);
    out.Add(columns_.amountName);
    out.End(rowIsHeader ? row.lineEnd : out.FileLineEnd());
  }

  // The pieces of each denomination of `list`, 0 for one it has no row of, and its amount
  // column: the amount rounded to whole crowns, or what the pieces leave.
  void AddCounts(const CashList& list, bool comma, CsvWriter& out) {
    std::array<ExactCount, kMostColumns> counts{};
    for (const CashRow& cashRow : list.Rows()) {
      const auto column = std::ranges::find(columns_.denominations, cashRow.denomination);
      const auto k = static_cast<std::size_t>(column - columns_.denominations.begin());
      counts[k] = cashRow.count;
    }
    for (std::size_t k = 0; k < columns_.denominations.size(); ++k) {
      out.Add(IntegerField(counts[k], 0).Bytes());
    }
    SignedCount amount;
    if (style_ == CashStyle::kCurrent) {
      amount = list.rounding ? list.rounding->amount : list.echoAmount;
    } else if (list.remainder) {
      amount.magnitude = *list.remainder;
    }
    out.Add(AmountText(amount, comma).Bytes());
  }

  CashStyle style_;
  CsvOptions csv_;
  CashColumns columns_;
  std::vector<std::uint8_t> value_;  // field N without its quotes
  std::size_t inputFields_ = 0;      // the fields of the first row
  CashTotals totals_;
  bool anySummed_ = false;
  bool totalComma_ = false;  // the decimal mark of the first amount summed
};

}  // namespace

void WriteCsvCashColumns(platform::Services& services, CashStyle style, const CsvOptions& csv) {
  CsvCashier cashier(style, csv);
  RunCsv(services,
         {.name = "cashsplit",
          .rowRead = kCsvRowRead,
          .rowWritten = kCsvRowWritten,
          .delimiter = csv.delimiter,
          .encoding = csv.encoding,
          .step = [&cashier](const CsvRow& row, CsvWriter& out) { return cashier.Row(row, out); },
          .end = [&cashier](CsvWriter& out) { cashier.End(out); }});
}
