#pragma once

#include <cstdint>

// The encodings the words are made in: the Kamenický bytes the DOS programs keep their texts in,
// UTF-8, and the other 8-bit alphabets of the console, so that the words can go out as they are
// made: plain ASCII, CP 437, Latin 2 (CP 852) and Windows-1250.
enum class WordEncoding : std::uint8_t { kKamenicky, kUtf8, kAscii, kCp437, kLatin2, kWindowsCz };
inline constexpr int kWordEncodingCount = 6;
