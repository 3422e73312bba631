#include "cashsplit/fields.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/wide_integer.h"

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
  // Most counts and amounts fit in 64 bits, and their digits come without a wide division.
  if (std::optional<std::uint64_t> small = count.OneLimb()) {
    do {
      digits[--start] = static_cast<std::uint8_t>('0' + *small % 10);
      *small /= 10;
    } while (*small != 0);
    return start;
  }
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

CountedString<255> RightAligned(const CountedString<255>& text, int width) {
  CountedString<255> field;
  for (int length = static_cast<int>(text.Length()); length < width; ++length) field.Append(' ');
  field.Append(text);
  return field;
}

// The places of a row's fields.
constexpr int kDenominationPlaces = 7;
constexpr int kCountPlaces = 4;
constexpr int kValuePlaces = 9;

// Appends the text of a field of a row, right-aligned in its places, with one blank in front of
// it when the text is `apartFrom` characters or longer.
void AppendRowField(CountedString<255>& row, const CountedString<255>& text, int places,
                    int apartFrom) {
  if (static_cast<int>(text.Length()) >= apartFrom) row.Append(' ');
  row.Append(RightAligned(text, places));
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

CountedString<255> FixedField(const SignedCount& halere, int width) {
  return RightAligned(ExactDecimalText(halere, 2), width);
}

CountedString<255> IntegerField(const ExactCount& count, int width) {
  return RightAligned(ExactDecimalText({false, count}, 0), width);
}

CountedString<255> RowText(const CashRow& row) {
  CountedString<255> text =
      FixedField({false, ExactCount(WideUnsigned{row.denomination})}, kDenominationPlaces);
  text.Append(' ');
  // The count follows that blank; a count that outgrows its places gets one more. The value
  // touches the count as soon as its text fills its places, so it gets its blank from then on.
  AppendRowField(text, ExactDecimalText({false, row.count}, 0), kCountPlaces, kCountPlaces + 1);
  AppendRowField(text, ExactDecimalText({false, row.value}, 2), kValuePlaces, kValuePlaces);
  return text;
}
