#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>

#include "base/wide_integer.h"
#include "core/exact_decimal.h"
#include "real/real.h"

// Exact rational arithmetic on values of the real type, the ground truth of the tests of decimal
// input and fixed-point output.

// The value that x holds, exactly.
mpq_class ExactValue(Real x);

// n as a GMP whole number.
mpz_class ExactWhole(WideUnsigned n);

// 10^power and 2^power, exactly, for any sign of power.
mpq_class ExactPowerOfTen(int power);
mpq_class ExactPowerOfTwo(int power);

// The p with 10^p <= magnitude < 10^(p+1); magnitude is positive.
int DecimalExponent(const mpq_class& magnitude);

// The largest value of the type, (2^40 - 1) * 2^87, as a whole number.
mpz_class LargestWholeValue();

// q rounded once to 40 significant bits, to nearest with halfway cases away from zero: a rounded
// magnitude below 2^-128 gives 0, and one of 2^127 or more gives nothing (beyond the range).
std::optional<Real> RoundedToReal(const mpq_class& q);

// An exact decimal rounded once in the same way. Its exponent may lie far out, so a value led
// at 10^40 or above gives nothing without being formed, and one led below 10^-60 gives 0.
std::optional<Real> RoundedToReal(const ExactDecimal& value);

// The type's nearest value to mantissa * 10^scale, rounded once from the exact value; the value
// lies within the range of the type.
Real DecimalReal(std::int64_t mantissa, int scale);

// The value of the type next to a positive q on the given side, q itself when the type holds it;
// q lies within the range of the type.
enum class Side { kBelow, kAbove };
Real NeighbourOf(const mpq_class& q, Side side);
