#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a text that single blanks separate, as the spellers write them.
struct BlankSeparatedWords {
  std::vector<std::string_view> words;
  // Empty when every word has a letter; otherwise says that a blank at an end or two blanks in a
  // row left an empty word.
  std::string fault;
};

// The words of `text`, which they keep pointing into.
BlankSeparatedWords SplitAtBlanks(std::string_view text);
