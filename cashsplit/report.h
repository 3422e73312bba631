#pragma once

#include "base/counted_string.h"

// Everything cashsplit writes once it has its input line: an empty line, the echoed amount, the
// headings, one row per denomination used, and the remainder when at least 0.01 Kč is left. The
// amount is the number `inputLine` spells; Amount and PieceCounts hold the breakdown afterwards.
// Each line's output is tested after its line end.
void WriteCashReport(const CountedString<255>& inputLine);
