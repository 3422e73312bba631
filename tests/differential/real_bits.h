#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "real/real.h"

// The six stored bytes of the real type as the differential tests see them, packed and unpacked
// here byte by byte so that the references never lean on the codec under test. Byte 0 is the
// biased exponent (0 for the value 0); bytes 1 to 5 hold the 39-bit fraction, least significant
// byte first, with the sign in the top bit of byte 5. A nonzero value is
// (2^39 + fraction) * 2^(exponent - kUnitExponent).
struct RealBits {
  bool negative = false;
  int exponent = 0;
  std::uint64_t fraction = 0;
};

inline constexpr int kSignificandBits = 40;
inline constexpr int kUnitExponent = 129 + kSignificandBits - 1;
inline constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
inline constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
inline constexpr int kLargestExponent = 255;

// The value with these fields; `exponent` is 1 to 255 and `fraction` below 2^39.
Real RealFromBits(bool negative, int exponent, std::uint64_t fraction);
// The fields of x; all zero for the value 0.
RealBits BitsOf(Real x);
// The largest magnitude of the type with the given sign.
Real LargestReal(bool negative);

// The six bytes in storage order, byte 0 first: "81 00 00 00 00 00" for 1.
std::string HexBytes(Real x);

// Lets GoogleTest print a Real as its bytes.
inline void PrintTo(const Real& x, std::ostream* out) {
  *out << HexBytes(x);
}
