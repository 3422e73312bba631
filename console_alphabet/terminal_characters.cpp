#include "console_alphabet/terminal_characters.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "console_alphabet/tables.h"

namespace {

constexpr std::size_t kFirstEightBitByte = 0x80;
// Kamenický holds its letters at 0x80 to 0xAB and shares the bytes above with CP 437.
constexpr std::size_t kFirstKamenickySymbol = 0xAC;

// The characters of a character set that iconv knows by `name`. Bytes 0x00 to 0x7F are taken as
// they are, control bytes included. A byte above them that iconv does not turn into a character
// shows as U+FFFD, and so do all of them when iconv does not know the set.
platform::TerminalCharacters CharactersOfCharacterSet(const char* name) {
  platform::TerminalCharacters characters;
  characters.fill(platform::kReplacementCharacter);
  for (std::size_t byte = 0; byte < kFirstEightBitByte; ++byte) {
    characters[byte] = {{static_cast<std::uint8_t>(byte)}, 1};
  }
  const iconv_t conversion = iconv_open("UTF-8", name);
  if (conversion == reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) return characters;
  for (std::size_t byte = kFirstEightBitByte; byte < characters.size(); ++byte) {
    char in = static_cast<char>(byte);
    std::array<char, sizeof(platform::Utf8Character::bytes)> out{};
    char* inNext = &in;
    std::size_t inLeft = 1;
    char* outNext = out.data();
    std::size_t outLeft = out.size();
    if (iconv(conversion, &inNext, &inLeft, &outNext, &outLeft) == static_cast<std::size_t>(-1)) {
      continue;
    }
    const std::size_t length = out.size() - outLeft;
    if (length == 0) continue;
    platform::Utf8Character& character = characters[byte];
    std::transform(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length),
                   character.bytes.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
    character.length = static_cast<std::uint8_t>(length);
  }
  iconv_close(conversion);
  return characters;
}

// The C library knows no Kamenický: its letters are those of their Latin 2 bytes, its symbols
// those of CP 437.
platform::TerminalCharacters KamenickyCharacters() {
  const platform::TerminalCharacters latin2 = CharactersOfCharacterSet("IBM852");
  platform::TerminalCharacters characters = CharactersOfCharacterSet("IBM437");
  for (std::size_t byte = kFirstEightBitByte; byte < kFirstKamenickySymbol; ++byte) {
    characters[byte] = latin2[Latin2Table[byte]];
  }
  return characters;
}

}  // namespace

platform::TerminalCharacters TerminalCharactersOf(std::uint16_t alphabetCodePage) {
  switch (alphabetCodePage) {
    case 852:
      return CharactersOfCharacterSet("IBM852");
    case 895:
      return KamenickyCharacters();
    case 1250:
      return CharactersOfCharacterSet("CP1250");
    default:
      return CharactersOfCharacterSet("IBM437");
  }
}
