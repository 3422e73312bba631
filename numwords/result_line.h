#pragma once

#include "base/counted_string.h"

// The result line of numwords: "Slovy: ", then `words` (a Kamenický text) in the console
// alphabet, then CR LF. The output is tested once, after the line end.
void WriteResultLine(const CountedString<255>& words);
