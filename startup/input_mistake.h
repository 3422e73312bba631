#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/services.h"

// The exit status after input the program could not take: a number that is not one, an amount
// too large, a line of a column left out.
inline constexpr std::uint8_t kInputMistakeStatus = 1;

// Ends the program after the input line `text` could not be taken: what the output holds goes
// out first, then "PROGRAM: PROBLEM: 'TEXT'" goes to standard error, the text quoted as
// QuotedInput quotes it, and the exit status is kInputMistakeStatus.
[[noreturn]] void EndWithInputMistake(platform::Services& services, std::string_view program,
                                      std::string_view problem, std::span<const std::uint8_t> text);
