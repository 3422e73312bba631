#pragma once

#include <array>
#include <cstdint>

// What a UTF-8 terminal shows for the 8-bit bytes the programs write: each byte stands for one
// character of the console's alphabet, which goes out encoded in UTF-8.
namespace platform {

// One character in UTF-8, 1 to 4 bytes.
struct Utf8Character {
  std::array<std::uint8_t, 4> bytes{};
  std::uint8_t length = 0;
};

// The character each byte value shows as.
using TerminalCharacters = std::array<Utf8Character, 256>;

// U+FFFD, shown for a byte that stands for no character.
inline constexpr Utf8Character kReplacementCharacter{{0xEF, 0xBF, 0xBD, 0x00}, 3};

}  // namespace platform
