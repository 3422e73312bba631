#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

#include "base/wide_integer.h"

// The system's one numeric type: a binary floating-point number of 6 bytes.
//
// Stored little-endian: byte 0 is the exponent e, biased by 129, where e = 0 means the value 0
// whatever the other bytes hold; bytes 1 to 5 hold the 39-bit fraction f in their lower 39 bits
// and the sign in the top bit of byte 5. The value is (-1)^sign * 2^(e - 129) * (1 + f / 2^39).
// The smallest magnitude is 2^-128, the largest (2^40 - 1) * 2^87, just below 2^127.
//
// Every result is rounded once to nearest on the 40-bit significand, halfway cases away from zero
// (see RoundToReal). A result below 2^-128 in magnitude becomes 0. A result that rounds to 2^127
// or more overflows: the arithmetic operators then give the largest magnitude with the result's
// sign, and the callers that must know (decimal input) are told by RoundToReal.
class Real {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  static constexpr int kSignificandBits = 40;
  static constexpr int kExponentBias = 129;
  static constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
  static constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
  // The exponent byte of a nonzero value.
  static constexpr int kSmallestExponentByte = 1;
  static constexpr int kLargestExponentByte = 255;
  // The power of two that Decompose gives a nonzero value: -167 to 87.
  static constexpr int kLowestExponent =
      kSmallestExponentByte - kExponentBias - (kSignificandBits - 1);
  static constexpr int kHighestExponent =
      kLargestExponentByte - kExponentBias - (kSignificandBits - 1);
  // The largest magnitude, (2^40 - 1) * 2^87, as a whole number, for comparing integers with it.
  static constexpr WideUnsigned kLargestWhole = WideUnsigned{kHiddenBit | kFractionMask}
                                                << kHighestExponent;

  // The exact value as an integer significand and a power of two:
  // value = (negative ? -1 : 1) * significand * 2^exponent, where significand is 0 for the value
  // 0 and otherwise lies in [2^39, 2^40).
  struct Parts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
  };

  // The value 0.
  constexpr Real() = default;

  // From the stored fields: the biased exponent byte, the 39-bit fraction and the sign.
  // An exponent of 0 gives the value 0 whatever the other fields hold.
  static constexpr Real FromFields(bool negative, std::uint8_t exponent, std::uint64_t fraction) {
    Real r;
    if (exponent != 0) {
      r.negative_ = negative;
      r.exponent_ = exponent;
      r.fraction_ = fraction & kFractionMask;
    }
    return r;
  }

  // The largest magnitude with the sign asked for.
  static constexpr Real Largest(bool negative) {
    return FromFields(negative, kLargestExponentByte, kFractionMask);
  }

  static constexpr Real FromBytes(const Bytes& bytes) {
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
    return FromFields((bytes[5] & 0x80) != 0, bytes[0], fraction);
  }

  constexpr Bytes ToBytes() const {
    Bytes bytes{};
    bytes[0] = exponent_;
    std::uint64_t fraction = fraction_;
    for (int i = 1; i <= 5; ++i) {
      bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
      fraction >>= 8;
    }
    if (negative_) bytes[5] = static_cast<std::uint8_t>(bytes[5] | 0x80);
    return bytes;
  }

  constexpr bool IsZero() const { return exponent_ == 0; }
  constexpr bool IsNegative() const { return negative_; }
  constexpr std::uint8_t Exponent() const { return exponent_; }
  constexpr std::uint64_t Fraction() const { return fraction_; }

  constexpr Parts Decompose() const {
    if (IsZero()) return {};
    return {negative_, kHiddenBit | fraction_,
            int{exponent_} - kExponentBias - (kSignificandBits - 1)};
  }

  constexpr Real operator-() const {
    Real r = *this;
    if (!r.IsZero()) r.negative_ = !r.negative_;
    return r;
  }

  // Zero has one form, so equal values have equal fields.
  constexpr bool operator==(const Real&) const = default;
  constexpr std::strong_ordering operator<=>(const Real& other) const {
    if (negative_ != other.negative_) {
      return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const std::strong_ordering magnitude = MagnitudeKey() <=> other.MagnitudeKey();
    return negative_ ? 0 <=> magnitude : magnitude;
  }

 private:
  constexpr std::uint64_t MagnitudeKey() const {
    return (std::uint64_t{exponent_} << kSignificandBits) | fraction_;
  }

  bool negative_ = false;
  std::uint8_t exponent_ = 0;
  std::uint64_t fraction_ = 0;
};

struct RoundedReal {
  Real value;
  bool overflow = false;  // the rounded magnitude reached 2^127; value holds the largest magnitude
};

// The one rounding step of the type. Rounds (negative ? -1 : 1) * magnitude * 2^exponent to 40
// significant bits, to nearest with halfway cases away from zero: the first bit below the 40 kept
// decides alone, so a caller that drops bits further down (a jammed or truncated tail) still gets
// the correctly rounded result as long as that first bit is exact. Then a result below 2^-128
// becomes 0, and one of 2^127 or more is reported as an overflow.
constexpr RoundedReal RoundToReal(bool negative, WideUnsigned magnitude, int exponent) {
  if (magnitude == 0) return {};
  const int drop = BitLength(magnitude) - Real::kSignificandBits;
  std::uint64_t significand;
  if (drop > 0) {
    const bool roundUp = ((magnitude >> (drop - 1)) & 1) != 0;
    significand = static_cast<std::uint64_t>(magnitude >> drop) + (roundUp ? 1 : 0);
    exponent += drop;
    if (significand >> Real::kSignificandBits) {
      significand >>= 1;
      ++exponent;
    }
  } else {
    significand = static_cast<std::uint64_t>(magnitude) << -drop;
    exponent += drop;
  }
  const int biased = exponent + Real::kExponentBias + (Real::kSignificandBits - 1);
  if (biased < Real::kSmallestExponentByte) return {};
  if (biased > Real::kLargestExponentByte) return {Real::Largest(negative), true};
  return {Real::FromFields(negative, static_cast<std::uint8_t>(biased), significand), false};
}
