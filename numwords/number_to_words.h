#pragma once

#include "base/counted_string.h"
#include "real/real.h"

// Set in about one run in seven: a remainder from 1100 to 1999 after the millions is then said as
// eleven to nineteen hundreds (dvanáctset) instead of one thousand and hundreds. Only the plain
// words of NumberToWords(value) read it.
extern bool HundredsStyle;

// The whole part of `value` in Czech words, a Kamenický text of at most 98 bytes: "mínus " before
// a negative value, "nula" when the whole part is 0, and "Sorry!" for a magnitude of 10^9 or more.
// Follows HundredsStyle.
CountedString<255> NumberToWords(Real value);

// How SpellNumber writes a number. The default, every field false, gives the words of
// NumberToWords without the hundreds style.
struct SpellingStyle {
  // Today's spelling: hundreds as separate words (dvě stě, tři sta, pět set), "sto" without
  // "jedno", "milion" without the accent, a count of exactly one left out before the group word
  // that starts the number (tisíc, milion, miliarda), miliardy up to 999 999 999 999 and "Sorry!"
  // from 10^12.
  bool modern = false;
  // An amount in crowns: the value rounded to whole haléře, half away from zero, written as
  // koruny and haléře in the modern spelling ("nula korun" for 0); "Sorry!" from 10^12 crowns.
  bool money = false;
  // The words of each numeral without blanks between them (jedentisícdvěstě); "mínus", the
  // money nouns and "Sorry!" stay words of their own.
  bool joined = false;
};

// `value` in Czech words in `style`, a Kamenický text of at most 163 bytes; never the hundreds
// style. A magnitude below 1 is "nula" without a sign, and so is an amount that rounds to 0.
CountedString<255> SpellNumber(Real value, SpellingStyle style);
