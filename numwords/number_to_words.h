#pragma once

#include <array>

#include "base/counted_string.h"
#include "real/real.h"

// A word of the number tables, a Kamenický text; the longest, devatenáct, has 10 bytes.
using NumberWord = CountedString<10>;

// The words in Kamenický bytes: á A0, č 87, ě 88, í A1, ř A9, š A8. Where a hex digit follows an
// escape the literal is split, so that the digit stays a letter; the pieces stay on one line.
// clang-format off

// The words for 0 to 19.
inline constexpr std::array<NumberWord, 20> UnitWords = {
    NumberWord("nula"),
    NumberWord("jedna"),
    NumberWord("dva"),
    NumberWord("t\xA9i"),                  // tři
    NumberWord("\x87ty\xA9i"),             // čtyři
    NumberWord("p\x88t"),                  // pět
    NumberWord("\xA8" "est"),              // šest
    NumberWord("sedm"),
    NumberWord("osm"),
    NumberWord("dev\x88t"),                // devět
    NumberWord("deset"),
    NumberWord("jeden\xA0" "ct"),          // jedenáct
    NumberWord("dvan\xA0" "ct"),           // dvanáct
    NumberWord("t\xA9in\xA0" "ct"),        // třináct
    NumberWord("\x87trn\xA0" "ct"),        // čtrnáct
    NumberWord("patn\xA0" "ct"),           // patnáct
    NumberWord("\xA8" "estn\xA0" "ct"),    // šestnáct
    NumberWord("sedmn\xA0" "ct"),          // sedmnáct
    NumberWord("osmn\xA0" "ct"),           // osmnáct
    NumberWord("devaten\xA0" "ct"),        // devatenáct
};

// The words for the tens, indexed by the tens digit 1 to 9. Entry 0 is empty and entry 1 is never
// read: ten to nineteen come from UnitWords.
inline constexpr std::array<NumberWord, 10> TensWords = {
    NumberWord(),
    NumberWord("deset"),
    NumberWord("dvacet"),
    NumberWord("t\xA9icet"),               // třicet
    NumberWord("\x87ty\xA9icet"),          // čtyřicet
    NumberWord("pades\xA0t"),              // padesát
    NumberWord("\xA8" "edes\xA0t"),        // šedesát
    NumberWord("sedmdes\xA0t"),            // sedmdesát
    NumberWord("osmdes\xA0t"),             // osmdesát
    NumberWord("devades\xA0t"),            // devadesát
};

// clang-format on

// Set in about one run in seven: a remainder from 1100 to 1999 after the millions is then said as
// eleven to nineteen hundreds (dvanáctset) instead of one thousand and hundreds.
extern bool HundredsStyle;

// The whole part of `value` in Czech words, a Kamenický text of at most 98 bytes: "mínus " before
// a negative value, "nula" when the whole part is 0, and "Sorry!" for a magnitude of 10^9 or more.
CountedString<255> NumberToWords(Real value);

// The same words put together one word at a time: slower, and the reference that the
// precomputed pieces NumberToWords copies are checked against.
CountedString<255> NumberToWordsWordByWord(Real value);
