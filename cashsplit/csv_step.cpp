#include "cashsplit/csv_step.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cash_lists/cash_list.h"
#include "cash_lists/dos_cash_list.h"
#include "cashsplit/report_segment.h"
#include "core/csv_cash_table.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "core/problem_table.h"
#include "csv/csv_driver.h"
#include "real/real.h"
#include "request/dos_number.h"
#include "runtime/report_place.h"
#include "startup/quoted_input.h"

namespace {

constexpr ReportPlace kCsvRowRead{kCashsplitSegment, 0x000F};
constexpr ReportPlace kCsvRowWritten{kCashsplitSegment, 0x0010};

// The DOS list has each denomination once here, though its breakdown names the 50 and the 20
// twice.
constexpr std::array<std::uint64_t, 15> kDosColumns = {
    500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10};
constexpr std::string_view kDosNames[] = {"5000", "2000", "1000", "500",  "200",
                                          "100",  "50",   "20",   "10",   "5",
                                          "2",    "1",    "0.50", "0.20", "0.10"};
static_assert(kDosColumns.size() <= kMostCsvCashColumns);

constexpr CsvCashColumns kDosList{kDosColumns, kDosNames, "Zbytek"};

// The DOS list of a field in the Czech notation, its bytes above 127 read with `bytes`: the
// pieces of each denomination and what they leave. The exact value goes into the real type as
// the DOS reader rounds its text.
CsvCashReading DosCsvCounts(CsvBytes field, const NotationBytes& bytes) {
  const NotationReading reading = ReadCzechNotation(field, bytes);
  if (reading.tooLarge) return {.problem = Problem::kAmountTooLarge};
  if (!reading.value) return {.problem = Problem::kNotANumber};
  const DecimalText text = CanonicalText(*reading.value);
  const std::optional<Real> amount =
      ReadNumber(CsvBytes(reinterpret_cast<const std::uint8_t*>(text.bytes.data()), text.length));
  if (!amount) {
    // Past the range of the type, or below its smallest value.
    const bool large =
        static_cast<std::int64_t>(reading.value->Digits().size()) + reading.value->Exponent() > 0;
    return {.problem = large ? Problem::kAmountTooLarge : Problem::kNotANumber};
  }
  if (amount->IsNegative()) return {.problem = Problem::kNegativeAmount};
  const CashList list = DosCashList(*amount);
  CsvCashCounts counts;
  for (const CashRow& cashRow : list.Rows()) {
    const auto column = std::ranges::find(kDosColumns, cashRow.denomination);
    counts.counts[static_cast<std::size_t>(column - kDosColumns.begin())] = cashRow.count;
  }
  if (list.remainder) counts.amount = *list.remainder;
  return {.counts = counts};
}

}  // namespace

void WriteCsvCashColumns(platform::Services& services, CashStyle style, const CsvOptions& csv) {
  const NotationBytes& bytes =
      csv.encoding == CsvEncoding::kCp1250 ? kWindowsCzNotationBytes : kCp437NotationBytes;
  CsvCashTable table =
      style == CashStyle::kCurrent
          ? CsvCashTable(
                kTodaysCsvColumns, csv.column,
                [&bytes](CsvBytes value) { return TodaysCsvCounts(value, bytes); }, QuotedInput)
          : CsvCashTable(
                kDosList, csv.column,
                [&bytes](CsvBytes value) { return DosCsvCounts(value, bytes); }, QuotedInput);
  RunCsv(services,
         {.name = "cashsplit",
          .rowRead = kCsvRowRead,
          .rowWritten = kCsvRowWritten,
          .delimiter = csv.delimiter,
          .encoding = csv.encoding,
          .step = [&table](const CsvRow& row, CsvWriter& out) { return table.Row(row, out); },
          .end = [&table](CsvWriter& out) { table.End(out); }});
}
