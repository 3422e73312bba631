#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A model of how number entry forms its input line, written apart from the code it checks.

// The line that the arguments of a command tail give: the arguments are the runs of bytes above
// 0x20, joined by single blanks; the line is the first 255 bytes of that. Nothing when the tail
// holds no argument.
std::optional<std::string> JoinedArguments(std::string_view tail);

// What prompting does with the bytes of standard input. A line is the bytes up to a CR, LF or
// Ctrl-Z, or up to the end of the input, of which 255 are kept; a CR or LF ends it and is taken,
// and an LF right after a CR is taken at the start of the next line, so a line that a CR ends
// asks for nothing past it; a Ctrl-Z ends it and every later line. The prompt is written
// before each line, and the loop stops at a line that is not empty or that no CR or LF ended.
struct Prompting {
  std::string line;
  std::size_t prompts = 0;
  // Whether a byte past the end of the input was asked for (where a failing stream reports its
  // error), and how many prompts were written by then.
  bool readPastEnd = false;
  std::size_t promptsBeforeReadPastEnd = 0;
};
Prompting PromptingOn(std::string_view input);
