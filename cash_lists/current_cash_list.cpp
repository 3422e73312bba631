#include "cash_lists/current_cash_list.h"

#include <cassert>
#include <cstdint>

#include "core/cash_breakdown.h"

namespace {

BasicSignedCount<std::uint64_t> Signed(bool negative, std::uint64_t halere) {
  return {negative && halere != 0, halere};
}

}  // namespace

TodaysCashList CurrentCashList(bool negative, std::uint64_t halere) {
  assert(halere < kPastLargestCurrentHalere);
  const std::uint64_t rounded = RoundedToWholeCrowns(halere);
  TodaysCashList list;
  list.echoAmount = Signed(negative, halere);
  list.rounding = BasicCashRounding<std::uint64_t>{Signed(negative, rounded), rounded != halere};
  if (negative || rounded == 0) return list;
  // The denominations are a constant that the breakdown takes (checked where they are defined),
  // so it gives no error.
  const SmallCashBreakdown breakdown = BreakDownHalere(rounded, kCurrentDenominationHalere);
  // Each denomination's row is made in the next place, which only one with pieces keeps: which
  // denominations an amount takes varies too much from one amount to the next to branch on.
  static_assert(kCurrentDenominationCount < kDenominationCount);
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    const std::uint64_t count = breakdown.counts[k];
    list.rows[list.rowCount] = {kCurrentDenominationHalere[k], count,
                                count * kCurrentDenominationHalere[k]};
    list.rowCount += count != 0 ? 1 : 0;
  }
  return list;
}
