#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/big_unsigned.h"
#include "base/counted_string.h"
#include "base/wide_integer.h"
#include "real/real.h"

// The scales a decimal number may have: mantissa * 10^scale with scale in this range.
inline constexpr int kLowestDecimalScale = -74;
inline constexpr int kHighestDecimalScale = 38;

// The exact division behind decimal input, in this header so that decimal constants are worked
// out by the compiler.

// 10^exponent, for the exponents whose power fits in 128 bits (up to 38).
constexpr WideUnsigned WidePowerOfTen(int exponent) {
  WideUnsigned power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// The width of the exact quotient. The numerator mantissa * 10^max(scale, 0) is below
// 2^128 * 10^38; the denominator 10^max(-scale, 0) is at most 10^74 = 10^37 * 10^37, whose bit
// length is at most twice that of 10^37. Normalising shifts the shorter of the two to the length
// of the longer, plus one bit when the numerator is then the smaller; restoring division doubles
// a remainder that lies below the divisor. So one bit above the longer side suffices.
inline constexpr int kDecimalNumeratorBits = 128 + BitLength(WidePowerOfTen(kHighestDecimalScale));
inline constexpr int kDecimalDenominatorBits =
    2 * BitLength(WidePowerOfTen(-kLowestDecimalScale / 2));
static_assert(-kLowestDecimalScale % 2 == 0, "the denominator bound splits 10^74 in halves");
inline constexpr int kDecimalWorkingBits =
    std::max(kDecimalNumeratorBits, kDecimalDenominatorBits + 1) + 1;
inline constexpr int kDecimalWorkingLimbs = LimbsForBits(kDecimalWorkingBits);
static_assert(kDecimalNumeratorBits == 255 && kDecimalDenominatorBits == 246 &&
              kDecimalWorkingLimbs == 4);

using DecimalInteger = BigUnsigned<kDecimalWorkingLimbs>;

// The significand's bits and one more: the first bit below the significand decides a halfway
// rounding alone, so the quotient needs no bits beyond it and no remainder test.
inline constexpr int kDecimalQuotientBits = Real::kSignificandBits + 1;

struct TruncatedQuotient {
  WideUnsigned bits;  // kDecimalQuotientBits bits, the top one set
  int exponent;       // numerator / denominator lies in [bits, bits + 1) * 2^exponent
};

// The leading kDecimalQuotientBits bits of numerator / denominator, both nonzero. The width must
// hold either side shifted to the bit length of the longer one, plus two bits.
template <int Limbs>
constexpr TruncatedQuotient DivideTruncated(BigUnsigned<Limbs> numerator,
                                            BigUnsigned<Limbs> denominator) {
  // Shift one side by a power of two until 1 <= numerator / denominator < 2.
  int exponent = numerator.BitLength() - denominator.BitLength();
  if (exponent >= 0) {
    denominator.ShiftLeft(exponent);
  } else {
    numerator.ShiftLeft(-exponent);
  }
  if (numerator < denominator) {
    numerator.ShiftLeft(1);
    --exponent;
  }
  WideUnsigned bits = 0;
  for (int i = 0; i < kDecimalQuotientBits; ++i) {
    bits <<= 1;
    if (numerator >= denominator) {
      numerator.Subtract(denominator);
      bits |= 1;
    }
    numerator.ShiftLeft(1);
  }
  return {bits, exponent - (kDecimalQuotientBits - 1)};
}

// Exact decimal input: mantissa * 10^scale rounded once into the type (nearest, halfway cases away
// from zero), for any mantissa and a scale from -74 to +38. A mantissa of 0 gives 0, and so does a
// result that rounds below the smallest magnitude. A result that rounds to 2^127 or more (beyond
// the range of the type), or a scale outside -74 to +38, gives no value. constexpr, so constants
// such as the nearest value to 0.1 are computed at compile time.
constexpr std::optional<Real> RealFromDecimal(WideUnsigned mantissa, int scale) {
  if (scale < kLowestDecimalScale || scale > kHighestDecimalScale) return std::nullopt;
  if (mantissa == 0) return Real();
  DecimalInteger numerator(mantissa);
  DecimalInteger denominator(WideUnsigned{1});
  if (scale > 0) {
    numerator.MultiplyByPowerOf<10>(scale);
  } else {
    denominator.MultiplyByPowerOf<10>(-scale);
  }
  const TruncatedQuotient quotient = DivideTruncated(numerator, denominator);
  const RoundedReal rounded = RoundToReal(false, quotient.bits, quotient.exponent);
  if (rounded.overflow) return std::nullopt;
  return rounded.value;
}

// The type's nearest value to mantissa * 10^scale, worked out by the compiler: the one way to
// write a decimal constant.
consteval Real NearestReal(WideUnsigned mantissa, int scale) {
  return RealFromDecimal(mantissa, scale).value();
}

// Exact fixed-point output: x rounded once, halfway cases away from zero, at the coarser of the
// position of `decimals` decimals and the position of the 11th significant digit, decided on the
// exact binary value; every digit position below that point is written as 0. The text is "-" for
// a negative x (also when every digit shown is 0), the integer part without leading zeros but
// with at least one digit, then, when decimals > 0, "." and exactly `decimals` digits.
// `decimals` is from 0 to kMaximumDecimals.
inline constexpr int kMaximumDecimals = 64;
CountedString<> FixedDecimalText(Real x, int decimals);

// The number FixedDecimalText(x, decimals) shows, before it is written: digits * 10^scale, "-" in
// front when `negative`, which is the sign of x also when digits is 0 (the text "-0.00"). The
// scale is -decimals or, when that lies past the 11th significant digit, the place of that digit;
// digits has at most 12 decimal digits, the 11 kept and one more from a carry.
struct FixedDecimal {
  bool negative = false;
  std::uint64_t digits = 0;
  int scale = 0;
};
FixedDecimal FixedDecimalDigits(Real x, int decimals);
