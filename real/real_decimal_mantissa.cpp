#include "real/real_decimal_mantissa.h"

#include <algorithm>
#include <array>
#include <bit>

#include "base/big_unsigned.h"
#include "base/wide_integer.h"
#include "real/real_decimal.h"

namespace {

// Past these positions of its first digit a value lies beyond the type: at 10^39 or more it
// passes the largest value, below 10^-39 it rounds below the smallest magnitude.
constexpr int kHighestLeadingPosition = 38;
constexpr int kLowestLeadingPosition = -39;

// The width of the long path's quotient. Within those positions the numerator is below 10^255
// (every digit, at a scale of 0 or less) or below 10^39 (at a scale above 0), and the
// denominator is at most 10^293 (255 digits led at position -39 end at position -293). As for
// the scales of constant input, one bit above the longer side, plus one, suffices.
constexpr int kLowestLongScale =
    kLowestLeadingPosition - static_cast<int>(DecimalMantissa::kMostDigits) + 1;
constexpr int BitLengthOfPowerOfTen(int exponent) {
  BigUnsigned<LimbsForBits(4 * 300)> power(WideUnsigned{1});
  power.MultiplyByPowerOf<10>(exponent);
  return power.BitLength();
}
constexpr int kLongNumeratorBits =
    BitLengthOfPowerOfTen(static_cast<int>(DecimalMantissa::kMostDigits));
constexpr int kLongDenominatorBits = BitLengthOfPowerOfTen(-kLowestLongScale);
constexpr int kLongLimbs = LimbsForBits(std::max(kLongNumeratorBits, kLongDenominatorBits + 1) + 1);
using LongInteger = BigUnsigned<kLongLimbs>;
static_assert(kLowestLongScale == -293 && kLongDenominatorBits == 974 && kLongLimbs == 16);

LongInteger WholeNumber(std::span<const std::uint8_t> digits) {
  LongInteger whole;
  while (!digits.empty()) {
    const std::size_t count = std::min(digits.size(), DecimalMantissa::kShortDigits);
    std::uint64_t chunk = 0;
    for (std::size_t i = 0; i < count; ++i) chunk = chunk * 10 + digits[i];
    whole.MultiplyBy(kShortPowersOfTen[count]);
    whole.Add(chunk);
    digits = digits.subspan(count);
  }
  return whole;
}

// Any significant digits at any scale with the value's first digit within the range: an exact
// quotient of integers wide enough for the longest line.
std::optional<Real> WideQuotient(std::span<const std::uint8_t> digits, int scale) {
  LongInteger numerator = WholeNumber(digits);
  LongInteger denominator(WideUnsigned{1});
  if (scale > 0) {
    numerator.MultiplyByPowerOf<10>(scale);
  } else {
    denominator.MultiplyByPowerOf<10>(-scale);
  }
  const TruncatedQuotient quotient = DivideTruncated(numerator, denominator);
  return RoundedDecimal(quotient.bits, quotient.exponent);
}

// Up to 38 digits, whose whole number fits in 128 bits, at a scale that the narrower exact
// division of constant input covers.
bool FitsConstantInput(std::span<const std::uint8_t> digits, int scale) {
  return digits.size() <= 38 && scale >= kLowestDecimalScale && scale <= kHighestDecimalScale;
}

}  // namespace

std::optional<Real> RealFromLongDecimal(const DecimalMantissa& mantissa, int scale) {
  const std::span<const std::uint8_t> digits = mantissa.Digits();
  const int leading = static_cast<int>(digits.size()) - 1 + scale;
  if (leading > kHighestLeadingPosition) return std::nullopt;
  if (leading < kLowestLeadingPosition) return Real();
  if (FitsConstantInput(digits, scale)) {
    WideUnsigned whole = 0;
    for (const std::uint8_t digit : digits) whole = whole * 10 + digit;
    return RealFromDecimal(whole, scale);
  }
  return WideQuotient(digits, scale);
}
