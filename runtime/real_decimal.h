#pragma once

#include <optional>

#include "runtime/counted_string.h"
#include "runtime/real.h"
#include "runtime/wide_integer.h"

// Exact decimal input: mantissa * 10^scale rounded once into the type (nearest, halfway cases away
// from zero), for a scale from -74 to +38. A result below the smallest magnitude is 0. A result
// beyond the range of the type (rounding to 2^127 or more), or a scale outside -74 to +38, gives
// no value. constexpr, so constants such as the nearest value to 0.1 are computed at compile time.
constexpr std::optional<Real> RealFromDecimal(WideUnsigned mantissa, int scale);

// Exact fixed-point output: x rounded once, halfway cases away from zero, at the coarser of the
// position of `decimals` decimals and the position of the 11th significant digit, decided on the
// exact binary value; every digit position below that point is written as 0. The text is "-" for
// a negative x (also when every digit shown is 0), the integer part without leading zeros but
// with at least one digit, then, when decimals > 0, "." and exactly `decimals` digits.
// `decimals` is from 0 to kMaximumDecimals.
inline constexpr int kMaximumDecimals = 64;
CountedString<> FixedDecimalText(Real x, int decimals);
