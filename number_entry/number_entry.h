#pragma once

#include <span>
#include <string_view>

#include "base/counted_string.h"

// The input line of the program: filled once by GetInputLine, read once by ExtractNumber.
extern CountedString<255> InputLine;

// Forms InputLine from `operands`, the command-line arguments that are no options, joined by
// single blanks, or, when there are none, by writing `prompt` (a Kamenický text, passed through
// OutputText) and reading lines from standard input until one is not empty.
void GetInputLine(const CountedString<255>& prompt, std::span<const std::string_view> operands);
