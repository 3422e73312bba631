#pragma once

#include <string_view>

#include "real/real.h"

// The real type's nearest value to a decimal text such as "1234.56" or "-1e38", for preparing
// the operands of a benchmark.
Real RealFromText(std::string_view text);
