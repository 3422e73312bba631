#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Splits a command tail into its arguments: every run of bytes 0x00 to 0x20 (blank, tab and the
// control characters) separates two arguments, and an argument is a run of bytes above 0x20.
// Quotes have no meaning. The arguments are views into `tail`.
std::vector<std::string_view> SplitCommandTail(std::string_view tail);

}  // namespace platform
