#pragma once

#include <cstdint>

#include "base/wide_integer.h"
#include "real/real.h"

// Test values of the real type made from their parts, packed into the six stored bytes here byte
// by byte, so that no expectation leans on the arithmetic or the rounding under test. Byte 0 is
// the biased exponent (0 for the value 0); bytes 1 to 5 hold the 39-bit fraction, least
// significant byte first, with the sign in the top bit of byte 5. A nonzero value is
// (2^39 + fraction) * 2^(exponent - kUnitExponent).
struct RealFields {
  bool negative = false;
  int exponent = 0;
  std::uint64_t fraction = 0;
};

inline constexpr int kSignificandBits = 40;
inline constexpr int kUnitExponent = 129 + kSignificandBits - 1;
inline constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
inline constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
inline constexpr int kLargestExponent = 255;

// The value with these fields; `exponent` is 1 to 255 (0 gives the value 0) and `fraction` is
// cut to its 39 bits.
Real RealFromFields(bool negative, int exponent, std::uint64_t fraction);

// significand * 2^power, exactly; throws std::invalid_argument unless the type holds that value
// (the significand, less its trailing zeros, has at most 40 bits and the value lies in range).
Real RealFromParts(bool negative, WideUnsigned significand, int power);

// The fields of x; all zero for the value 0.
RealFields FieldsOf(Real x);

// 10^power as a wide whole number, for mantissas of decimal inputs; power is 0 to 38.
constexpr WideUnsigned WholePowerOfTen(int power) {
  WideUnsigned result = 1;
  for (int i = 0; i < power; ++i) result *= 10;
  return result;
}

// The smallest magnitude, 2^-128, and the largest, (2^40 - 1) * 2^87, with the given sign.
Real SmallestReal(bool negative = false);
Real LargestReal(bool negative = false);
