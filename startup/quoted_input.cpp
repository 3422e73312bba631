#include "startup/quoted_input.h"

#include <cstdint>

#include "core/utf8.h"

namespace {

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
