#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/services.h"

// Writes "PROGRAM: MESSAGE" and LF to standard error, where the user sees it beside the output;
// the message is in the bytes that go out (ErrorTextOf).
void WriteProgramMessage(platform::Services& services, std::string_view program,
                         std::string_view message);

// The exit status after a mistake on the command line.
inline constexpr std::uint8_t kUsageErrorStatus = 2;

// Ends the program after a mistake on its command line, before anything went to standard output:
// writes "PROGRAM: PROBLEM" and "Try 'PROGRAM --help' for more information." to standard error,
// each line ended by LF, in the chosen language, and exits with status 2. The problem is named by
// its English, each "%s" in it filled in turn from `fills`.
[[noreturn]] void EndWithUsageError(platform::Services& services, std::string_view program,
                                    std::string_view problem,
                                    std::initializer_list<std::string_view> fills = {});

// An option from the command line as a message quotes it, as QuotedInput quotes what was typed.
std::string QuotedOption(std::string_view option);

// The problem of an option the program does not know: "unknown option '--foo'".
[[noreturn]] void EndWithUnknownOption(platform::Services& services, std::string_view program,
                                       std::string_view option);
