#include "core/cash_breakdown.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "base/wide_integer.h"

SmallCashBreakdown BreakDownHalere(std::uint64_t halere,
                                   std::span<const std::uint64_t> denominations) {
  SmallCashBreakdown breakdown;
  breakdown.error = CheckDenominations(denominations);
  if (breakdown.error != BreakdownError::kNone) return breakdown;
  std::uint64_t rest = halere;
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    const std::uint64_t denomination = denominations[k];
    // A division of 32-bit numbers takes a fraction of the time of one of 64 bits, and below the
    // largest denominations what is left fits in 32 bits.
    if (rest <= std::numeric_limits<std::uint32_t>::max() &&
        denomination <= std::numeric_limits<std::uint32_t>::max()) {
      const auto rest32 = static_cast<std::uint32_t>(rest);
      const auto denomination32 = static_cast<std::uint32_t>(denomination);
      breakdown.counts[k] = rest32 / denomination32;
      rest = rest32 % denomination32;
    } else {
      breakdown.counts[k] = rest / denomination;
      rest %= denomination;
    }
  }
  breakdown.left = rest;
  return breakdown;
}

CashBreakdown BreakDownHalere(const ExactCount& halere,
                              std::span<const std::uint64_t> denominations) {
  CashBreakdown breakdown;
  breakdown.error = CheckDenominations(denominations);
  if (breakdown.error != BreakdownError::kNone) return breakdown;
  // An amount of 64 bits, the common one, is broken down in plain 64-bit arithmetic.
  if (const std::optional<std::uint64_t> small = halere.OneLimb()) {
    const SmallCashBreakdown smallBreakdown = BreakDownHalere(*small, denominations);
    for (std::size_t k = 0; k < denominations.size(); ++k) {
      breakdown.counts[k] = ExactCount(WideUnsigned{smallBreakdown.counts[k]});
    }
    breakdown.left = ExactCount(WideUnsigned{smallBreakdown.left});
    return breakdown;
  }
  ExactCount left = halere;
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    breakdown.counts[k] = left;
    left = ExactCount(WideUnsigned{breakdown.counts[k].DivideBy(denominations[k])});
  }
  breakdown.left = left;
  return breakdown;
}
