#include "cashsplit/exact_count.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

CountedString<255> ExactDecimalText(const SignedCount& units, int decimals) {
  assert(0 <= decimals && decimals <= 2);
  // 2^256 has 78 digits; the point and leading zeros add at most 3 more.
  std::array<std::uint8_t, 81> text{};
  std::size_t start = text.size();
  ExactCount rest = units.magnitude;
  for (int written = 0; written <= decimals || !rest.IsZero(); ++written) {
    if (written == decimals && decimals > 0) text[--start] = '.';
    text[--start] = static_cast<std::uint8_t>('0' + rest.DivideBy(10));
  }
  CountedString<255> digits;
  if (units.negative) digits.Append('-');
  digits.Append(std::span<const std::uint8_t>(text).subspan(start));
  return digits;
}

SignedCount ShownHalere(const CountedString<255>& crownText) {
  SignedCount shown;
  for (std::uint8_t byte : crownText.Bytes()) {
    if (byte == '-') {
      shown.negative = true;
    } else if (byte >= '0' && byte <= '9') {
      shown.magnitude.MultiplyBy(10);
      shown.magnitude.Add(ExactCount(static_cast<WideUnsigned>(byte - '0')));
    }
  }
  return shown;
}
