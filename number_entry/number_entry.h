#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "base/counted_string.h"
#include "real/real.h"

// The input line of the program: filled once by GetInputLine, read once by ExtractNumber.
extern CountedString<255> InputLine;

// Forms InputLine from `operands`, the command-line arguments that are no options, joined by
// single blanks, or, when there are none, by writing `prompt` (a Kamenický text, passed through
// OutputText) and reading lines from standard input until one is not empty.
void GetInputLine(const CountedString<255>& prompt, std::span<const std::string_view> operands);

// The number that the whole text spells, in the real type; 0 when the text is not a number. The
// text is left as it is.
Real ExtractNumber(const CountedString<255>& text);

// The same reading, telling a text that is not a number (nothing) from one that spells 0.
std::optional<Real> ReadNumber(const CountedString<255>& text);
