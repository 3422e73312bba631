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

// Appends a field of a row, right-aligned in its width. One blank comes first when the text is
// longer than the width, and when a text that fills its width exactly follows a field that
// outgrew its own, so that no two numbers ever touch in a row that did not fit.
bool AppendRowField(CountedString<255>& row, const CountedString<255>& text, int width,
                    bool afterOutgrown) {
  const int length = static_cast<int>(text.Length());
  const bool outgrows = length > width;
  if (outgrows || (afterOutgrown && length == width)) row.Append(' ');
  row.Append(RightAligned(text, width));
  return outgrows;
}

}  // namespace

CountedString<255> NumberField(const CountedString<255>& text, int width) {
  return RightAligned(text, width);
}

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
  const bool piecesOutgrew = AppendRowField(row, pieces, 4, false);
  AppendRowField(row, value, 9, piecesOutgrew);
  return row;
}
