#pragma once

#include <array>
#include <cstdint>

#include "real/real.h"
#include "real/real_decimal.h"

// The denominations in Kč, from the largest down; entry 1 of the list is Denominations[0]. The 50
// and the 20 stand twice (entries 7 and 9, 8 and 10): the breakdown reaches the second ones only
// when less than 20 is left, so they never receive a piece. 0.2 and 0.1 lie slightly above their
// decimal values, every other entry is exact.
inline constexpr int kDenominationCount = 17;
inline constexpr std::array<Real, kDenominationCount> Denominations = {
    NearestReal(5000, 0), NearestReal(2000, 0), NearestReal(1000, 0), NearestReal(500, 0),
    NearestReal(200, 0),  NearestReal(100, 0),  NearestReal(50, 0),   NearestReal(20, 0),
    NearestReal(50, 0),   NearestReal(20, 0),   NearestReal(10, 0),   NearestReal(5, 0),
    NearestReal(2, 0),    NearestReal(1, 0),    NearestReal(5, -1),   NearestReal(2, -1),
    NearestReal(1, -1),
};

// The same denominations in haléře, as the decimals they stand for, for exact sums.
inline constexpr std::array<std::uint64_t, kDenominationCount> kDenominationHalere = {
    500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 5000,
    2000,   1000,   500,    200,   100,   50,    20,   10,
};

// Added to the amount before the breakdown and taken off after it, so that amounts with two
// decimals, which the type mostly holds a little below their decimal value, still take every
// piece they take in decimal. Lies slightly below 0.0001.
inline constexpr Real AmountBias = NearestReal(1, -4);
