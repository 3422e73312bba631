#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/wide_integer.h"

// The number of 64-bit limbs that hold every number below 2^bits.
constexpr int LimbsForBits(int bits) {
  return (bits + 63) / 64;
}

// A fixed-width unsigned integer of `Limbs` 64-bit limbs, for exact arithmetic: decimal conversion
// and sums of cash. It never grows: every operation that could leave the width states in its
// contract that its result must fit, and the users size the width so that it does. Usable in
// constant expressions.
template <int Limbs>
class BigUnsigned {
  static_assert(Limbs >= 2, "a big integer holds at least the 128 bits of a WideUnsigned");

 public:
  using Limb = std::uint64_t;
  static constexpr int kBits = 64 * Limbs;

  // The value 0.
  constexpr BigUnsigned() = default;

  constexpr explicit BigUnsigned(WideUnsigned value) {
    limbs_[0] = static_cast<Limb>(value);
    limbs_[1] = static_cast<Limb>(value >> 64);
  }

  // From its limbs, the least significant first.
  constexpr explicit BigUnsigned(const std::array<Limb, Limbs>& limbs) : limbs_(limbs) {}

  constexpr bool IsZero() const {
    for (Limb limb : limbs_) {
      if (limb != 0) return false;
    }
    return true;
  }

  // The value when it fits in one limb, for the work that plain 64-bit arithmetic does faster.
  constexpr std::optional<Limb> OneLimb() const {
    for (int i = 1; i < Limbs; ++i) {
      if (limbs_[i] != 0) return std::nullopt;
    }
    return limbs_[0];
  }

  // The number of bits needed to write the value: 0 for 0, else the position of its top bit + 1.
  constexpr int BitLength() const {
    for (int i = Limbs - 1; i >= 0; --i) {
      if (limbs_[i] != 0) return 64 * i + 64 - std::countl_zero(limbs_[i]);
    }
    return 0;
  }

  // value = value * factor. The product must fit in kBits bits.
  constexpr void MultiplyBy(Limb factor) {
    Limb carry = 0;
    for (Limb& limb : limbs_) {
      const WideUnsigned product = WideUnsigned{limb} * factor + carry;
      limb = static_cast<Limb>(product);
      carry = static_cast<Limb>(product >> 64);
    }
    assert(carry == 0);
  }

  // value = value + addend. The sum must fit in kBits bits.
  constexpr void Add(Limb addend) {
    Limb carry = addend;
    for (Limb& limb : limbs_) {
      limb += carry;
      carry = limb < carry ? 1 : 0;
      if (carry == 0) return;
    }
    assert(carry == 0);
  }

  // value = value * Base^exponent, for Base >= 2 and exponent >= 0. The product must fit in kBits
  // bits. Multiplies by the largest power of Base that fits in one limb as often as it can.
  template <Limb Base>
  constexpr void MultiplyByPowerOf(int exponent) {
    static_assert(Base >= 2);
    constexpr PowerInLimb kStep = LargestPowerInLimb(Base);
    for (; exponent >= kStep.exponent; exponent -= kStep.exponent) MultiplyBy(kStep.value);
    Limb rest = 1;
    for (; exponent > 0; --exponent) rest *= Base;
    if (rest != 1) MultiplyBy(rest);
  }

  // value = value * 2^count, for 0 <= count < kBits. No one bit may be shifted out.
  constexpr void ShiftLeft(int count) {
    assert(0 <= count && count < kBits);
    assert(IsZero() || BitLength() + count <= kBits);
    const int limbShift = count / 64;
    const int bitShift = count % 64;
    for (int i = Limbs - 1; i >= 0; --i) {
      const int from = i - limbShift;
      Limb shifted = 0;
      if (from >= 0) {
        shifted = limbs_[from] << bitShift;
        if (bitShift != 0 && from > 0) shifted |= limbs_[from - 1] >> (64 - bitShift);
      }
      limbs_[i] = shifted;
    }
  }

  // value = value / 2^count, rounded down, for 0 <= count < kBits.
  constexpr void ShiftRight(int count) {
    assert(0 <= count && count < kBits);
    const int limbShift = count / 64;
    const int bitShift = count % 64;
    for (int i = 0; i < Limbs; ++i) {
      const int from = i + limbShift;
      Limb shifted = 0;
      if (from < Limbs) {
        shifted = limbs_[from] >> bitShift;
        if (bitShift != 0 && from + 1 < Limbs) shifted |= limbs_[from + 1] << (64 - bitShift);
      }
      limbs_[i] = shifted;
    }
  }

  // value = value + other. The sum must fit in kBits bits.
  constexpr void Add(const BigUnsigned& other) {
    Limb carry = 0;
    for (int i = 0; i < Limbs; ++i) {
      const WideUnsigned sum = WideUnsigned{limbs_[i]} + other.limbs_[i] + carry;
      limbs_[i] = static_cast<Limb>(sum);
      carry = static_cast<Limb>(sum >> 64);
    }
    assert(carry == 0);
  }

  // value = value - other. other must not exceed value.
  constexpr void Subtract(const BigUnsigned& other) {
    assert(other <= *this);
    Limb borrow = 0;
    for (int i = 0; i < Limbs; ++i) {
      const Limb partial = limbs_[i] - other.limbs_[i];
      const Limb partialBorrow = limbs_[i] < other.limbs_[i] ? 1 : 0;
      limbs_[i] = partial - borrow;
      borrow = partialBorrow | (partial < borrow ? 1 : 0);
    }
  }

  // value = value / divisor, rounded down; returns the remainder. divisor must not be 0.
  constexpr Limb DivideBy(Limb divisor) {
    assert(divisor != 0);
    Limb remainder = 0;
    for (int i = Limbs - 1; i >= 0; --i) {
      if (remainder == 0 && limbs_[i] < divisor) {
        // Nothing carried in and a limb below the divisor: its quotient is 0, no division needed.
        remainder = limbs_[i];
        limbs_[i] = 0;
      } else {
        // remainder < divisor, so the quotient fits in one limb.
        const WideUnsigned dividend = (WideUnsigned{remainder} << 64) | limbs_[i];
        limbs_[i] = static_cast<Limb>(dividend / divisor);
        remainder = static_cast<Limb>(dividend % divisor);
      }
    }
    return remainder;
  }

  constexpr bool operator==(const BigUnsigned&) const = default;
  constexpr std::strong_ordering operator<=>(const BigUnsigned& other) const {
    for (int i = Limbs - 1; i >= 0; --i) {
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] <=> other.limbs_[i];
    }
    return std::strong_ordering::equal;
  }

 private:
  struct PowerInLimb {
    Limb value;
    int exponent;
  };
  static constexpr PowerInLimb LargestPowerInLimb(Limb base) {
    PowerInLimb power{1, 0};
    while (power.value <= std::numeric_limits<Limb>::max() / base) {
      power.value *= base;
      ++power.exponent;
    }
    return power;
  }

  std::array<Limb, Limbs> limbs_{};  // the least significant first
};
