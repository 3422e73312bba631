#include <array>
#include <cstdint>
#include <string_view>

#include "console_alphabet/console_alphabet.h"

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
constexpr std::array<Alphabet, 5> kAlphabets{{
    {'4', Cp437Text, "CP 437", 437},
    {'A', AsciiText, "ASCII", 0},
    {'K', KamenickyText, kKamenickyName, 895},
    {'L', Latin2Text, "Latin 2", 852},
    {'W', WindowsCzText, "Windows CZ", 1250},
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

void StartConsoleAlphabet() {
  AlphabetName.Clear();
  AlphabetLetter = 0;
  AlphabetCodePage = 0;
  OutputText = Cp437Text;
  SelectAlphabet();
}
