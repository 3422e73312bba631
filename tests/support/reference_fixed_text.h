#pragma once

#include <string>

#include "real/real.h"

// The fixed-point text of x with `decimals` digits after the point, from its exact value: rounded
// once, halfway cases away from zero, at the coarser of the last decimal and the eleventh
// significant digit; "-" before every negative x, even when every digit shown is 0; the integer
// part without leading zeros but at least "0"; the point only when decimals > 0.
std::string ReferenceFixedText(Real x, int decimals);
