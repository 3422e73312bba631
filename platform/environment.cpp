#include "platform/environment.h"

#include <cstddef>

#include "platform/services.h"

namespace platform {

namespace {

char UpperCaseAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when `entry` starts with the upper-cased `name` followed by "=".
bool NamesVariable(std::string_view entry, std::string_view name) {
  if (entry.size() <= name.size() || entry[name.size()] != '=') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (entry[i] != UpperCaseAscii(name[i])) return false;
  }
  return true;
}

}  // namespace

CountedString<255> EnvironmentValue(std::string_view name) {
  const Services& services = CurrentServices();
  for (std::size_t i = 0; i < services.EnvironmentEntryCount(); ++i) {
    const std::string_view entry = services.EnvironmentEntry(i);
    if (NamesVariable(entry, name)) return CountedString<255>(entry.substr(name.size() + 1));
  }
  return {};
}

}  // namespace platform
