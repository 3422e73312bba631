#include "cashsplit/current_cash_list.h"

#include <cstdint>

#include "core/cash_breakdown.h"

namespace {

// Whole crowns in haléře, exactly.
SignedCount Halere(WideInt crowns) {
  SignedCount halere{crowns < 0,
                     ExactCount(static_cast<WideUnsigned>(crowns < 0 ? -crowns : crowns))};
  halere.magnitude.MultiplyBy(100);
  return halere;
}

}  // namespace

WholeCrowns RoundToWholeCrowns(Real amount) {
  const Real::Parts parts = amount.Decompose();
  WholeCrowns whole;
  WideUnsigned magnitude = 0;
  if (parts.exponent >= 0) {
    magnitude = WideUnsigned{parts.significand} << parts.exponent;
  } else if (parts.exponent >= -Real::kSignificandBits) {
    const int shift = -parts.exponent;
    // The whole crowns and, below them, the half crown bit, which decides alone.
    const std::uint64_t withHalf = parts.significand >> (shift - 1);
    magnitude = (withHalf >> 1) + (withHalf & 1);
    whole.rounded = (parts.significand & ((std::uint64_t{1} << shift) - 1)) != 0;
  } else {
    // A unit of the significand is below 2^-40, so the value lies below one half: it rounds to 0.
    whole.rounded = true;
  }
  // Below 2^127, so the magnitude and its negative are both WideInt values.
  const auto crowns = static_cast<WideInt>(magnitude);
  whole.crowns = parts.negative ? -crowns : crowns;
  return whole;
}

CashList CurrentCashList(Real amount) {
  const WholeCrowns whole = RoundToWholeCrowns(amount);
  CashList list;
  list.echoAmount = ShownHalere(amount);
  list.rounding = CashRounding{Halere(whole.crowns), whole.rounded};
  if (whole.crowns <= 0) return list;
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
