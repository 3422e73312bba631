// Every number from 0 to 999 in both spellings, against lists written out by hand: a misspelt
// word anywhere in a group (šestnáct, osmdesát) shows here.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "real/real_arithmetic.h"
#include "request/number_to_words.h"
#include "tests/support/czech_text.h"
#include "tests/support/text_of.h"

namespace {

// The words of 0 to 99 after the hundreds, the same in both spellings; entry 0 is none.
// clang-format off
constexpr std::array<const char*, 100> kBelowHundred = {
    "", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět",
    "deset", "jedenáct", "dvanáct", "třináct", "čtrnáct",
    "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct",
    "dvacet", "dvacet jedna", "dvacet dva", "dvacet tři", "dvacet čtyři",
    "dvacet pět", "dvacet šest", "dvacet sedm", "dvacet osm", "dvacet devět",
    "třicet", "třicet jedna", "třicet dva", "třicet tři", "třicet čtyři",
    "třicet pět", "třicet šest", "třicet sedm", "třicet osm", "třicet devět",
    "čtyřicet", "čtyřicet jedna", "čtyřicet dva", "čtyřicet tři", "čtyřicet čtyři",
    "čtyřicet pět", "čtyřicet šest", "čtyřicet sedm", "čtyřicet osm", "čtyřicet devět",
    "padesát", "padesát jedna", "padesát dva", "padesát tři", "padesát čtyři",
    "padesát pět", "padesát šest", "padesát sedm", "padesát osm", "padesát devět",
    "šedesát", "šedesát jedna", "šedesát dva", "šedesát tři", "šedesát čtyři",
    "šedesát pět", "šedesát šest", "šedesát sedm", "šedesát osm", "šedesát devět",
    "sedmdesát", "sedmdesát jedna", "sedmdesát dva", "sedmdesát tři", "sedmdesát čtyři",
    "sedmdesát pět", "sedmdesát šest", "sedmdesát sedm", "sedmdesát osm", "sedmdesát devět",
    "osmdesát", "osmdesát jedna", "osmdesát dva", "osmdesát tři", "osmdesát čtyři",
    "osmdesát pět", "osmdesát šest", "osmdesát sedm", "osmdesát osm", "osmdesát devět",
    "devadesát", "devadesát jedna", "devadesát dva", "devadesát tři", "devadesát čtyři",
    "devadesát pět", "devadesát šest", "devadesát sedm", "devadesát osm", "devadesát devět",
};

// The hundreds, 1 to 9: one word in the DOS spelling, apart today.
constexpr std::array<const char*, 10> kDosHundreds = {
    "", "jedno sto", "dvěstě", "třista", "čtyřista",
    "pětset", "šestset", "sedmset", "osmset", "devětset",
};
constexpr std::array<const char*, 10> kModernHundreds = {
    "", "sto", "dvě stě", "tři sta", "čtyři sta",
    "pět set", "šest set", "sedm set", "osm set", "devět set",
};
// clang-format on

std::string Expected(std::size_t n, const std::array<const char*, 10>& hundreds) {
  if (n == 0) return "nula";
  std::string words = hundreds[n / 100];
  if (!words.empty() && n % 100 != 0) words += ' ';
  return words + kBelowHundred[n % 100];
}

std::string WithoutBlanks(std::string words) {
  std::erase(words, ' ');
  return words;
}

TEST(GroupWordsTest, SpellsEveryNumberBelowAThousandInTheDosSpelling) {
  for (std::size_t n = 0; n < 1000; ++n) {
    SCOPED_TRACE(n);
    const Real value = RealFromInteger(static_cast<WideInt>(n));
    const std::string words = KamenickyBytes(Expected(n, kDosHundreds));
    EXPECT_EQ(TextOf(NumberToWords(value)), words);
    EXPECT_EQ(TextOf(SpellNumber(value, {})), words);
    EXPECT_EQ(TextOf(SpellNumber(value, {.joined = true})), WithoutBlanks(words));
  }
}

TEST(GroupWordsTest, SpellsEveryNumberBelowAThousandInTodaysSpelling) {
  for (std::size_t n = 0; n < 1000; ++n) {
    SCOPED_TRACE(n);
    const Real value = RealFromInteger(static_cast<WideInt>(n));
    const std::string words = KamenickyBytes(Expected(n, kModernHundreds));
    EXPECT_EQ(TextOf(SpellNumber(value, {.spelling = Spelling::kToday})), words);
    EXPECT_EQ(TextOf(SpellNumber(value, {.spelling = Spelling::kToday, .joined = true})),
              WithoutBlanks(words));
  }
}

}  // namespace
