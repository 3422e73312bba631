#pragma once

#include "cashsplit/breakdown.h"
#include "cashsplit/exact_count.h"
#include "real/real.h"

// What the pieces `counts` leave of `start`, in whole haléře: the exact binary value of `start`
// less the decimal value of every piece (0.20 Kč as 20 haléře, not the type's 0.2), rounded once
// to whole haléře, halfway cases away from zero. So the rows and the remainder add up to `start`
// rounded to two decimals. A remainder that rounds to 0 is not negative.
SignedCount RemainderHalere(Real start, const PieceCountTable& counts);
