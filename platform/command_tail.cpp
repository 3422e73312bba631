/*
 * Cuts a command tail into words in one pass, as views, so no text is copied.
 */
#include "platform/command_tail.h"

#include <cstddef>

namespace platform {

namespace {

bool IsSeparator(char c) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // separators.
  return static_cast<unsigned char>(c) <= 0x20;
}

}  // namespace

std::vector<std::string_view> SplitCommandTail(std::string_view tail) {
  std::vector<std::string_view> arguments;
  std::size_t position = 0;
  while (position < tail.size()) {
    if (IsSeparator(tail[position])) {
      ++position;
      continue;
    }
    const std::size_t start = position;
    while (position < tail.size() && !IsSeparator(tail[position])) ++position;
    arguments.push_back(tail.substr(start, position - start));
  }
  return arguments;
}

}  // namespace platform
