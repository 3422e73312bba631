#pragma once

#include "real/real.h"

// The result line of numwords: "Slovy: ", the words of `value` in the console alphabet, CR LF.
// The output is tested once, after the line end.
void WriteNumberInWords(Real value);
