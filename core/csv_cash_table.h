#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cash_breakdown.h"
#include "core/csv_format.h"
#include "core/csv_rows.h"
#include "core/czech_notation.h"
#include "core/problem_table.h"

// The columns that a cash list adds to each row of a spreadsheet file: one count column per
// denomination, largest first, and the amount column; a header row of their names, and the row
// "Celkem" with their sums.

// The columns a list adds: one per denomination, largest first, and its amount column.
struct CsvCashColumns {
  std::span<const std::uint64_t> denominations;  // in haléře
  std::span<const std::string_view> names;
  std::string_view amountName;
};

// The most count columns of any list: the DOS list's, which names each denomination once.
inline constexpr std::size_t kMostCsvCashColumns = 15;

// What the list of one amount adds to its row: the pieces of each denomination, 0 for one it has
// none of, and the amount column in haléře (never negative).
struct CsvCashCounts {
  std::array<ExactCount, kMostCsvCashColumns> counts{};
  ExactCount amount;
};

// The list a row's amount reads, or the problem that leaves it without one.
struct CsvCashReading {
  std::optional<CsvCashCounts> counts = std::nullopt;
  Problem problem{};  // when there are no counts
};

// Today's columns: 5000 to 1 Kč and "Zaokrouhleno", the amount rounded to whole crowns.
extern const CsvCashColumns kTodaysCsvColumns;

// Today's list of a field in the Czech notation, its bytes above 127 read with `bytes`: the
// amount rounded to whole crowns, ties away from zero, and those crowns broken down, or
// kNotANumber, kWrongCurrency (€ or EUR written), kAmountTooLarge (from 10^15 Kč on) or
// kNegativeAmount (one that does not round to 0).
CsvCashReading TodaysCsvCounts(CsvBytes field, const NotationBytes& bytes);

// The step of a filter that adds the columns of a list to every row, its amount in field
// `column` (from 0), and its end step. The header is the first row when it has no such field or
// that field is not an amount, and otherwise a row of empty names for the input's fields; then
// the columns' names. A
// row whose field reads no list keeps its fields and gets empty added fields, and is not summed.
// The amount column has a decimal comma when the row's field holds a comma, and the sums that of
// the first row summed.
class CsvCashTable {
 public:
  using Read = std::function<CsvCashReading(CsvBytes value)>;
  // How a problem names the field's value in its message.
  using Quote = std::function<std::string(CsvBytes value)>;

  CsvCashTable(const CsvCashColumns& columns, std::size_t column, Read read, Quote quote);

  // Writes the row and, for the first one, the header before it; says what is wrong with the
  // row ("no column 3", "not a number: 'abc'"), or nothing.
  std::string Row(const CsvRow& row, CsvWriter& out);
  // The row "Celkem", the input's other fields empty, and the sums of the added columns.
  void End(CsvWriter& out);

 private:
  void WriteHeader(const CsvRow& row, CsvWriter& out, bool rowIsHeader);
  void AddCounts(const CsvCashCounts& counts, bool comma, CsvWriter& out);

  const CsvCashColumns& columns_;
  std::size_t column_;
  Read read_;
  Quote quote_;
  std::vector<std::uint8_t> value_;  // the amount's field without its quotes
  std::size_t inputFields_ = 0;      // the fields of the first row
  CsvCashCounts sums_;
  bool anySummed_ = false;
  bool sumComma_ = false;  // the decimal mark of the first amount summed
};
