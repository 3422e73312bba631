#include "console_alphabet/terminal_characters.h"

#include <cstddef>
#include <cstdint>

#include "console_alphabet/upper_half_characters.h"

namespace {

constexpr std::size_t kFirstEightBitByte = 0x80;

// One code point below U+10000 in UTF-8: 1 to 3 bytes.
constexpr platform::Utf8Character Utf8Of(char16_t codePoint) {
  const auto byte = [](unsigned value) { return static_cast<std::uint8_t>(value); };
  const unsigned c = codePoint;
  if (c < 0x80) return {{byte(c)}, 1};
  if (c < 0x800) return {{byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))}, 2};
  return {{byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))}, 3};
}

// Bytes 0x00 to 0x7F as themselves, control bytes included; the upper half as the table gives.
constexpr platform::TerminalCharacters CharactersOf(const UpperHalf& upperHalf) {
  platform::TerminalCharacters characters{};
  for (std::size_t byte = 0; byte < kFirstEightBitByte; ++byte) {
    characters[byte] = Utf8Of(static_cast<char16_t>(byte));
  }
  for (std::size_t i = 0; i < upperHalf.size(); ++i) {
    characters[kFirstEightBitByte + i] = Utf8Of(upperHalf[i]);
  }
  return characters;
}

constexpr platform::TerminalCharacters kCp437Characters = CharactersOf(kCp437UpperHalf);
constexpr platform::TerminalCharacters kLatin2Characters = CharactersOf(kLatin2UpperHalf);
constexpr platform::TerminalCharacters kKamenickyCharacters = CharactersOf(kKamenickyUpperHalf);
constexpr platform::TerminalCharacters kWindowsCzCharacters = CharactersOf(kWindowsCzUpperHalf);

}  // namespace

// Built into the program, so nothing is loaded at run time and no conversion can go missing.
platform::TerminalCharacters TerminalCharactersOf(std::uint16_t alphabetCodePage) {
  switch (alphabetCodePage) {
    case 852:
      return kLatin2Characters;
    case 895:
      return kKamenickyCharacters;
    case 1250:
      return kWindowsCzCharacters;
    default:
      return kCp437Characters;
  }
}
