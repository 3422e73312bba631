#include "cashsplit/current_cash_list.h"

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
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    if (breakdown.counts[k].IsZero()) continue;
    ExactCount value = breakdown.counts[k];
    value.MultiplyBy(kCurrentDenominationHalere[k]);
    list.AddRow({kCurrentDenominationHalere[k], breakdown.counts[k], value});
  }
  return list;
}
