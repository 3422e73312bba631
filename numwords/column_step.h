#pragma once

#include "numwords/number_to_words.h"
#include "platform/services.h"

// numwords --lines, a filter over a column of numbers, one per line of standard input: writes one
// line for each line read, its words in `style` with no label, or an empty line for an empty one,
// so that the output lines up with the input. Today's spellings read each line as the Czech
// notation, exactly; the DOS spelling reads it as the DOS number. A line that is not a number, or
// has more than 255 bytes, gives an empty line too, so that no words can be taken for its answer,
// and the column driver names it and ends the program with exit status 1.
[[noreturn]] void SpellColumnOfNumbers(platform::Services& services, SpellingStyle style);
