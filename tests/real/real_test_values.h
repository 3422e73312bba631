#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "real/real.h"

// Test values of the real type, built from their stored fields so that no expectation depends
// on the arithmetic under test, and printed as their six bytes.

inline const Real kSmallest = Real::FromFields(false, 1, 0);                     // 2^-128
inline const Real kLargest = Real::FromFields(false, 255, Real::kFractionMask);  // (2^40-1)*2^87

// significand * 2^power, where the significand has at most 40 significant bits and the value lies
// in the range of the type.
inline Real ExactReal(std::uint64_t significand, int power) {
  const int width = std::bit_width(significand);
  const int biased = power + width - 1 + Real::kExponentBias;
  if (width == 0 || width > Real::kSignificandBits || biased < 1 || biased > 255) {
    ADD_FAILURE() << "not a value of the type: " << significand << " * 2^" << power;
    return Real{};
  }
  const std::uint64_t normalized = significand << (Real::kSignificandBits - width);
  return Real::FromFields(false, static_cast<std::uint8_t>(biased), normalized);
}

// The six stored bytes, byte 0 (the exponent) first: "81 00 00 00 00 00" for 1.
inline std::string HexBytes(Real x) {
  std::string text;
  for (const std::uint8_t byte : x.ToBytes()) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

// Lets GoogleTest show a Real in failure messages as its bytes.
inline void PrintTo(const Real& x, std::ostream* out) {
  *out << HexBytes(x);
}
