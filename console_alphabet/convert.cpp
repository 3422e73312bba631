#include <algorithm>
#include <cstdint>

#include "console_alphabet/console_alphabet.h"

namespace {

// Every byte the length covers is replaced by its table entry; the length stays.
void ConvertInPlace(const ByteTable& table, CountedString<255>& text) {
  for (std::uint8_t& byte : text.Bytes()) byte = table[byte];
}

// Converts from the text straight into the result, one byte for each byte the length covers:
// neither text is copied whole, which in a column of numbers costs more than the conversion.
CountedString<255> ConvertText(const ByteTable& table, const CountedString<255>& text) {
  CountedString<255> converted;
  converted.Overwrite([&](auto& bytes) {
    std::ranges::transform(text.Bytes(), bytes.begin(),
                           [&](std::uint8_t byte) { return table[byte]; });
    return text.Length();
  });
  return converted;
}

}  // namespace

void AsciiInPlace(CountedString<255>& text) {
  ConvertInPlace(AsciiTable, text);
}
void Cp437InPlace(CountedString<255>& text) {
  ConvertInPlace(Cp437Table, text);
}
void Latin2InPlace(CountedString<255>& text) {
  ConvertInPlace(Latin2Table, text);
}
void WindowsCzInPlace(CountedString<255>& text) {
  ConvertInPlace(WindowsCzTable, text);
}

CountedString<255> AsciiText(const CountedString<255>& text) {
  return ConvertText(AsciiTable, text);
}
CountedString<255> Cp437Text(const CountedString<255>& text) {
  return ConvertText(Cp437Table, text);
}
CountedString<255> Latin2Text(const CountedString<255>& text) {
  return ConvertText(Latin2Table, text);
}
CountedString<255> WindowsCzText(const CountedString<255>& text) {
  return ConvertText(WindowsCzTable, text);
}
CountedString<255> KamenickyText(const CountedString<255>& text) {
  return text;
}
