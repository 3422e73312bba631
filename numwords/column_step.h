#pragma once

#include "platform/services.h"
#include "request/request.h"

// numwords --lines, a filter over a column of numbers, one per line of standard input: writes one
// line for each line read, its words as `request` asks with no label, or an empty line for an
// empty one, so that the output lines up with the input. A line that has no words (not a number,
// or in today's spellings a number or an amount past the words), or has more than 255 bytes,
// gives an empty line too, so that no words can be taken for its answer, and the column driver
// names it and ends the program with exit status 1.
[[noreturn]] void SpellColumnOfNumbers(platform::Services& services, Request request);
