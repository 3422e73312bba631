#pragma once

#include <cstdint>

#include "base/counted_string.h"
#include "console_alphabet/tables.h"

// The console alphabet: chosen once at start-up from the active code page and the environment
// variable Alphabet, it turns Kamenický texts into what the console displays.

// The code page number of the Kamenický texts themselves. UTF-8 text (selected by the letter "U")
// has the code page of UTF-8, platform::kUtf8CodePage.
inline constexpr std::uint16_t kKamenickyCodePage = 895;

// A conversion of a Kamenický text into an output alphabet; the result has the argument's length.
using OutputTextFunction = CountedString<255> (*)(const CountedString<255>& text);

// The selected alphabet, written only by StartConsoleAlphabet and SelectAlphabet.
extern OutputTextFunction OutputText;   // null until start-up
extern CountedString<15> AlphabetName;  // a Kamenický text; empty until an alphabet is selected
extern std::uint8_t AlphabetLetter;     // the detected letter, 0 when there was none
extern std::uint16_t AlphabetCodePage;  // code page of the selection, 0 for ASCII or none

// True when the selection is UTF-8 text: OutputText then leaves the Kamenický bytes as they are,
// and the console writes each of them as the UTF-8 of its letter.
bool Utf8TextSelected();

// Puts the state back to how it is before start-up, sets OutputText to Cp437Text and selects the
// alphabet. Runs once at the head of main, after the console has started.
void StartConsoleAlphabet();

// Detects the letter and, when it names one of the five alphabets, selects that alphabet. Any
// other letter is recorded in AlphabetLetter and leaves the previous selection in force.
void SelectAlphabet();

// The selection letter: from the active code page, overridden by the upper-cased first byte of a
// non-empty Alphabet variable; 0 when neither gives one.
std::uint8_t DetectAlphabetLetter();

constexpr std::uint8_t UpperCaseChar(std::uint8_t c) {
  return UpperCaseTable[c];
}

// The conversions of the five alphabets: "A" ASCII, "4" CP 437, "K" Kamenický (the text as it is,
// and so for "U", UTF-8 text), "L" Latin 2 and "W" Windows CZ. Each returns a converted copy; the
// in-place twins rewrite the text they are given.
CountedString<255> AsciiText(const CountedString<255>& text);
CountedString<255> Cp437Text(const CountedString<255>& text);
CountedString<255> KamenickyText(const CountedString<255>& text);
CountedString<255> Latin2Text(const CountedString<255>& text);
CountedString<255> WindowsCzText(const CountedString<255>& text);

void AsciiInPlace(CountedString<255>& text);
void Cp437InPlace(CountedString<255>& text);
void Latin2InPlace(CountedString<255>& text);
void WindowsCzInPlace(CountedString<255>& text);
