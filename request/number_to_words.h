#pragma once

#include <optional>
#include <string_view>

#include "base/counted_string.h"
#include "core/czech_words.h"
#include "core/number_words.h"
#include "real/real.h"

// The words of a value from the spelling's limit on, as the DOS programs said them.
inline constexpr std::string_view kSorry = "Sorry!";

// Set in about one run in seven: a remainder from 1100 to 1999 after the millions is then said as
// eleven to nineteen hundreds (dvanáctset) instead of one thousand and hundreds. Only the plain
// words of NumberToWords(value) read it.
extern bool HundredsStyle;

// The whole part of `value` in Czech words, a Kamenický text of at most 98 bytes: "mínus " before
// a negative value, "nula" when the whole part is 0, and "Sorry!" for a magnitude of 10^9 or
// more. Follows HundredsStyle.
CountedString<255> NumberToWords(Real value);

// How SpellNumber writes a number: the spelling, the numerals' words apart or joined, and for an
// amount of money its currency. The default gives the words of NumberToWords without the
// hundreds style.
struct SpellingStyle {
  Spelling spelling = Spelling::kDos;
  bool joined = false;
  bool capital = false;  // the first letter upper case; "Sorry!" stays as it is
  // An amount: the value rounded to whole hundredths, half away from zero, and worded so
  // ("nula korun" for 0).
  std::optional<MoneyWording> money = std::nullopt;
  // The words in Kamenický, which the console turns into its alphabet, or in UTF-8, as a
  // spreadsheet file takes them.
  WordEncoding encoding = WordEncoding::kKamenicky;
  // 1100 to 1999 below the millions said as hundreds (dvanáctset), in the DOS spelling of a
  // number only.
  bool hundreds = false;
};

// `value` in Czech words in `style`, a Kamenický text of at most 163 bytes or UTF-8 within
// kWordsRoom. A magnitude below 1 is "nula" without a sign, and so is an
// amount that rounds to 0; "Sorry!" from the spelling's limit on.
CountedString<255> SpellNumber(Real value, const SpellingStyle& style);
