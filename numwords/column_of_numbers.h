#pragma once

#include "numwords/number_to_words.h"
#include "platform/services.h"

// numwords --lines, a filter over a column of numbers: reads standard input to its end, one number
// per line, and writes one line for each line read: its words in `style`, with no label, or an
// empty line for an empty one, so that the output lines up with the input. A line that is not a
// number (ReadNumber gives nothing for it) gives the words of 0 and a message on standard error
// naming its line number, and the program then ends with exit status 1 once the input has ended;
// otherwise with 0.
[[noreturn]] void SpellColumnOfNumbers(platform::Services& services, SpellingStyle style);
