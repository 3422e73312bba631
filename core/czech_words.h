#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The grammar of Czech numerals, word by word, in UTF-8: every word the speller says comes from
// here, and the speller's tables are built from it while compiling.
//
// A number is said in groups of three digits, from the left: every group but the last is a
// count followed by its group word (miliarda, milion, tisíc), and a count of 0 is not said. A
// group is its hundreds, then its tens and units. The last word of a count agrees with the noun
// after it: one and two take the noun's gender (jeden tisíc, jedna miliarda, jedno sto; dva
// tisíce, dvě miliardy, dvě stě). The group words are tisíc (10^3), milion (10^6), miliarda
// (10^9), bilion (10^12) and biliarda (10^15); milion and bilion are masculine, miliarda and
// biliarda feminine. The noun's form follows from the count (CountForm). An amount
// of money is a number of units and a number of hundredths, each followed by its noun.

enum class Gender : std::uint8_t { kMasculine, kFeminine, kNeuter };

// A noun's form after a count: after one (but not eleven); after two, three or four (but not 12
// to 14); and after every other count, 0 included.
enum class CountForm : std::uint8_t { kOne, kFew, kMany };

constexpr CountForm FormAfter(std::uint64_t count) {
  const std::uint64_t lastTwo = count % 100;
  if (lastTwo >= 10 && lastTwo < 20) return CountForm::kMany;
  const std::uint64_t last = count % 10;
  if (last == 1) return CountForm::kOne;
  if (last >= 2 && last <= 4) return CountForm::kFew;
  return CountForm::kMany;
}

struct Noun {
  std::string_view one;
  std::string_view few;
  std::string_view many;
  Gender gender;

  constexpr std::string_view After(std::uint64_t count) const {
    const CountForm form = FormAfter(count);
    return form == CountForm::kOne ? one : form == CountForm::kFew ? few : many;
  }
};

inline constexpr std::array<std::string_view, 20> kUnitWords = {
    "nula",    "jedna",   "dva",      "tři",      "čtyři",    "pět",       "šest",
    "sedm",    "osm",     "devět",    "deset",    "jedenáct", "dvanáct",   "třináct",
    "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct",  "devatenáct"};

// Indexed by the tens digit; 10 to 19 are units.
inline constexpr std::array<std::string_view, 10> kTensWords = {
    "",        "deset",   "dvacet",    "třicet",   "čtyřicet",
    "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"};

// One and two before a noun of each gender; said alone they are jedna and dva.
struct AgreeingUnit {
  std::string_view alone;
  std::array<std::string_view, 3> before;  // indexed by Gender
};
inline constexpr AgreeingUnit kOne = {"jedna", {"jeden", "jedna", "jedno"}};
inline constexpr AgreeingUnit kTwo = {"dva", {"dva", "dvě", "dvě"}};

// Sto is neuter, and has a form of its own after two: jedno sto, dvě stě, tři sta, pět set.
inline constexpr Gender kHundredGender = Gender::kNeuter;
constexpr std::string_view HundredWord(std::uint32_t hundreds) {
  return hundreds == 1 ? "sto" : hundreds == 2 ? "stě" : hundreds <= 4 ? "sta" : "set";
}

inline constexpr Noun kThousand = {"tisíc", "tisíce", "tisíc", Gender::kMasculine};

// Where the spellings differ.
struct SpellingRules {
  bool oneHundredCounted;  // jedno sto, else sto
  bool hundredsJoined;     // dvěstě, třista, pětset, else dvě stě
  bool leadingOneLeftOut;  // tisíc, milion, miliarda where a number starts, else jeden tisíc
  bool hundredsStyle;      // may say 1100 to 1999 below the millions as hundreds (see below)
  Noun million;
  Noun billion;            // 10^9; unused where the limit is 10^9, and so are the two below
  Noun trillion;           // 10^12
  Noun quadrillion;        // 10^15
  std::string_view minus;  // before a negative number, as a word of its own
  std::uint64_t limit;     // the first magnitude the spelling has no words for
};

// The spelling of the DOS programs, today's, and today's with the one written out (jeden tisíc,
// jeden milion tři sta tisíc, dva tisíce jedno sto šedesát osm), as the handbook writes it.
enum class Spelling : std::uint8_t { kDos, kToday, kTodayWithOne };
inline constexpr Noun kTodaysMillion = {"milion", "miliony", "milionů", Gender::kMasculine};
inline constexpr Noun kTodaysBillion = {"miliarda", "miliardy", "miliard", Gender::kFeminine};
inline constexpr Noun kTodaysTrillion = {"bilion", "biliony", "bilionů", Gender::kMasculine};
inline constexpr Noun kTodaysQuadrillion = {"biliarda", "biliardy", "biliard", Gender::kFeminine};
inline constexpr std::array<SpellingRules, 3> kSpellings = {{
    {.oneHundredCounted = true,
     .hundredsJoined = true,
     .leadingOneLeftOut = false,
     .hundredsStyle = true,
     .million = {"milión", "milióny", "miliónů", Gender::kMasculine},
     .billion = {},
     .trillion = {},
     .quadrillion = {},
     .minus = "mínus",
     .limit = 1'000'000'000},
    {.oneHundredCounted = false,
     .hundredsJoined = false,
     .leadingOneLeftOut = true,
     .hundredsStyle = false,
     .million = kTodaysMillion,
     .billion = kTodaysBillion,
     .trillion = kTodaysTrillion,
     .quadrillion = kTodaysQuadrillion,
     .minus = "minus",  // Czech; "mínus" is the Slovak spelling
     .limit = 1'000'000'000'000'000'000},
    {.oneHundredCounted = true,
     .hundredsJoined = false,
     .leadingOneLeftOut = false,
     .hundredsStyle = false,
     .million = kTodaysMillion,
     .billion = kTodaysBillion,
     .trillion = kTodaysTrillion,
     .quadrillion = kTodaysQuadrillion,
     .minus = "minus",
     .limit = 1'000'000'000'000'000'000},
}};

// A currency: its unit and its hundredth. The noun agrees with the last numeral before it, as
// the handbook gives first (dvacet jedna koruna, dvacet jedno euro); after a group word it takes
// the form of a count of 0 (tisíc korun, milion eur).
struct CurrencyNouns {
  Noun unit;
  Noun hundredth;
};
enum class Currency : std::uint8_t { kCzk, kEur };
// The nouns of each currency, and the crowns' full name, as contracts write it.
inline constexpr std::array<CurrencyNouns, 3> kCurrencies = {{
    {{"koruna", "koruny", "korun", Gender::kFeminine},
     {"haléř", "haléře", "haléřů", Gender::kMasculine}},
    {{"koruna česká", "koruny české", "korun českých", Gender::kFeminine},
     {"haléř", "haléře", "haléřů", Gender::kMasculine}},
    {{"euro", "eura", "eur", Gender::kNeuter}, {"cent", "centy", "centů", Gender::kMasculine}},
}};
inline constexpr std::size_t kCzkFullName = 1;

// Which nouns an amount takes: the crowns' full name has no effect on the euro.
constexpr std::size_t CurrencyNounsOf(Currency currency, bool fullName) {
  if (currency == Currency::kEur) return 2;
  return fullName ? kCzkFullName : 0;
}
inline constexpr std::uint64_t kHundredthsPerUnit = 100;

// In the DOS hundreds style, a number whose part below the millions lies from 1100 to 1999 says
// that part as eleven to nineteen hundreds: dvanáctset třicet čtyři.
inline constexpr std::uint32_t kFirstSaidAsHundreds = 1100;
inline constexpr std::uint32_t kPastSaidAsHundreds = 2000;

inline constexpr std::string_view kZero = "nula";
