#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "real/real.h"

// A slow model of the real type's arithmetic, for checking the fast operators against it. Each
// operation is done exactly on a plain list of bits, the schoolbook way, and the result is then
// rounded one bit at a time by the type's rule.
namespace real_reference_model {

// The format, stated here on its own: 39 stored fraction bits under a hidden leading 1, and an
// exponent byte biased by 129.
constexpr int kFractionBits = 39;
constexpr int kBias = 129;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;

// Binary digits, 0 or 1, least significant first.
using Digits = std::vector<std::uint8_t>;

// The number (negative ? -1 : 1) * (sum of 2^(lowestPower + i) over the set bits[i]).
struct ExactBinary {
  bool negative = false;
  int lowestPower = 0;
  Digits bits;
};

// The value that x holds, read from its stored fields: 2^(e - 129) * (1 + f / 2^39).
inline ExactBinary FromReal(Real x) {
  ExactBinary exact{x.IsNegative(), int{x.Exponent()} - kBias - kFractionBits, {}};
  if (x.IsZero()) return exact;
  for (int i = 0; i < kFractionBits; ++i)
    exact.bits.push_back(static_cast<std::uint8_t>((x.Fraction() >> i) & 1));
  exact.bits.push_back(1);
  return exact;
}

// x's bits on a grid whose lowest bit stands for 2^lowestPower (at most x.lowestPower).
inline Digits BitsFrom(const ExactBinary& x, int lowestPower) {
  Digits bits(static_cast<std::size_t>(x.lowestPower - lowestPower), 0);
  bits.insert(bits.end(), x.bits.begin(), x.bits.end());
  return bits;
}

// a + b, or a - b when subtract is set (then a must not be less than b), one position at a time
// with a carry or a borrow.
inline Digits AddBits(Digits a, Digits b, bool subtract) {
  const std::size_t size = std::max(a.size(), b.size()) + 1;
  a.resize(size);
  b.resize(size);
  Digits result(size);
  int carry = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const int digit = a[i] + (subtract ? -b[i] : b[i]) + carry;
    result[i] = static_cast<std::uint8_t>(digit & 1);
    carry = (digit - (digit & 1)) / 2;
  }
  return result;
}

inline ExactBinary Sum(const ExactBinary& a, const ExactBinary& b) {
  if (a.bits.empty()) return b;
  if (b.bits.empty()) return a;
  const int lowestPower = std::min(a.lowestPower, b.lowestPower);
  Digits larger = BitsFrom(a, lowestPower);
  Digits smaller = BitsFrom(b, lowestPower);
  const std::size_t size = std::max(larger.size(), smaller.size());
  larger.resize(size);
  smaller.resize(size);
  bool negative = a.negative;
  if (std::lexicographical_compare(larger.rbegin(), larger.rend(), smaller.rbegin(),
                                   smaller.rend())) {
    std::swap(larger, smaller);
    negative = b.negative;
  }
  return {negative, lowestPower, AddBits(larger, smaller, a.negative != b.negative)};
}

inline ExactBinary Difference(const ExactBinary& a, const ExactBinary& b) {
  ExactBinary negated = b;
  negated.negative = !b.negative;
  return Sum(a, negated);
}

// Long multiplication: every column adds up the products of the digits that meet in it, plus
// the carry from the column below.
inline ExactBinary Product(const ExactBinary& a, const ExactBinary& b) {
  ExactBinary product{a.negative != b.negative, a.lowestPower + b.lowestPower,
                      Digits(a.bits.size() + b.bits.size())};
  int carry = 0;
  for (std::size_t column = 0; column < product.bits.size(); ++column) {
    int sum = carry;
    for (std::size_t i = 0; i < a.bits.size() && i <= column; ++i) {
      if (column - i < b.bits.size()) sum += a.bits[i] * b.bits[column - i];
    }
    product.bits[column] = static_cast<std::uint8_t>(sum & 1);
    carry = sum >> 1;
  }
  return product;
}

// a / b for a nonzero b of at most 63 bits, by long division one quotient bit at a time,
// continued for 42 places below the last bit of a. The quotient of two values of the type then
// has at least 42 significant bits, so the bit that decides the rounding is exact; the bits cut
// off below it never matter, since halfway cases go away from zero.
inline ExactBinary Quotient(const ExactBinary& a, const ExactBinary& b) {
  constexpr int extraBits = 42;
  std::uint64_t divisor = 0;
  for (std::size_t i = b.bits.size(); i-- > 0;) divisor = 2 * divisor + b.bits[i];
  Digits dividend(static_cast<std::size_t>(extraBits), 0);
  dividend.insert(dividend.end(), a.bits.begin(), a.bits.end());
  ExactBinary quotient{a.negative != b.negative, a.lowestPower - extraBits - b.lowestPower,
                       Digits(dividend.size())};
  std::uint64_t remainder = 0;
  for (std::size_t i = dividend.size(); i-- > 0;) {
    remainder = 2 * remainder + dividend[i];
    quotient.bits[i] = remainder >= divisor ? 1 : 0;
    remainder -= quotient.bits[i] * divisor;
  }
  return quotient;
}

// x rounded into the type: the 40 leading bits are kept, and one is added to them when the next
// bit is set; then a result below 2^-128 is 0 and one of 2^127 or more the largest magnitude.
inline Real Round(const ExactBinary& x) {
  const auto top = std::find(x.bits.rbegin(), x.bits.rend(), 1);
  if (top == x.bits.rend()) return Real{};
  const int leading = static_cast<int>(x.bits.rend() - top) - 1;
  const auto bitAt = [&x](int i) { return i >= 0 ? x.bits[static_cast<std::size_t>(i)] : 0; };
  std::uint64_t significand = 0;
  for (int i = leading; i >= leading - kFractionBits; --i) {
    significand = 2 * significand + bitAt(i);
  }
  int leadingPower = x.lowestPower + leading;
  if (bitAt(leading - kFractionBits - 1) != 0 && ++significand >> (kFractionBits + 1) != 0) {
    significand >>= 1;
    ++leadingPower;
  }
  if (leadingPower < -128) return Real{};
  if (leadingPower >= 127) return Real::FromFields(x.negative, 255, kFractionMask);
  return Real::FromFields(x.negative, static_cast<std::uint8_t>(leadingPower + kBias),
                          significand & kFractionMask);
}

}  // namespace real_reference_model
