#include "cashsplit/exact_count.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// The digits come off the big integer 19 at a time, 10^19 being the largest power of ten in a
// limb, and each such chunk is written in plain 64-bit arithmetic.
constexpr int kChunkDigits = 19;
constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;

// 2^256 has 78 digits; a small number gets zeros in front up to the digit before the point.
using DigitBuffer = std::array<std::uint8_t, 80>;

// Writes the digits of `count` without leading zeros, ending just before `end`; returns the
// position of the first one.
std::size_t WriteDigits(ExactCount count, DigitBuffer& digits, std::size_t end) {
  std::size_t start = end;
  for (;;) {
    std::uint64_t chunk = count.DivideBy(kChunk);
    const bool last = count.IsZero();
    for (int written = 0; written < kChunkDigits && (!last || chunk != 0 || start == end);
         ++written) {
      digits[--start] = static_cast<std::uint8_t>('0' + chunk % 10);
      chunk /= 10;
    }
    if (last) return start;
  }
}

}  // namespace

CountedString<255> ExactDecimalText(const SignedCount& units, int decimals) {
  assert(0 <= decimals && decimals <= 2);
  DigitBuffer digits;
  std::size_t start = WriteDigits(units.magnitude, digits, digits.size());
  while (digits.size() - start <= static_cast<std::size_t>(decimals)) digits[--start] = '0';
  const std::span<const std::uint8_t> all = std::span<const std::uint8_t>(digits).subspan(start);
  CountedString<255> text;
  if (units.negative) text.Append('-');
  text.Append(all.first(all.size() - decimals));
  if (decimals > 0) {
    text.Append('.');
    text.Append(all.last(decimals));
  }
  return text;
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
