#include "cashsplit/whole_crowns.h"

#include <cstdint>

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

CurrentPieceCounts BreakDownWholeCrowns(WideInt crowns) {
  CurrentPieceCounts counts{};
  if (crowns <= 0) return counts;
  auto left = static_cast<WideUnsigned>(crowns);
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    counts[k] = left / kCurrentDenominations[k];
    left %= kCurrentDenominations[k];
  }
  return counts;
}
