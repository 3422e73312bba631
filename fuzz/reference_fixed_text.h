#pragma once

#include <string>

#include "fuzz/exact_real.h"

// A slow, exact model of the fixed-point text of a value with `decimals` digits after the point:
// the exact value rounded once, halfway cases away from zero, at the coarser of the last decimal
// and the eleventh significant digit; "-" before a value below 0, even when every digit shown is
// 0; the integer part without leading zeros but at least "0"; the point only when decimals > 0.
std::string ReferenceFixedText(const RealBytes& x, int decimals);
