#include "cashsplit/current_cash_list.h"

#include <cassert>
#include <cstdint>
#include <optional>

#include "base/wide_integer.h"
#include "core/cash_breakdown.h"

namespace {

SignedCount Signed(bool negative, std::uint64_t halere) {
  return {negative && halere != 0, ExactCount(WideUnsigned{halere})};
}

}  // namespace

CashList CurrentCashList(bool negative, std::uint64_t halere) {
  const std::uint64_t rounded = RoundedToWholeCrowns(halere);
  CashList list;
  list.echoAmount = Signed(negative, halere);
  list.rounding = CashRounding{Signed(negative, rounded), rounded != halere};
  if (negative || rounded == 0) return list;
  // The denominations are a constant that the breakdown takes (checked where they are defined),
  // so it gives no error.
  const CashBreakdown breakdown =
      BreakDownHalere(list.rounding->amount.magnitude, kCurrentDenominationHalere);
  // Every count and value is at most the amount, below 10^17 haléře: plain 64-bit arithmetic.
  // Each denomination's row is made in the next place, which only one with pieces keeps: which
  // denominations an amount takes varies too much from one amount to the next to branch on.
  static_assert(kCurrentDenominationCount < kDenominationCount);
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    const std::optional<std::uint64_t> count = breakdown.counts[k].OneLimb();
    assert(count);
    CashRow& row = list.rows[list.rowCount];
    row.denomination = kCurrentDenominationHalere[k];
    row.count = breakdown.counts[k];
    row.value = ExactCount(WideUnsigned{*count * kCurrentDenominationHalere[k]});
    list.rowCount += *count != 0 ? 1 : 0;
  }
  return list;
}
