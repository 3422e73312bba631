#pragma once

#include "base/counted_string.h"
#include "core/czech_notation.h"

// The number of a line as today's modes read it: the Czech notation, exactly (see
// core/czech_notation.h), its 8-bit bytes taken in the selected output alphabet, the one the user
// types in.
NotationReading ReadTodaysNumber(const CountedString<255>& line);
