#include <array>
#include <cstdint>

#include "console_alphabet/console_alphabet.h"
#include "platform/environment.h"
#include "platform/services.h"

namespace {

struct CodePageLetter {
  std::uint16_t codePage;
  std::uint8_t letter;
};

// Both Kamenický code page numbers in use name the same alphabet; a console of ASCII alone
// selects the ASCII alphabet, and one of UTF-8 selects UTF-8 text.
constexpr std::array<CodePageLetter, 7> kCodePageLetters{{
    {437, '4'},
    {852, 'L'},
    {892, 'K'},
    {895, 'K'},
    {1250, 'W'},
    {platform::kAsciiCodePage, 'A'},
    {platform::kUtf8CodePage, 'U'},
}};

std::uint8_t CodePageLetterOf(std::uint16_t codePage) {
  for (const CodePageLetter& entry : kCodePageLetters) {
    if (entry.codePage == codePage) return entry.letter;
  }
  return 0;
}

}  // namespace

std::uint8_t DetectAlphabetLetter() {
  std::uint8_t letter = CodePageLetterOf(platform::CurrentServices().ActiveCodePage());
  // The variable overrides the code page whatever its first byte is, even one naming no alphabet.
  const auto value = platform::EnvironmentValue("Alphabet");
  if (!value.Empty()) letter = UpperCaseChar(value[0]);
  return letter;
}
