#pragma once

#include <gmpxx.h>

#include "real/real.h"

// Exact rational arithmetic on values of the real type, the ground truth of the decimal tests.

// The value that x holds, exactly.
mpq_class ExactValue(Real x);

// 10^power, exactly, for any sign of power.
mpq_class PowerOfTen(int power);

// The p with 10^p <= magnitude < 10^(p+1); magnitude is positive.
int DecimalExponent(const mpq_class& magnitude);

// The largest value of the type, (2^40 - 1) * 2^87, as a whole number.
mpz_class LargestWholeValue();
