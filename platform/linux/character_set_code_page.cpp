/*
 * Turns a character set's name into a code page number by searching a small table in order,
 * ignoring ASCII case.
 */
#include "platform/linux/character_set_code_page.h"

#include <algorithm>
#include <array>

#include "platform/services.h"

namespace platform {

namespace {

struct CharacterSetName {
  // Only the name asked for is folded, so an entry with a lower-case letter would never match.
  std::string_view name;  // upper case
  std::uint16_t codePage;
};

constexpr std::array<CharacterSetName, 10> kCharacterSets{{
    {"IBM437", 437},
    {"CP437", 437},
    {"IBM852", 852},
    {"CP852", 852},
    {"CP895", 895},
    {"KEYBCS2", 895},
    {"KAMENICKY", 895},
    {"CP1250", 1250},
    {"WINDOWS-1250", 1250},
    {"UTF-8", kUtf8CodePage},
}};

char UpperCaseAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view text, std::string_view upperCase) {
  // Ranges of different lengths are unequal, so "CP125" does not match "CP1250".
  return std::ranges::equal(text, upperCase, [](char a, char b) { return UpperCaseAscii(a) == b; });
}

}  // namespace

std::uint16_t CodePageOfCharacterSet(std::string_view characterSet) {
  for (const CharacterSetName& entry : kCharacterSets) {
    if (SameIgnoringCase(characterSet, entry.name)) return entry.codePage;
  }
  return 0;
}

}  // namespace platform
