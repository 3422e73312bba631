#pragma once

#include <array>
#include <cstdint>

#include "cash_lists/cash_list.h"
#include "cash_lists/denomination_slots.h"
#include "core/cash_breakdown.h"

// The totals over the lists of many amounts, all exact: the sum of the amounts and of the
// remainders in haléře, and the pieces of each denomination. Nothing passes through the real
// type, so no sum loses a haléř however many amounts there are.
class CashTotals {
 public:
  // Adds what `list` accounts for: the pieces of its rows, and its remainder when it shows one.
  void Add(const CashList& list);
  void Add(const TodaysCashList& list);

  // The list of the totals: a row for each denomination of any list added, from the largest
  // down, with all its pieces and their value; the sum of the remainders when it is at least
  // 0.01 Kč; and "Celkem: " with what the rows and the remainder make together, every digit of
  // it, so that the total always equals its list.
  CashList List() const;

 private:
  // The pieces of each denomination, in its slot; `used` tells the slots of the rows added.
  std::array<ExactCount, kSlotCount> pieces_{};
  std::array<bool, kSlotCount> used_{};
  ExactCount remainder_;
};
