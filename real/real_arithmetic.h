#pragma once

#include "base/wide_integer.h"
#include "real/real.h"

// The four operations, each exact before one RoundToReal. On overflow they give the largest
// magnitude with the sign of the exact result. Division by 0 gives the largest magnitude with
// the sign of the dividend (0 / 0 gives 0); nothing in the programs divides by 0.
Real operator+(Real a, Real b);
Real operator-(Real a, Real b);
Real operator*(Real a, Real b);
Real operator/(Real a, Real b);

// The whole part as an integer, truncated toward zero; exact for every value of the type. Inline,
// since the speller takes it for every number.
constexpr WideInt WholePart(Real x) {
  const Real::Parts parts = x.Decompose();
  WideUnsigned magnitude = 0;
  if (parts.exponent >= 0) {
    magnitude = WideUnsigned{parts.significand} << parts.exponent;
  } else if (parts.exponent > -Real::kSignificandBits) {
    magnitude = parts.significand >> -parts.exponent;
  }
  // Below 2^127, so the magnitude and its negative are both WideInt values.
  const auto whole = static_cast<WideInt>(magnitude);
  return parts.negative ? -whole : whole;
}

// An integer rounded once into the type: exact for every |n| below 2^40 and for every other n
// that the type holds. 2^127 - 1 and its negative round to 2^127 and give the largest magnitude.
Real RealFromInteger(WideInt n);
