#pragma once

#include <array>
#include <cstdint>

#include "base/wide_integer.h"
#include "real/real.h"

// An amount rounded to whole crowns, halfway cases away from zero, decided on the exact value the
// real type holds (so 0.5 goes up and 0.4999999 down).
struct WholeCrowns {
  WideInt crowns = 0;
  bool rounded = false;  // the amount was not a whole number, so rounding changed it
};
WholeCrowns RoundToWholeCrowns(Real amount);

// Today's notes and coins in whole crowns, from the largest down: no haléř coins are left.
inline constexpr int kCurrentDenominationCount = 12;
inline constexpr std::array<std::uint64_t, kCurrentDenominationCount> kCurrentDenominations = {
    5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};
inline constexpr std::array<std::uint64_t, kCurrentDenominationCount> kCurrentDenominationHalere =
    [] {
      std::array<std::uint64_t, kCurrentDenominationCount> halere{};
      for (int k = 0; k < kCurrentDenominationCount; ++k)
        halere[k] = 100 * kCurrentDenominations[k];
      return halere;
    }();

// The pieces of each of today's denominations in a whole number of crowns, as many of each, from
// the largest down, as still fit; nothing for 0 or a negative number. Exact, and one division per
// denomination whatever the amount.
using CurrentPieceCounts = std::array<WideUnsigned, kCurrentDenominationCount>;
CurrentPieceCounts BreakDownWholeCrowns(WideInt crowns);
