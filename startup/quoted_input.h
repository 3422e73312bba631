#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// What the user typed, as a terminal may show it: UTF-8 as it is, and written as \xNN every byte
// of a control (C0, DEL, C1 from U+0080 to U+009F) and of a bidi control (U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069), and every byte that is not part of valid UTF-8,
// so that the text is readable UTF-8 and changes nothing a terminal shows after it, whatever was
// typed: "Nov\x1B[31mák".
std::string EscapedUtf8Text(std::span<const std::uint8_t> text);

// The same for text in an 8-bit alphabet, whose upper half is letters: the C0 bytes and DEL
// written as \xNN, every other byte as it is.
std::string EscapedEightBitText(std::span<const std::uint8_t> text);

// A text the user typed, as a message quotes it: between single quotes, its first 60 characters
// (a character is one of UTF-8 or one byte that is not), escaped as EscapedUtf8Text escapes
// them: "'12a'", "'\x87'", "'\xC2\x9B31m'".
inline constexpr std::size_t kMostQuotedCharacters = 60;

std::string QuotedInput(std::span<const std::uint8_t> text);
