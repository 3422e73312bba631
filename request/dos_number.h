#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/counted_string.h"
#include "real/real.h"

// The number as the DOS programs read it: the whole text, [+|-]digits[.digits][E[+|-]digits] or
// an exponent of $ and hexadecimal digits, after blanks, rounded once into the real type. Nothing
// when the text is no such number or its value lies beyond the range of the type.
std::optional<Real> ReadNumber(std::span<const std::uint8_t> text);

inline std::optional<Real> ReadNumber(const CountedString<255>& text) {
  return ReadNumber(text.Bytes());
}

// The same number, and 0 when the text is not one; the text is left as it is.
Real ExtractNumber(const CountedString<255>& text);
