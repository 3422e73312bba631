#pragma once

#include <algorithm>
#include <cassert>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "real/real.h"
#include "real/wide_integer.h"

// A deliberately simple, slow model of exact decimal numbers for checking the converters: a
// non-negative number held as its decimal digits (a string, the most significant first) times a
// power of ten. It shares no code with the converters under test.
struct SlowDecimal {
  std::string digits;  // no leading zeros; empty for 0
  int exponent = 0;    // the value is digits * 10^exponent
};

inline void MultiplyDigits(std::string& digits, std::uint64_t factor) {
  assert(factor <= 1'000'000'000);
  std::uint64_t carry = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    const std::uint64_t product = std::uint64_t(*digit - '0') * factor + carry;
    *digit = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  std::string front;
  for (; carry != 0; carry /= 10) front.insert(front.begin(), static_cast<char>('0' + carry % 10));
  digits.insert(0, front);
}

// integer * 10^decimalExponent.
inline SlowDecimal SlowDecimalOf(WideUnsigned integer, int decimalExponent = 0) {
  SlowDecimal number;
  for (; integer != 0; integer /= 10) {
    number.digits.insert(number.digits.begin(), static_cast<char>('0' + integer % 10));
  }
  number.exponent = decimalExponent;
  return number;
}

// integer * 2^binaryExponent, exactly: 2^-k is 5^k * 10^-k.
inline SlowDecimal SlowDecimalOfBinary(WideUnsigned integer, int binaryExponent) {
  SlowDecimal number = SlowDecimalOf(integer);
  const std::uint64_t factor = binaryExponent >= 0 ? 2 : 5;
  for (int step = std::abs(binaryExponent); step > 0; step -= std::min(step, 12)) {
    std::uint64_t power = 1;
    for (int i = 0; i < std::min(step, 12); ++i) power *= factor;
    MultiplyDigits(number.digits, power);
  }
  if (binaryExponent < 0) number.exponent = binaryExponent;
  return number;
}

// The digit that stands for 10^position.
inline int DigitAt(const SlowDecimal& number, int position) {
  const int index = static_cast<int>(number.digits.size()) - 1 - (position - number.exponent);
  if (index < 0 || index >= static_cast<int>(number.digits.size())) return 0;
  return number.digits[static_cast<std::size_t>(index)] - '0';
}

// The position of the leading digit of a nonzero number.
inline int LeadingPosition(const SlowDecimal& number) {
  return static_cast<int>(number.digits.size()) - 1 + number.exponent;
}

inline std::strong_ordering operator<=>(const SlowDecimal& a, const SlowDecimal& b) {
  if (a.digits.empty() || b.digits.empty()) return !a.digits.empty() <=> !b.digits.empty();
  if (LeadingPosition(a) != LeadingPosition(b)) return LeadingPosition(a) <=> LeadingPosition(b);
  const int lowest = std::min(a.exponent, b.exponent);
  for (int position = LeadingPosition(a); position >= lowest; --position) {
    if (DigitAt(a, position) != DigitAt(b, position)) {
      return DigitAt(a, position) <=> DigitAt(b, position);
    }
  }
  return std::strong_ordering::equal;
}

inline SlowDecimal Add(const SlowDecimal& a, const SlowDecimal& b) {
  if (a.digits.empty()) return b;
  if (b.digits.empty()) return a;
  SlowDecimal sum;
  sum.exponent = std::min(a.exponent, b.exponent);
  int carry = 0;
  for (int position = sum.exponent;
       position <= std::max(LeadingPosition(a), LeadingPosition(b)) || carry != 0; ++position) {
    const int digit = DigitAt(a, position) + DigitAt(b, position) + carry;
    sum.digits += static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  std::reverse(sum.digits.begin(), sum.digits.end());
  return sum;
}
