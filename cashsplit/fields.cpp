#include "cashsplit/fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "real/real_decimal.h"

namespace {

CountedString<255> RightAligned(const CountedString<255>& text, int width) {
  CountedString<255> field;
  for (int length = static_cast<int>(text.Length()); length < width; ++length) field.Append(' ');
  field.Append(text);
  return field;
}

// A field of a row: right-aligned, or set apart by one blank when it outgrows its width.
CountedString<255> RowField(const CountedString<255>& text, int width) {
  if (static_cast<int>(text.Length()) <= width) return RightAligned(text, width);
  CountedString<255> field;
  field.Append(' ');
  field.Append(text);
  return field;
}

}  // namespace

CountedString<255> FixedField(Real x, int width, int decimals) {
  return RightAligned(FixedDecimalText(x, decimals), width);
}

CountedString<255> IntegerText(WideInt n) {
  // The magnitude as unsigned, so that the most negative value has one as well.
  WideUnsigned magnitude = static_cast<WideUnsigned>(n);
  if (n < 0) magnitude = -magnitude;
  // 2^127 has 39 digits.
  std::array<std::uint8_t, 40> digits{};
  std::size_t start = digits.size();
  do {
    digits[--start] = static_cast<std::uint8_t>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  CountedString<255> text;
  if (n < 0) text.Append('-');
  text.Append(std::span<const std::uint8_t>(digits).subspan(start));
  return text;
}

CountedString<255> IntegerField(WideInt n, int width) {
  return RightAligned(IntegerText(n), width);
}

CountedString<255> RowText(const CountedString<255>& denomination, const CountedString<255>& pieces,
                           const CountedString<255>& value) {
  CountedString<255> row = RightAligned(denomination, 7);
  row.Append(' ');
  row.Append(RowField(pieces, 4));
  row.Append(RowField(value, 9));
  return row;
}
