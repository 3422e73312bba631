#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A text the user typed, as a message quotes it: between single quotes, its first 60 characters
// (a character is one of UTF-8 or one byte that is not), every control byte and every byte that is
// not part of valid UTF-8 written as \xNN, so that the message is readable UTF-8 whatever was
// typed: "'12a'", "'\x87'".
inline constexpr std::size_t kMostQuotedCharacters = 60;

std::string QuotedInput(std::span<const std::uint8_t> text);
