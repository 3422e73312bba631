#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "base/big_unsigned.h"

// An exact count of pieces or of haléře. One amount lies below 2^127 Kč, so below 2^134 haléře,
// and a sum over fewer than 2^64 amounts below 2^198: well inside 256 bits. More amounts than that
// cannot be read in any time a run can take.
using ExactCount = BigUnsigned<4>;

// Today's notes and coins in haléře, from the largest down: 5000 Kč to 1 Kč.
inline constexpr int kCurrentDenominationCount = 12;
inline constexpr std::array<std::uint64_t, kCurrentDenominationCount> kCurrentDenominationHalere = {
    500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100};

// Today's list is made for amounts below 10^15 Kč, in haléře.
inline constexpr std::uint64_t kPastLargestCurrentHalere = 100'000'000'000'000'000;

// An amount in haléře rounded to whole crowns, halfway cases away from zero, in haléře: today's
// cash has no haléř coins.
constexpr std::uint64_t RoundedToWholeCrowns(std::uint64_t halere) {
  constexpr std::uint64_t kHalerePerCrown = 100;
  return (halere + kHalerePerCrown / 2) / kHalerePerCrown * kHalerePerCrown;
}

// The most denominations one breakdown takes.
inline constexpr int kMaximumBreakdownDenominations = 16;

// Why a list of denominations cannot be broken down over, or kNone.
enum class BreakdownError {
  kNone,
  kTooManyDenominations,  // more than kMaximumBreakdownDenominations
  kZeroDenomination,      // no number of pieces of 0 haléře makes an amount
  kNotLargestFirst,       // a denomination not smaller than the one before it
};

constexpr BreakdownError CheckDenominations(std::span<const std::uint64_t> denominations) {
  if (denominations.size() > kMaximumBreakdownDenominations) {
    return BreakdownError::kTooManyDenominations;
  }
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    if (denominations[k] == 0) return BreakdownError::kZeroDenomination;
    if (k > 0 && denominations[k] >= denominations[k - 1]) return BreakdownError::kNotLargestFirst;
  }
  return BreakdownError::kNone;
}
static_assert(CheckDenominations(kCurrentDenominationHalere) == BreakdownError::kNone);

struct CashBreakdown {
  BreakdownError error = BreakdownError::kNone;  // any other leaves every count and `left` at 0
  // counts[k] pieces of denominations[k]; the entries past the denominations stay 0.
  std::array<ExactCount, kMaximumBreakdownDenominations> counts{};
  ExactCount left;  // what no piece takes, less than the smallest denomination
};

// The greedy breakdown of `halere` over `denominations`, in haléře and largest first: as many
// pieces of each denomination as fit into what the ones before it left. Exact, one division per
// denomination whatever the amount; refuses a list CheckDenominations refuses.
CashBreakdown BreakDownHalere(const ExactCount& halere,
                              std::span<const std::uint64_t> denominations);

// The same breakdown of an amount of 64 bits, in 64-bit counts, as the one above makes it for
// such amounts: for a caller that holds its amounts in 64 bits, as today's lists do.
struct SmallCashBreakdown {
  BreakdownError error = BreakdownError::kNone;  // any other leaves every count and `left` at 0
  // counts[k] pieces of denominations[k]; the entries past the denominations stay 0.
  std::array<std::uint64_t, kMaximumBreakdownDenominations> counts{};
  std::uint64_t left = 0;  // what no piece takes, less than the smallest denomination
};
// Inline, so that over a list of denominations known while compiling, as today's, its divisions
// become multiplications.
constexpr SmallCashBreakdown BreakDownHalere(std::uint64_t halere,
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
