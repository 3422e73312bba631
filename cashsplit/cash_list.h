#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "cashsplit/denominations.h"
#include "core/cash_breakdown.h"
#include "real/real.h"

// A number of units with its sign: an amount in haléře, or a count. A negative 0 is the "-0.00"
// of an amount the real type holds just below 0.
struct SignedCount {
  bool negative = false;
  ExactCount magnitude;
};

// The haléře that FixedDecimalText(x, 2) shows: x rounded to two decimals, and beyond its 11th
// significant digit every digit 0. Negative when x is, even when that shows 0.
SignedCount ShownHalere(Real x);

// One row of a list: a denomination in haléře, its pieces, and their value in haléře.
struct CashRow {
  std::uint64_t denomination = 0;
  ExactCount count;
  ExactCount value;
};

// An amount rounded to whole crowns, in haléře.
struct CashRounding {
  SignedCount amount;
  bool changed = false;  // the amount was not whole, and its list shows the rounded one
};

// A cash list as it is written, all in integers: the first line with the echo amount, the rounded
// amount on a line of its own when rounding changed it, the headings, one row per denomination
// used, the dash line, and the remainder line when at least 0.01 Kč is left.
struct CashList {
  bool totals = false;  // the totals of many lists: "Celkem: " heads the first line, not "Částka: "
  SignedCount echoAmount;                // in haléře, as the first line shows it
  std::optional<CashRounding> rounding;  // today's list, which breaks down whole crowns
  // The rows, the first rowCount of them, from the largest denomination down. No list has more
  // denominations than the DOS list.
  std::array<CashRow, kDenominationCount> rows{};
  int rowCount = 0;
  std::optional<ExactCount> remainder;  // in haléře, when the remainder line is written

  std::span<const CashRow> Rows() const { return std::span(rows).first(rowCount); }
  void AddRow(const CashRow& row) { rows[rowCount++] = row; }
};
