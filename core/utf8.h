#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Well-formed UTF-8, as the readers of what a user typed need it.

// The length of the well-formed character at the start of `text`, 1 to 4, or 0 when it starts
// with a byte that begins none: a stray continuation byte, an overlong form, a surrogate,
// anything past U+10FFFF, or a sequence cut short. `text` is not empty.
std::size_t Utf8CharacterLength(std::span<const std::uint8_t> text);

// True when all of `text` is well-formed UTF-8.
bool IsValidUtf8(std::span<const std::uint8_t> text);
