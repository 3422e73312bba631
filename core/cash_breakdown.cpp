#include "core/cash_breakdown.h"

#include "base/wide_integer.h"

CashBreakdown BreakDownHalere(const ExactCount& halere,
                              std::span<const std::uint64_t> denominations) {
  CashBreakdown breakdown;
  breakdown.error = CheckDenominations(denominations);
  if (breakdown.error != BreakdownError::kNone) return breakdown;
  ExactCount left = halere;
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    breakdown.counts[k] = left;
    left = ExactCount(WideUnsigned{breakdown.counts[k].DivideBy(denominations[k])});
  }
  breakdown.left = left;
  return breakdown;
}
