#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/wide_integer.h"
#include "real/real.h"

// The digits of a decimal mantissa, given one at a time, the most significant first: the whole
// number m they spell. Leading zeros are dropped; the value of the first 19 significant digits is
// kept as it grows, so a short mantissa is at hand without a second pass over its digits.
class DecimalMantissa {
 public:
  // The most digits a mantissa may have: the length of the longest line.
  static constexpr std::size_t kMostDigits = 255;
  // Up to this many significant digits m lies below 10^19, within 64 bits.
  static constexpr std::size_t kShortDigits = 19;

  // digit from 0 to 9; at most kMostDigits of them.
  void Append(std::uint8_t digit) {
    if (count_ == 0 && digit == 0) return;
    assert(count_ < kMostDigits);
    if (count_ < kShortDigits) short_ = short_ * 10 + digit;
    digits_[count_++] = digit;
  }

  bool IsShort() const { return count_ <= kShortDigits; }
  // m itself, when it is short.
  std::uint64_t ShortValue() const { return short_; }
  // The significant digits, the first not 0; none for m = 0.
  std::span<const std::uint8_t> Digits() const { return {digits_.data(), count_}; }

 private:
  std::array<std::uint8_t, kMostDigits> digits_;
  std::size_t count_ = 0;
  std::uint64_t short_ = 0;
};

// The scales whose power of ten fits in 64 bits.
inline constexpr int kShortDecimalScale = 19;

inline constexpr std::array<std::uint64_t, kShortDecimalScale + 1> kShortPowersOfTen = [] {
  std::array<std::uint64_t, kShortDecimalScale + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

inline std::optional<Real> RoundedDecimal(WideUnsigned magnitude, int exponent) {
  const RoundedReal rounded = RoundToReal(false, magnitude, exponent);
  if (rounded.overflow) return std::nullopt;
  return rounded.value;
}

// m below 10^19, not 0, at a scale from -19 to +19: the product m * 10^scale is below 2^128.
// For a negative scale m is shifted to the top of 128 bits before the division, so the quotient
// has over 62 bits: the bit that decides the rounding lies within it, exact, and the truncated
// rest does not matter.
inline std::optional<Real> RealFromShortDecimal(std::uint64_t mantissa, int scale) {
  if (scale >= 0) return RoundedDecimal(WideUnsigned{mantissa} * kShortPowersOfTen[scale], 0);
  const int shift = 127 - std::bit_width(mantissa);
  const WideUnsigned quotient = (WideUnsigned{mantissa} << shift) / kShortPowersOfTen[-scale];
  return RoundedDecimal(quotient, -shift);
}

// Every other mantissa and scale: an exact division of wide integers.
std::optional<Real> RealFromLongDecimal(const DecimalMantissa& mantissa, int scale);

// Decimal input of any length: m * 10^scale rounded once into the type (nearest, halfway cases
// away from zero). Only the value counts, not how many digits or what scale wrote it: a value that
// rounds to 2^127 or more gives no value, one that rounds below the smallest magnitude gives 0,
// and so does m = 0. A mantissa of up to 19 digits at a scale from -19 to +19, the common input,
// takes one multiplication or one division of 128 bits, inline; the rest an exact division of
// wide integers.
inline std::optional<Real> RealFromDecimalMantissa(const DecimalMantissa& mantissa, int scale) {
  if (mantissa.Digits().empty()) return Real();
  if (mantissa.IsShort() && scale >= -kShortDecimalScale && scale <= kShortDecimalScale) {
    return RealFromShortDecimal(mantissa.ShortValue(), scale);
  }
  return RealFromLongDecimal(mantissa, scale);
}
