#include <array>
#include <cstdint>
#include <string_view>

#include "console_alphabet/console_alphabet.h"
#include "platform/services.h"

OutputTextFunction OutputText = nullptr;
CountedString<15> AlphabetName;
std::uint8_t AlphabetLetter = 0;
std::uint16_t AlphabetCodePage = 0;

namespace {

struct Alphabet {
  std::uint8_t letter;
  OutputTextFunction conversion;
  std::string_view name;  // Kamenický bytes
  std::uint16_t codePage;
};

// "Kamenických" in its own code page, where ý is 0x98.
constexpr std::string_view kKamenickyName =
    "Kamenick\x98"
    "ch";

// Kamenický is shown under its own code page number 895, whichever of its numbers DOS reported.
// UTF-8 text keeps the Kamenický bytes for the console to write as UTF-8.
constexpr std::array<Alphabet, 6> kAlphabets{{
    {'4', Cp437Text, "CP 437", 437},
    {'A', AsciiText, "ASCII", 0},
    {'K', KamenickyText, kKamenickyName, kKamenickyCodePage},
    {'L', Latin2Text, "Latin 2", 852},
    {'W', WindowsCzText, "Windows CZ", 1250},
    {'U', KamenickyText, "UTF-8", platform::kUtf8CodePage},
}};

}  // namespace

void SelectAlphabet() {
  AlphabetLetter = DetectAlphabetLetter();
  for (const Alphabet& alphabet : kAlphabets) {
    if (alphabet.letter != AlphabetLetter) continue;
    OutputText = alphabet.conversion;
    AlphabetName = CountedString<15>(alphabet.name);
    AlphabetCodePage = alphabet.codePage;
    return;
  }
}

bool Utf8TextSelected() {
  return AlphabetCodePage == platform::kUtf8CodePage;
}

void StartConsoleAlphabet() {
  AlphabetName.Clear();
  AlphabetLetter = 0;
  AlphabetCodePage = 0;
  OutputText = Cp437Text;
  SelectAlphabet();
}
