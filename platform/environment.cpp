/*
 * Finds a variable by giving the services a test for its name and equals sign, then cuts that
 * prefix off the match.
 */
#include "platform/environment.h"

#include <cstddef>
#include <optional>

#include "platform/services.h"

namespace platform {

namespace {

char UpperCaseAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when `entry` starts with the upper-cased `name` followed by "=".
bool NamesVariable(std::string_view entry, std::string_view name) {
  // The size test keeps the index in range; for PATH, "PATHEXT=x" fails here because its fifth
  // byte is E.
  if (entry.size() <= name.size() || entry[name.size()] != '=') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (entry[i] != UpperCaseAscii(name[i])) return false;
  }
  return true;
}

}  // namespace

CountedString<255> EnvironmentValue(std::string_view name) {
  const std::optional<std::string_view> entry = CurrentServices().FindEnvironmentEntry(
      [name](std::string_view candidate) { return NamesVariable(candidate, name); });
  if (!entry) return {};
  // "PATH=/bin" is cut at offset 5, past the equals sign.
  return CountedString<255>(entry->substr(name.size() + 1));
}

}  // namespace platform
