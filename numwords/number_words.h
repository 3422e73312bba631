#pragma once

#include <array>
#include <string_view>

// The words numbers are spelled with, in Kamenický bytes: á A0, č 87, é 82, ě 88, í A1, ó A2,
// ř A9, š A8, ů 96. Where a hex digit follows an escape the literal is split, so that the digit
// stays a letter; the pieces stay on one line.
// clang-format off

// The words for 0 to 19.
inline constexpr std::array<std::string_view, 20> UnitWords = {
    "nula",
    "jedna",
    "dva",
    "t\xA9i",                  // tři
    "\x87ty\xA9i",             // čtyři
    "p\x88t",                  // pět
    "\xA8" "est",              // šest
    "sedm",
    "osm",
    "dev\x88t",                // devět
    "deset",
    "jeden\xA0" "ct",          // jedenáct
    "dvan\xA0" "ct",           // dvanáct
    "t\xA9in\xA0" "ct",        // třináct
    "\x87trn\xA0" "ct",        // čtrnáct
    "patn\xA0" "ct",           // patnáct
    "\xA8" "estn\xA0" "ct",    // šestnáct
    "sedmn\xA0" "ct",          // sedmnáct
    "osmn\xA0" "ct",           // osmnáct
    "devaten\xA0" "ct",        // devatenáct
};

// The words for the tens, indexed by the tens digit 2 to 9; ten to nineteen come from UnitWords.
inline constexpr std::array<std::string_view, 10> TensWords = {
    "",
    "",
    "dvacet",
    "t\xA9icet",               // třicet
    "\x87ty\xA9icet",          // čtyřicet
    "pades\xA0t",              // padesát
    "\xA8" "edes\xA0t",        // šedesát
    "sedmdes\xA0t",            // sedmdesát
    "osmdes\xA0t",             // osmdesát
    "devades\xA0t",            // devadesát
};

// The endings a count's last word takes before a noun: jedna becomes jeden before a masculine
// noun, and dva becomes dvě before a feminine one and before the hundreds (dvě stě).
inline constexpr std::string_view kJedenEnding = "en";
inline constexpr std::string_view kDveEnding = "\x88";  // ě

// The words for hundreds: sto after one (jedno in the DOS spelling), stě after dvě, sta after
// tři and čtyři, set after every other count.
inline constexpr std::string_view kJedno = "jedno";
inline constexpr std::string_view kHundredOne = "sto";
inline constexpr std::string_view kHundredsTwo = "st\x88";  // stě
inline constexpr std::string_view kHundredsFew = "sta";
inline constexpr std::string_view kHundredsMany = "set";

// A noun that follows a count, in the form after a count ending in 1 (not 11), in 2, 3 or 4 (not
// 12 to 14), and after every other count.
struct NounForms {
  std::string_view one;
  std::string_view few;
  std::string_view many;
  bool feminine;  // jedna and dvě before it, else jeden and dva
};

inline constexpr NounForms kThousandForms = {"tis\xA1" "c", "tis\xA1" "ce", "tis\xA1" "c", false};
inline constexpr NounForms kDosMillionForms = {"mili\xA2n", "mili\xA2ny", "mili\xA2n\x96", false};
inline constexpr NounForms kMillionForms = {"milion", "miliony", "milion\x96", false};
inline constexpr NounForms kBillionForms = {"miliarda", "miliardy", "miliard", true};
inline constexpr NounForms kCrownForms = {"koruna", "koruny", "korun", true};
inline constexpr NounForms kHalerForms = {"hal\x82\xA9", "hal\x82\xA9" "e", "hal\x82\xA9\x96", false};

inline constexpr std::string_view kMinus = "m\xA1nus ";  // mínus
inline constexpr std::string_view kSorry = "Sorry!";

// clang-format on
