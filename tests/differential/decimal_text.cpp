/*
 * Writes a decimal number as one of many random texts of the same value. SpellDecimal draws an
 * exponent, places the decimal point so that the fraction digits make up the difference to the
 * scale, and joins blanks, sign, digits and exponent. The helpers draw through Choices, which
 * holds the caller's generator by reference, so the order of the draws decides which text a seed
 * gives.
 */
#include "tests/differential/decimal_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kExponentLimit = 63;

class Choices {
 public:
  explicit Choices(std::mt19937_64& random) : random_(random) {}

  bool Coin() { return (random_() & 1) != 0; }
  // Uniform from low to high, both included.
  int Between(int low, int high) {
    // low must not exceed high: at low == high + 1 the divisor would be 0.
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  std::mt19937_64& random_;
};

std::string ExponentDigits(int magnitude, Choices& choose) {
  if (choose.Coin()) {
    return std::string(static_cast<std::size_t>(choose.Between(0, 2)), '0') +
           std::to_string(magnitude);
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, choose.Coin() ? "%X" : "%x", static_cast<unsigned>(magnitude));
  std::string digits = "$";
  digits.append(static_cast<std::size_t>(choose.Between(0, 1)), '0');
  digits += hex;
  return digits;
}

std::string ExponentText(int exponent, Choices& choose) {
  std::string text = choose.Coin() ? "e" : "E";
  if (exponent < 0) {
    text += '-';
  } else {
    // Only a zero exponent may draw 2, a minus sign, because -0 and +0 scale alike.
    const int sign = choose.Between(0, exponent == 0 ? 2 : 1);
    if (sign == 1) text += '+';
    if (sign == 2) text += '-';
  }
  return text + ExponentDigits(exponent < 0 ? -exponent : exponent, choose);
}

}  // namespace

std::string SpellDecimal(const DecimalNumber& number, std::mt19937_64& random) {
  Choices choose(random);
  const int count = static_cast<int>(number.digits.size());

  // The written exponent; the fraction digits make up the rest of the scale.
  const int lowest = std::max(-kExponentLimit, number.scale);
  // At most three more fraction digits than there are digits, unless -63 is the nearest exponent;
  // the outer max keeps the range from being empty. For "125" with scale -2 the range is -2 to 4,
  // and exponent 1 gives three fraction digits: ".125E1".
  const int highest = std::max(lowest, std::min(kExponentLimit, number.scale + count + 3));
  int exponent = choose.Between(lowest, highest);
  // Zero gets extra weight because only a zero exponent can be left out of the text.
  if (lowest <= 0 && 0 <= highest && choose.Between(0, 2) == 0) exponent = 0;
  const int fractionCount = exponent - number.scale;

  // Pads until the digits cover the fraction, or split would wrap below 0: "7" with three fraction
  // digits becomes "007", then ".007", or "0.007" with the extra zero.
  const int zeros = std::max(0, fractionCount - count) + choose.Between(0, 1);
  const std::string all = std::string(static_cast<std::size_t>(zeros), '0') + number.digits;
  const std::size_t split = all.size() - static_cast<std::size_t>(fractionCount);
  const std::string integer = all.substr(0, split);
  const std::string fraction = all.substr(split);

  std::string text(static_cast<std::size_t>(choose.Between(0, 2)), ' ');
  if (number.negative) {
    text += '-';
  } else if (choose.Coin()) {
    text += '+';
  }
  if (fraction.empty()) {
    text += integer + (choose.Coin() ? "." : "");
  } else {
    text += integer + "." + fraction;
  }
  if (exponent != 0 || choose.Coin()) text += ExponentText(exponent, choose);
  return text;
}
