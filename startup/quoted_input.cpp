#include "startup/quoted_input.h"

#include <cstdint>

namespace {

// The length of the well-formed UTF-8 character at the start of `text`, or 0 when it starts with
// a byte that begins none: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t Utf8CharacterLength(std::span<const std::uint8_t> text) {
  const std::uint8_t lead = text[0];
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || text[1] < low || text[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (text[i] < 0x80 || text[i] > 0xBF) return 0;
  }
  return length;
}

void AppendEscaped(std::string& quoted, std::uint8_t byte) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  quoted += "\\x";
  quoted += kHexDigits[byte >> 4];
  quoted += kHexDigits[byte & 0x0F];
}

}  // namespace

std::string QuotedInput(std::span<const std::uint8_t> text) {
  std::string quoted = "'";
  std::size_t characters = 0;
  while (!text.empty() && characters < kMostQuotedCharacters) {
    const std::uint8_t byte = text[0];
    std::size_t length = 1;
    if (byte < 0x20 || byte == 0x7F) {
      AppendEscaped(quoted, byte);
    } else if (byte < 0x80) {
      quoted += static_cast<char>(byte);
    } else if ((length = Utf8CharacterLength(text)) != 0) {
      quoted.append(reinterpret_cast<const char*>(text.data()), length);
    } else {
      length = 1;
      AppendEscaped(quoted, byte);
    }
    text = text.subspan(length);
    ++characters;
  }
  return quoted + "'";
}
