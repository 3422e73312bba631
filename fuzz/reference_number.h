#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <span>

#include "real/real.h"

// A slow, exact model of reading the number that a whole text spells: blanks, an optional sign,
// a mantissa with an optional point, an optional exponent (decimal, or "$" and hexadecimal
// digits, from -63 to +63), and nothing after it. The mantissa digits form one exact whole
// number m of any length; the scale s is the exponent less the count of fraction digits; m * 10^s
// is rounded once into the type and may not pass its range. Any fault gives 0, and so does a value
// with no digit; "-" makes a value other than 0 negative.
Real ReferenceNumber(std::span<const std::uint8_t> text);

// The exact value m * 10^s of a text in that syntax, before it is rounded into the type; nothing
// for a text outside it, an exponent past 63 among them. A value of 0 has no sign.
std::optional<mpq_class> ExactNumber(std::span<const std::uint8_t> text);
