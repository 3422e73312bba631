#pragma once

#include <cstdint>

#include "platform/utf8_character.h"

// The characters that the bytes of the selected console alphabet stand for, by its code page as
// AlphabetCodePage holds it: 852 Latin 2, 895 Kamenický, 1250 Windows-1250, and CP 437 for 437
// and for 0, which is ASCII or no selection at all, both CP 437 text. Bytes 0x00 to 0x7F stand
// for themselves; a byte the alphabet gives no character shows as U+FFFD.
platform::TerminalCharacters TerminalCharactersOf(std::uint16_t alphabetCodePage);
