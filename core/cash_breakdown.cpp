#include "core/cash_breakdown.h"

#include <cstdint>
#include <optional>

#include "base/wide_integer.h"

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
