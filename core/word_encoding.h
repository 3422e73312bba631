#pragma once

#include <cstdint>

// The encodings the words are made in: the Kamenický bytes the DOS programs keep their texts in,
// or UTF-8.
enum class WordEncoding : std::uint8_t { kKamenicky, kUtf8 };
inline constexpr int kWordEncodingCount = 2;
