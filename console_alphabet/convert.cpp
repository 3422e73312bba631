#include "console_alphabet/console_alphabet.h"

namespace {

// Every byte the length covers is replaced by its table entry; the length stays.
void ConvertInPlace(const ByteTable& table, CountedString<255>& text) {
  for (std::uint8_t& byte : text.Bytes()) byte = table[byte];
}

CountedString<255> ConvertText(const ByteTable& table, CountedString<255> text) {
  ConvertInPlace(table, text);
  return text;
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

CountedString<255> AsciiText(CountedString<255> text) {
  return ConvertText(AsciiTable, text);
}
CountedString<255> Cp437Text(CountedString<255> text) {
  return ConvertText(Cp437Table, text);
}
CountedString<255> Latin2Text(CountedString<255> text) {
  return ConvertText(Latin2Table, text);
}
CountedString<255> WindowsCzText(CountedString<255> text) {
  return ConvertText(WindowsCzTable, text);
}
CountedString<255> KamenickyText(CountedString<255> text) {
  return text;
}
