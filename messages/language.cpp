#include "messages/language.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

bool NamesCzech(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of(".@"));
  return language == "cs" || language == "cs_CZ";
}

// The value of the variable `name`, as the C library reads it: the name in its own case.
std::string_view ValueOf(const platform::Services& services, std::string_view name) {
  const std::string prefix = std::string(name) + "=";
  const std::optional<std::string_view> entry = services.FindEnvironmentEntry(
      [&prefix](std::string_view candidate) { return candidate.starts_with(prefix); });
  return entry ? entry->substr(prefix.size()) : std::string_view();
}

}  // namespace

bool CzechChosen(const platform::Services& services) {
  for (const std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view value = ValueOf(services, variable);
    if (!value.empty()) return NamesCzech(value);
  }
  return services.UserInterfaceIsCzech();
}
