#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "cash_lists/denominations.h"
#include "core/cash_breakdown.h"
#include "real/real.h"

// The lists hold their integers in a type of their own: today's list, whose amounts all lie below
// 10^17 haléře, in plain 64-bit integers; the DOS list, whose amounts reach 2^127 Kč, and the
// totals of any number of lists, in the exact 256-bit count.

// A number of units with its sign: an amount in haléře, or a count. A negative 0 is the "-0.00"
// of an amount the real type holds just below 0.
template <typename Count>
struct BasicSignedCount {
  bool negative = false;
  Count magnitude{};
};
using SignedCount = BasicSignedCount<ExactCount>;

// The haléře that FixedDecimalText(x, 2) shows: x rounded to two decimals, and beyond its 11th
// significant digit every digit 0. Negative when x is, even when that shows 0.
SignedCount ShownHalere(Real x);

// One row of a list: a denomination in haléře, its pieces, and their value in haléře.
template <typename Count>
struct BasicCashRow {
  std::uint64_t denomination = 0;
  Count count{};
  Count value{};
};
using CashRow = BasicCashRow<ExactCount>;

// An amount rounded to whole crowns, in haléře.
template <typename Count>
struct BasicCashRounding {
  BasicSignedCount<Count> amount;
  bool changed = false;  // the amount was not whole, and its list shows the rounded one
};
using CashRounding = BasicCashRounding<ExactCount>;

// A cash list as it is written, all in integers: the first line with the echo amount, the rounded
// amount on a line of its own when rounding changed it, the headings, one row per denomination
// used, the dash line, and the remainder line when at least 0.01 Kč is left.
template <typename Count>
struct BasicCashList {
  bool totals = false;  // the totals of many lists: "Celkem: " heads the first line, not "Částka: "
  BasicSignedCount<Count> echoAmount;                // in haléře, as the first line shows it
  std::optional<BasicCashRounding<Count>> rounding;  // today's list, which breaks down whole crowns
  // The rows, the first rowCount of them, from the largest denomination down. No list has more
  // denominations than the DOS list.
  std::array<BasicCashRow<Count>, kDenominationCount> rows{};
  int rowCount = 0;
  std::optional<Count> remainder;  // in haléře, when the remainder line is written

  std::span<const BasicCashRow<Count>> Rows() const { return std::span(rows).first(rowCount); }
  void AddRow(const BasicCashRow<Count>& row) { rows[rowCount++] = row; }
};
using CashList = BasicCashList<ExactCount>;
using TodaysCashList = BasicCashList<std::uint64_t>;
