/*
 * Models number entry in two independent ways: one joins the arguments of a command tail into a
 * line, the other replays prompting over the whole input and counts prompts. Both keep at most 255
 * bytes of a line.
 */
#include "fuzz/number_entry_model.h"

#include <algorithm>

namespace {

constexpr std::size_t kLineLimit = 255;
constexpr char kCarriageReturn = '\x0D';
constexpr char kLineFeed = '\x0A';
constexpr char kEndOfFile = '\x1A';

bool SeparatesArguments(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

}  // namespace

std::optional<std::string> JoinedArguments(std::string_view tail) {
  std::string joined;
  bool anyArgument = false;
  for (std::size_t i = 0; i < tail.size();) {
    if (SeparatesArguments(tail[i])) {
      ++i;
      continue;
    }
    for (; i < tail.size() && !SeparatesArguments(tail[i]); ++i) joined += tail[i];
    joined += ' ';
    anyArgument = true;
  }
  if (!anyArgument) return std::nullopt;
  // The blank after the last argument goes before the cut, so a blank that ends a cut line is a
  // real separator: 254 bytes, a blank and "y" keep that blank as byte 255.
  joined.pop_back();
  joined.resize(std::min(joined.size(), kLineLimit));
  return joined;
}

Prompting PromptingOn(std::string_view input) {
  Prompting prompting;
  std::size_t position = 0;
  // Only the first read past the end is recorded, with the prompts written up to then.
  const auto noteReadPastEnd = [&] {
    if (prompting.readPastEnd) return;
    prompting.readPastEnd = true;
    prompting.promptsBeforeReadPastEnd = prompting.prompts;
  };
  bool afterCarriageReturn = false;
  while (true) {
    ++prompting.prompts;
    prompting.line.clear();
    // For "\r\n7" the first line ends at the CR; the LF is skipped here under the second prompt,
    // which then reads "7" instead of another empty line.
    if (afterCarriageReturn && position < input.size() && input[position] == kLineFeed) {
      ++position;
    }
    while (position < input.size() && input[position] != kCarriageReturn &&
           input[position] != kLineFeed && input[position] != kEndOfFile) {
      // Bytes beyond the limit are still consumed, so they cannot turn up in a later line.
      if (prompting.line.size() < kLineLimit) prompting.line += input[position];
      ++position;
    }
    bool lineEndTaken = false;
    if (position == input.size()) {
      noteReadPastEnd();
    } else if (input[position] != kEndOfFile) {
      lineEndTaken = true;
      afterCarriageReturn = input[position++] == kCarriageReturn;
    }
    // Another round happens only after a CR or LF was taken, so the position grows and the loop
    // ends.
    if (!prompting.line.empty() || !lineEndTaken) return prompting;
  }
}
