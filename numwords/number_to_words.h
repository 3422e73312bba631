#pragma once

#include <optional>

#include "base/counted_string.h"
#include "core/czech_words.h"
#include "core/exact_decimal.h"
#include "core/number_words.h"
#include "real/real.h"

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
};

// `value` in Czech words in `style`, a Kamenický text of at most 163 bytes or UTF-8 within
// kWordsRoom; never the hundreds style. A magnitude below 1 is "nula" without a sign, and so is an
// amount that rounds to 0; "Sorry!" from the spelling's limit on.
CountedString<255> SpellNumber(Real value, const SpellingStyle& style);

// An exact value in words in `style`, as today's modes say it: its whole part, or for an amount
// its hundredths rounded half away from zero from the digits as typed (1.005 is one crown and one
// haléř); "Sorry!" from the spelling's limit on.
CountedString<255> SpellExactNumber(const ExactDecimal& value, const SpellingStyle& style);

// The words of a number too large to hold, as of one past every limit: "Sorry!".
CountedString<255> WordsPastTheLimit();
