#include "startup/quoted_input.h"

#include <cstdint>

#include "core/utf8.h"

namespace {

void AppendEscaped(std::string& escaped, std::span<const std::uint8_t> bytes) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (const std::uint8_t byte : bytes) {
    escaped += "\\x";
    escaped += kHexDigits[byte >> 4];
    escaped += kHexDigits[byte & 0x0F];
  }
}

bool IsEightBitControl(std::uint8_t byte) {
  return byte < 0x20 || byte == 0x7F;
}

// The code point of the well-formed character `bytes`.
char32_t CodePointOf(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t codePoint = bytes[0] & kLeadBits[bytes.size()];
  for (const std::uint8_t byte : bytes.subspan(1)) codePoint = codePoint << 6 | (byte & 0x3F);
  return codePoint;
}

// A character that a terminal takes as a command rather than shows: the C0 and C1 controls, DEL,
// and the marks that turn the direction of the text after them.
bool IsControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x061C ||
         codePoint == 0x200E || codePoint == 0x200F ||
         (codePoint >= 0x202A && codePoint <= 0x202E) ||
         (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// Appends the first character of `text`, escaped where it must be, and gives its length.
std::size_t AppendUtf8Character(std::string& escaped, std::span<const std::uint8_t> text) {
  const std::size_t length = Utf8CharacterLength(text);
  if (length == 0) {
    AppendEscaped(escaped, text.first(1));
    return 1;
  }
  const std::span<const std::uint8_t> character = text.first(length);
  if (IsControl(CodePointOf(character))) {
    AppendEscaped(escaped, character);
  } else {
    escaped.append(reinterpret_cast<const char*>(character.data()), length);
  }
  return length;
}

}  // namespace

std::string EscapedUtf8Text(std::span<const std::uint8_t> text) {
  std::string escaped;
  while (!text.empty()) text = text.subspan(AppendUtf8Character(escaped, text));
  return escaped;
}

std::string EscapedEightBitText(std::span<const std::uint8_t> text) {
  std::string escaped;
  for (const std::uint8_t byte : text) {
    if (IsEightBitControl(byte)) {
      AppendEscaped(escaped, std::span(&byte, 1));
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return escaped;
}

std::string QuotedInput(std::span<const std::uint8_t> text) {
  std::string quoted = "'";
  for (std::size_t characters = 0; !text.empty() && characters < kMostQuotedCharacters;
       ++characters) {
    text = text.subspan(AppendUtf8Character(quoted, text));
  }
  return quoted + "'";
}
