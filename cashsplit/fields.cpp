#include "cashsplit/fields.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "base/wide_integer.h"

namespace {

// The digits come off the big integer 19 at a time, 10^19 being the largest power of ten in a
// limb, and each such chunk is written in plain 64-bit arithmetic.
constexpr int kChunkDigits = 19;
constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;

// 2^256 has 78 digits; a small number gets zeros in front up to the digit before the point. A
// field adds its sign, its point, a blank apart and the blanks in front of a short text.
using FieldBuffer = std::array<std::uint8_t, 112>;

// The pairs of digits of 00 to 99, for writing two digits at a time.
constexpr std::array<std::array<std::uint8_t, 2>, 100> kDigitPairs = [] {
  std::array<std::array<std::uint8_t, 2>, 100> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[n] = {static_cast<std::uint8_t>('0' + n / 10), static_cast<std::uint8_t>('0' + n % 10)};
  }
  return pairs;
}();

// Writes the digits of `value` without leading zeros, ending just before `end`; returns the
// position of the first one.
std::size_t WriteSmallDigits(std::uint64_t value, FieldBuffer& digits, std::size_t end) {
  std::size_t start = end;
  while (value >= 100) {
    start -= 2;
    std::copy_n(kDigitPairs[value % 100].begin(), 2, digits.begin() + start);
    value /= 100;
  }
  if (value >= 10) {
    start -= 2;
    std::copy_n(kDigitPairs[value].begin(), 2, digits.begin() + start);
  } else {
    digits[--start] = static_cast<std::uint8_t>('0' + value);
  }
  return start;
}

// Writes the digits of `count` without leading zeros, ending just before `end`; returns the
// position of the first one.
std::size_t WriteDigits(ExactCount count, FieldBuffer& digits, std::size_t end) {
  // Most counts and amounts fit in 64 bits, and their digits come without a wide division.
  if (const std::optional<std::uint64_t> small = count.OneLimb()) {
    return WriteSmallDigits(*small, digits, end);
  }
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

void AppendBlanks(CountedString<255>& text, int count) {
  for (; count > 0; --count) text.Append(' ');
}

constexpr int kNeverApart = std::numeric_limits<int>::max();

// The places of a row's fields.
constexpr int kDenominationPlaces = 7;
constexpr int kCountPlaces = 4;
constexpr int kValuePlaces = 9;

// Appends the digits of `units` with the point before the last `decimals` of them, right-aligned
// in `width` places, with one blank in front of them when the text is `apartFrom` characters or
// longer. The text is made backwards in one buffer and appended at once.
void AppendField(CountedString<255>& text, const SignedCount& units, int decimals, int width,
                 int apartFrom) {
  assert(0 <= decimals && decimals <= 2);
  FieldBuffer field;
  // The digits end one byte short of the end, which the decimals take when the point goes in.
  const std::size_t digitsEnd = field.size() - 1;
  std::size_t start = WriteDigits(units.magnitude, field, digitsEnd);
  while (digitsEnd - start <= static_cast<std::size_t>(decimals)) field[--start] = '0';
  std::size_t end = digitsEnd;
  if (decimals > 0) {
    std::copy_backward(field.begin() + static_cast<std::ptrdiff_t>(digitsEnd) - decimals,
                       field.begin() + static_cast<std::ptrdiff_t>(digitsEnd), field.end());
    field[digitsEnd - static_cast<std::size_t>(decimals)] = '.';
    end = field.size();
  }
  if (units.negative) field[--start] = '-';
  const int length = static_cast<int>(end - start);
  if (length >= apartFrom) field[--start] = ' ';
  const std::size_t blanks = static_cast<std::size_t>(std::max(width - length, 0));
  if (blanks <= start) {
    start -= blanks;
    std::fill_n(field.begin() + static_cast<std::ptrdiff_t>(start), blanks, ' ');
  } else {
    AppendBlanks(text, static_cast<int>(blanks));  // a field far wider than any list's
  }
  text.Append(std::span<const std::uint8_t>(field).subspan(start, end - start));
}

}  // namespace

void AppendDecimalField(CountedString<255>& text, const SignedCount& units, int decimals,
                        int width) {
  AppendField(text, units, decimals, width, kNeverApart);
}

CountedString<255> ExactDecimalText(const SignedCount& units, int decimals) {
  CountedString<255> text;
  AppendDecimalField(text, units, decimals, 0);
  return text;
}

CountedString<255> FixedField(const SignedCount& halere, int width) {
  CountedString<255> text;
  AppendDecimalField(text, halere, 2, width);
  return text;
}

CountedString<255> IntegerField(const ExactCount& count, int width) {
  CountedString<255> text;
  AppendDecimalField(text, {false, count}, 0, width);
  return text;
}

void AppendRowText(CountedString<255>& text, const CashRow& row) {
  AppendDecimalField(text, {false, ExactCount(WideUnsigned{row.denomination})}, 2,
                     kDenominationPlaces);
  text.Append(' ');
  // The count follows that blank; a count that outgrows its places gets one more. The value
  // touches the count as soon as its text fills its places, so it gets its blank from then on.
  AppendField(text, {false, row.count}, 0, kCountPlaces, kCountPlaces + 1);
  AppendField(text, {false, row.value}, 2, kValuePlaces, kValuePlaces);
}

CountedString<255> RowText(const CashRow& row) {
  CountedString<255> text;
  AppendRowText(text, row);
  return text;
}
