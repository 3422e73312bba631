#include "fuzz/blank_separated_words.h"

BlankSeparatedWords SplitAtBlanks(std::string_view text) {
  BlankSeparatedWords split;
  std::size_t start = 0;
  for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
       blank = text.find(' ', start)) {
    split.words.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  split.words.push_back(text.substr(start));
  for (const std::string_view word : split.words) {
    if (word.empty()) split.fault = "an empty word: a blank at an end or two blanks in a row";
  }
  return split;
}
