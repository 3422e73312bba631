#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "base/counted_string.h"
#include "real/real.h"

// Bytes in hexadecimal, upper case, separated by single blanks: "81 00 00 00 00 00".
std::string HexBytes(std::span<const std::uint8_t> bytes);
std::string HexBytes(std::string_view bytes);

template <std::size_t Max>
std::string HexBytes(const CountedString<Max>& text) {
  return HexBytes(text.Bytes());
}

// The six stored bytes of x, byte 0 (the exponent) first.
std::string HexBytes(Real x);

// Lets GoogleTest show a Real in failure messages as its bytes.
inline void PrintTo(const Real& x, std::ostream* out) {
  *out << HexBytes(x);
}
