#pragma once

#include "numwords/number_to_words.h"
#include "platform/services.h"

// numwords --lines, a filter over a column of numbers, one per line of standard input: writes one
// line for each line read, its words in `style` with no label, or an empty line for an empty one,
// so that the output lines up with the input. A line that is not a number (ReadNumber gives
// nothing for it) gives the words of 0 and is reported by the column driver, which ends the
// program.
[[noreturn]] void SpellColumnOfNumbers(platform::Services& services, SpellingStyle style);
