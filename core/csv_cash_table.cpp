#include "core/csv_cash_table.h"

#include <algorithm>
#include <utility>

#include "base/wide_integer.h"
#include "core/cash_lines.h"
#include "core/exact_decimal.h"

namespace {

constexpr std::string_view kTodaysNames[] = {"5000", "2000", "1000", "500", "200", "100",
                                             "50",   "20",   "10",   "5",   "2",   "1"};

constexpr std::string_view kTotalName = "Celkem";

// A count in decimal digits.
std::string CountText(ExactCount count) {
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + count.DivideBy(10)));
  } while (!count.IsZero());
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// An amount in haléře in crowns with two decimals, with a decimal comma when `comma`.
std::string CrownsText(const ExactCount& halere, bool comma) {
  std::string digits = CountText(halere);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.end() - 2, comma ? ',' : '.');
  return digits;
}

bool HoldsComma(CsvBytes field) {
  return std::find(field.begin(), field.end(), std::uint8_t{','}) != field.end();
}

}  // namespace

const CsvCashColumns kTodaysCsvColumns{kCurrentDenominationHalere, kTodaysNames, "Zaokrouhleno"};

CsvCashReading TodaysCsvCounts(CsvBytes field, const NotationBytes& bytes) {
  const CashLineAmount amount = ReadCashLineAmount(field, bytes);
  if (!amount.halere) return {.problem = amount.problem};
  CsvCashCounts counts;
  counts.amount = ExactCount(WideUnsigned{RoundedToWholeCrowns(*amount.halere)});
  // Today's denominations are a constant that the breakdown takes, so it gives no error.
  const CashBreakdown breakdown = BreakDownHalere(counts.amount, kCurrentDenominationHalere);
  std::copy_n(breakdown.counts.begin(), kCurrentDenominationCount, counts.counts.begin());
  return {.counts = counts};
}

CsvCashTable::CsvCashTable(const CsvCashColumns& columns, std::size_t column, Read read,
                           Quote quote)
    : columns_(columns), column_(column), read_(std::move(read)), quote_(std::move(quote)) {}

std::string CsvCashTable::Row(const CsvRow& row, CsvWriter& out) {
  if (row.first) inputFields_ = row.fields.size();
  std::optional<CsvCashCounts> counts;
  std::string problem;
  bool amount = false;  // the field holds an amount, though perhaps one with no list
  if (row.fields.size() <= column_) {
    problem = "no column " + std::to_string(column_ + 1);
  } else {
    FieldValue(row.Field(column_), value_);
    const CsvCashReading read = read_(value_);
    counts = read.counts;
    amount = counts || read.problem != Problem::kNotANumber;
    if (!counts) problem = std::string(MessageOf(read.problem)) + ": " + quote_(value_);
  }
  if (row.first) {
    // A first row of a negative or too large amount is a row of the file, with its problem.
    WriteHeader(row, out, !amount);
    if (!amount) return {};
  }
  out.Start(row.written);
  if (counts) {
    const bool comma = HoldsComma(value_);
    if (!anySummed_) sumComma_ = comma;
    anySummed_ = true;
    for (std::size_t k = 0; k < columns_.denominations.size(); ++k) {
      sums_.counts[k].Add(counts->counts[k]);
    }
    sums_.amount.Add(counts->amount);
    AddCounts(*counts, comma, out);
  } else {
    for (std::size_t k = 0; k <= columns_.denominations.size(); ++k) out.Add(CsvBytes());
  }
  out.End(row.lineEnd);
  return problem;
}

void CsvCashTable::End(CsvWriter& out) {
  out.Start();
  out.Add(kTotalName);
  for (std::size_t k = 1; k < inputFields_; ++k) out.Add(CsvBytes());
  AddCounts(sums_, sumComma_, out);
  out.End(out.FileLineEnd());
}

// The header: the first row's own fields, or empty names for as many, then the added names.
void CsvCashTable::WriteHeader(const CsvRow& row, CsvWriter& out, bool rowIsHeader) {
  if (rowIsHeader) {
    out.Start(row.written);
  } else {
    out.Start();
    for (std::size_t k = 0; k < inputFields_; ++k) out.Add(CsvBytes());
  }
  for (const std::string_view name : columns_.names) out.Add(name);
  out.Add(columns_.amountName);
  out.End(rowIsHeader ? row.lineEnd : out.FileLineEnd());
}

void CsvCashTable::AddCounts(const CsvCashCounts& counts, bool comma, CsvWriter& out) {
  for (std::size_t k = 0; k < columns_.denominations.size(); ++k) {
    out.Add(CountText(counts.counts[k]));
  }
  out.Add(CrownsText(counts.amount, comma));
}
