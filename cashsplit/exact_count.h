#pragma once

#include "base/big_unsigned.h"
#include "base/counted_string.h"

// The exact counts and sums of the lists: pieces, whole crowns, and amounts in haléře. One
// amount lies below 2^127 Kč, so below 2^134 haléře, and its largest count, of 5000 Kč pieces,
// below 2^115. A sum over fewer than 2^64 amounts therefore stays below 2^198, well inside 256
// bits; more amounts than that cannot be read in any time a run can take.
using ExactCount = BigUnsigned<4>;

struct SignedCount {
  bool negative = false;
  ExactCount magnitude;
};

// A count of units of 10^-decimals in decimal digits, with the point before the last `decimals`
// of them (none for 0 decimals) and at least one digit before it, "-" in front when negative:
// 1234 haléře with 2 decimals are "12.34". `decimals` is from 0 to 2.
CountedString<255> ExactDecimalText(const SignedCount& units, int decimals);

// The amount in haléře that a text with two decimals shows, as the list writes it ("-12.30",
// "0.06"): exactly what the reader sees.
SignedCount ShownHalere(const CountedString<255>& crownText);
