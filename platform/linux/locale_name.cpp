/*
 * Tells a character set from the text of a locale's name, first by the two fixed names, then by
 * the codeset after the dot.
 */
#include "platform/linux/locale_name.h"

#include <cctype>
#include <cstddef>

namespace platform {

namespace {

bool NamesUtf8Codeset(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = locale.substr(dot + 1);
  // Without an "@", find gives npos and the whole codeset stays.
  codeset = codeset.substr(0, codeset.find('@'));
  constexpr std::string_view kUtf8 = "utf8";
  std::size_t matched = 0;
  for (const char c : codeset) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) continue;
    // The size test comes first, so "utf80" fails on its fifth character without reading past
    // kUtf8.
    if (matched == kUtf8.size() || std::tolower(static_cast<unsigned char>(c)) != kUtf8[matched]) {
      return false;
    }
    ++matched;
  }
  // A codeset that ends early, such as "utf", has matched too few characters.
  return matched == kUtf8.size();
}

}  // namespace

std::optional<std::string_view> CharacterSetNamedBy(std::string_view locale) {
  if (locale == "C" || locale == "POSIX") return kAsciiCharacterSet;
  if (NamesUtf8Codeset(locale)) return kUtf8CharacterSet;
  return std::nullopt;
}

}  // namespace platform
