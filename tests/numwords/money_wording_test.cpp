// The wording options of an amount against tables written from the rules: the euro, neuter, and
// the cent, masculine, over every count below a thousand and every group word; the crowns' full
// name; the fraction; the capital letter.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "request/number_to_words.h"
#include "tests/support/czech_text.h"
#include "tests/support/exact_real.h"
#include "tests/support/text_of.h"

namespace {

// clang-format off
// The euro after 0 to 99: the last numeral agrees with the neuter noun (jedno euro, dvě eura),
// and the noun takes the form the count asks for.
constexpr std::array<const char*, 100> kEurosBelowHundred = {
    "nula eur", "jedno euro", "dvě eura", "tři eura", "čtyři eura",
    "pět eur", "šest eur", "sedm eur", "osm eur", "devět eur",
    "deset eur", "jedenáct eur", "dvanáct eur", "třináct eur", "čtrnáct eur",
    "patnáct eur", "šestnáct eur", "sedmnáct eur", "osmnáct eur", "devatenáct eur",
    "dvacet eur", "dvacet jedno euro", "dvacet dvě eura", "dvacet tři eura", "dvacet čtyři eura",
    "dvacet pět eur", "dvacet šest eur", "dvacet sedm eur", "dvacet osm eur", "dvacet devět eur",
    "třicet eur", "třicet jedno euro", "třicet dvě eura", "třicet tři eura", "třicet čtyři eura",
    "třicet pět eur", "třicet šest eur", "třicet sedm eur", "třicet osm eur", "třicet devět eur",
    "čtyřicet eur", "čtyřicet jedno euro", "čtyřicet dvě eura", "čtyřicet tři eura", "čtyřicet čtyři eura",
    "čtyřicet pět eur", "čtyřicet šest eur", "čtyřicet sedm eur", "čtyřicet osm eur", "čtyřicet devět eur",
    "padesát eur", "padesát jedno euro", "padesát dvě eura", "padesát tři eura", "padesát čtyři eura",
    "padesát pět eur", "padesát šest eur", "padesát sedm eur", "padesát osm eur", "padesát devět eur",
    "šedesát eur", "šedesát jedno euro", "šedesát dvě eura", "šedesát tři eura", "šedesát čtyři eura",
    "šedesát pět eur", "šedesát šest eur", "šedesát sedm eur", "šedesát osm eur", "šedesát devět eur",
    "sedmdesát eur", "sedmdesát jedno euro", "sedmdesát dvě eura", "sedmdesát tři eura", "sedmdesát čtyři eura",
    "sedmdesát pět eur", "sedmdesát šest eur", "sedmdesát sedm eur", "sedmdesát osm eur", "sedmdesát devět eur",
    "osmdesát eur", "osmdesát jedno euro", "osmdesát dvě eura", "osmdesát tři eura", "osmdesát čtyři eura",
    "osmdesát pět eur", "osmdesát šest eur", "osmdesát sedm eur", "osmdesát osm eur", "osmdesát devět eur",
    "devadesát eur", "devadesát jedno euro", "devadesát dvě eura", "devadesát tři eura", "devadesát čtyři eura",
    "devadesát pět eur", "devadesát šest eur", "devadesát sedm eur", "devadesát osm eur", "devadesát devět eur",
};

constexpr std::array<const char*, 10> kHundreds = {
    "", "sto", "dvě stě", "tři sta", "čtyři sta",
    "pět set", "šest set", "sedm set", "osm set", "devět set",
};
// clang-format on

constexpr SpellingStyle kEuro = {.spelling = Spelling::kToday,
                                 .money = MoneyWording{.currency = Currency::kEur}};

std::string Spelled(Real value, const SpellingStyle& style) {
  return TextOf(SpellNumber(value, style));
}

// The words of n euros, 0 to 999: the hundreds stand before the tens and units, and a whole
// number of hundreds takes "eur".
std::string Euros(std::size_t n) {
  if (n < 100) return kEurosBelowHundred[n];
  if (n % 100 == 0) return std::string(kHundreds[n / 100]) + " eur";
  return std::string(kHundreds[n / 100]) + " " + kEurosBelowHundred[n % 100];
}

TEST(EuroWordsTest, SaysEveryCountBelowAThousandWithItsNoun) {
  for (std::size_t n = 0; n < 1000; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Spelled(RealFromInteger(static_cast<WideInt>(n)), kEuro), KamenickyBytes(Euros(n)));
  }
}

TEST(EuroWordsTest, TakesTheFormOfTheGroupWordAfterIt) {
  const struct {
    long long euros;
    const char* words;
  } cases[] = {
      {1000, "tisíc eur"},
      {1001, "tisíc jedno euro"},
      {2000, "dva tisíce eur"},
      {5000, "pět tisíc eur"},
      {21000, "dvacet jeden tisíc eur"},
      {22000, "dvacet dva tisíce eur"},
      {1000000, "milion eur"},
      {2000000, "dva miliony eur"},
      {5000000, "pět milionů eur"},
      {1000000000, "miliarda eur"},
      {2000000000, "dvě miliardy eur"},
      {5000000000, "pět miliard eur"},
      {21000000000, "dvacet jedna miliarda eur"},
      {1001000, "milion jeden tisíc eur"},
      {1000000021, "miliarda dvacet jedno euro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Spelled(RealFromInteger(c.euros), kEuro), KamenickyBytes(c.words));
  }
}

TEST(EuroWordsTest, SaysTheCentsAsAMasculineNoun) {
  const struct {
    long long cents;
    const char* words;
  } cases[] = {
      {1, "jeden cent"},        {2, "dva centy"},       {4, "čtyři centy"},
      {5, "pět centů"},         {11, "jedenáct centů"}, {21, "dvacet jeden cent"},
      {22, "dvacet dva centy"}, {100, "jedno euro"},    {121, "jedno euro dvacet jeden cent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Spelled(DecimalReal(c.cents, -2), kEuro), KamenickyBytes(c.words));
  }
}

// The examples of every option for 1234.56, and the cases around them.
TEST(MoneyWordingTest, SaysEachOptionAsTheTableHasIt) {
  const SpellingStyle today{.spelling = Spelling::kToday};
  const auto With = [&](MoneyWording wording, bool capital = false, bool joined = false) {
    SpellingStyle style = today;
    style.money = wording;
    style.capital = capital;
    style.joined = joined;
    return style;
  };
  const struct {
    const char* name;
    Real value;
    SpellingStyle style;
    const char* words;
  } cases[] = {
      {"full name", DecimalReal(123456, -2), With({.fullName = true}),
       "tisíc dvě stě třicet čtyři koruny české padesát šest haléřů"},
      {"full name of one", DecimalReal(1, 0), With({.fullName = true}), "jedna koruna česká"},
      {"full name after a group word", DecimalReal(5000, 0), With({.fullName = true}),
       "pět tisíc korun českých"},
      {"fraction", DecimalReal(123456, -2), With({.fraction = true}),
       "tisíc dvě stě třicet čtyři koruny 56/100"},
      {"fraction of whole crowns", DecimalReal(5, 0), With({.fraction = true}), "pět korun 00/100"},
      {"fraction below a crown", DecimalReal(56, -2), With({.fraction = true}),
       "nula korun 56/100"},
      {"fraction of 0", DecimalReal(0, 0), With({.fraction = true}), "nula korun 00/100"},
      {"fraction joined", DecimalReal(123456, -2), With({.fraction = true}, false, true),
       "tisícdvěstětřicetčtyři koruny 56/100"},
      {"capital", DecimalReal(123456, -2), With({}, true),
       "Tisíc dvě stě třicet čtyři koruny padesát šest haléřů"},
      {"capital of a negative amount", DecimalReal(-5, 0), With({}, true), "Minus pět korun"},
      {"capital of čtyři", DecimalReal(4, 0), With({}, true), "Čtyři koruny"},
      {"capital of šest", DecimalReal(6, -2), With({}, true), "Šest haléřů"},
      {"capital of 0", DecimalReal(0, 0), With({}, true), "Nula korun"},
      {"Sorry! stays", DecimalReal(1, 12), With({}, true), "Sorry!"},
      {"euro", DecimalReal(123456, -2), With({.currency = Currency::kEur}),
       "tisíc dvě stě třicet čtyři eura padesát šest centů"},
      {"euro without a full name", DecimalReal(1, 0),
       With({.currency = Currency::kEur, .fullName = true}), "jedno euro"},
      {"euro fraction", DecimalReal(2105, -2), With({.currency = Currency::kEur, .fraction = true}),
       "dvacet jedno euro 05/100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Spelled(c.value, c.style), KamenickyBytes(c.words));
  }
}

TEST(MoneyWordingTest, TheCapitalLetterGoesWithEveryStyle) {
  EXPECT_EQ(Spelled(RealFromInteger(1234), {.capital = true}),
            KamenickyBytes("Jeden tisíc dvěstě třicet čtyři"));
  EXPECT_EQ(Spelled(RealFromInteger(-3), {.spelling = Spelling::kToday, .capital = true}),
            KamenickyBytes("Minus tři"));
  EXPECT_EQ(Spelled(RealFromInteger(-3), {.capital = true}), KamenickyBytes("Mínus tři"));
}

}  // namespace
