#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The character sets as nl_langinfo(CODESET) names them.
inline constexpr std::string_view kUtf8CharacterSet = "UTF-8";
inline constexpr std::string_view kAsciiCharacterSet = "ANSI_X3.4-1968";  // the C locale's

// The character set that the locale's name alone tells, so that the locale need not be loaded:
// ASCII for C and POSIX, UTF-8 for a name whose codeset part is UTF-8 (the C library compares it
// ignoring case and punctuation, so "utf8" and "UTF-8" name the same set); nothing for any other
// name, whose locale must be asked.
std::optional<std::string_view> CharacterSetNamedBy(std::string_view locale);

}  // namespace platform
