// The modern, money and joined spellings, against tables written from the rules of today's
// spelling: the issue's examples and every group form and gender case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "request/number_to_words.h"
#include "tests/support/czech_text.h"
#include "tests/support/exact_real.h"
#include "tests/support/kept_value.h"
#include "tests/support/text_of.h"

namespace {

constexpr SpellingStyle kModern = {.spelling = Spelling::kToday};
constexpr SpellingStyle kMoney = {.spelling = Spelling::kToday, .money = MoneyWording{}};
constexpr SpellingStyle kJoined = {.joined = true};
constexpr SpellingStyle kModernJoined = {.spelling = Spelling::kToday, .joined = true};
constexpr SpellingStyle kMoneyJoined = {
    .spelling = Spelling::kToday, .joined = true, .money = MoneyWording{}};

std::string Spelled(Real value, SpellingStyle style) {
  return TextOf(SpellNumber(value, style));
}

Real Whole(WideInt n) {
  return RealFromInteger(n);
}

struct StyleCase {
  const char* label;
  Real value;
  const char* words;
};

void ExpectSpelled(const std::vector<StyleCase>& cases, SpellingStyle style) {
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Spelled(c.value, style), KamenickyBytes(c.words));
  }
}

TEST(ModernSpellingTest, SpellsTheIssuesTable) {
  ExpectSpelled(
      {
          {"100", Whole(100), "sto"},
          {"101", Whole(101), "sto jedna"},
          {"200", Whole(200), "dvě stě"},
          {"300", Whole(300), "tři sta"},
          {"500", Whole(500), "pět set"},
          {"1000", Whole(1000), "tisíc"},
          {"1100", Whole(1100), "tisíc sto"},
          {"1234", Whole(1234), "tisíc dvě stě třicet čtyři"},
          {"2000", Whole(2000), "dva tisíce"},
          {"5000", Whole(5000), "pět tisíc"},
          {"21000", Whole(21000), "dvacet jeden tisíc"},
          {"22000", Whole(22000), "dvacet dva tisíce"},
          {"1000000", Whole(1000000), "milion"},
          {"1001000", Whole(1001000), "milion jeden tisíc"},
          {"2001000", Whole(2001000), "dva miliony jeden tisíc"},
          {"2000000", Whole(2000000), "dva miliony"},
          {"5000000", Whole(5000000), "pět milionů"},
          {"21000000", Whole(21000000), "dvacet jeden milion"},
          {"1000000000", Whole(1000000000), "miliarda"},
          {"2000000000", Whole(2000000000), "dvě miliardy"},
          {"5000000000", Whole(5000000000), "pět miliard"},
          {"21000000000", Whole(21000000000), "dvacet jedna miliarda"},
          {"22000000000", Whole(22000000000), "dvacet dvě miliardy"},
          {"1001000000", Whole(1001000000), "miliarda jeden milion"},
      },
      kModern);
}

TEST(MoneySpellingTest, SpellsTheIssuesTable) {
  ExpectSpelled(
      {
          {"1234.56", DecimalReal(123456, -2),
           "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"},
          {"1", Whole(1), "jedna koruna"},
          {"2", Whole(2), "dvě koruny"},
          {"21", Whole(21), "dvacet jedna koruna"},
          {"1002", Whole(1002), "tisíc dvě koruny"},
          {"0.01", DecimalReal(1, -2), "jeden haléř"},
          {"0.02", DecimalReal(2, -2), "dva haléře"},
          {"0.21", DecimalReal(21, -2), "dvacet jeden haléř"},
          {"0.5", DecimalReal(5, -1), "padesát haléřů"},
          {"0", Whole(0), "nula korun"},
          {"0.004", DecimalReal(4, -3), "nula korun"},
          {"0.005", DecimalReal(5, -3), "jeden haléř"},
          {"-5.25", DecimalReal(-525, -2), "minus pět korun dvacet pět haléřů"},
          {"1001000", Whole(1001000), "milion jeden tisíc korun"},
          {"21000000000", Whole(21000000000), "dvacet jedna miliarda korun"},
      },
      kMoney);
}

TEST(JoinedSpellingTest, SpellsTheIssuesExamples) {
  ExpectSpelled(
      {{"1234.56", DecimalReal(123456, -2), "tisícdvěstětřicetčtyři koruny padesátšest haléřů"},
       {"1001000", Whole(1001000), "milionjedentisíc korun"}},
      kMoneyJoined);
  ExpectSpelled({{"1234", Whole(1234), "jedentisícdvěstětřicetčtyři"}}, kJoined);
  ExpectSpelled({{"1234", Whole(1234), "tisícdvěstětřicetčtyři"}}, kModernJoined);
}

// Each group word after counts of every ending, and jedna, jeden, dva and dvě before each: a
// masculine tisíc and milion take jeden and dva, a feminine miliarda jedna and dvě, and only a
// count of one that starts the number is left out.
TEST(ModernSpellingTest, AgreesEveryGroupWordWithItsCount) {
  ExpectSpelled(
      {
          {"3000", Whole(3000), "tři tisíce"},
          {"4000", Whole(4000), "čtyři tisíce"},
          {"11000", Whole(11000), "jedenáct tisíc"},
          {"12000", Whole(12000), "dvanáct tisíc"},
          {"14000", Whole(14000), "čtrnáct tisíc"},
          {"25000", Whole(25000), "dvacet pět tisíc"},
          {"100000", Whole(100000), "sto tisíc"},
          {"101000", Whole(101000), "sto jeden tisíc"},
          {"102000", Whole(102000), "sto dva tisíce"},
          {"111000", Whole(111000), "sto jedenáct tisíc"},
          {"200000", Whole(200000), "dvě stě tisíc"},
          {"201000", Whole(201000), "dvě stě jeden tisíc"},
          {"1001001", Whole(1001001), "milion jeden tisíc jedna"},
          {"1002002", Whole(1002002), "milion dva tisíce dva"},
          {"3000000", Whole(3000000), "tři miliony"},
          {"4000000", Whole(4000000), "čtyři miliony"},
          {"11000000", Whole(11000000), "jedenáct milionů"},
          {"12000000", Whole(12000000), "dvanáct milionů"},
          {"13000000", Whole(13000000), "třináct milionů"},
          {"22000000", Whole(22000000), "dvacet dva miliony"},
          {"25000000", Whole(25000000), "dvacet pět milionů"},
          {"101000000", Whole(101000000), "sto jeden milion"},
          {"200000000", Whole(200000000), "dvě stě milionů"},
          {"2002000000", Whole(2002000000), "dvě miliardy dva miliony"},
          {"3000000000", Whole(3000000000), "tři miliardy"},
          {"4000000000", Whole(4000000000), "čtyři miliardy"},
          {"11000000000", Whole(11000000000), "jedenáct miliard"},
          {"12000000000", Whole(12000000000), "dvanáct miliard"},
          {"101000000000", Whole(101000000000), "sto jedna miliarda"},
          {"102000000000", Whole(102000000000), "sto dvě miliardy"},
          {"112000000000", Whole(112000000000), "sto dvanáct miliard"},
          {"1001001001", Whole(1001001001), "miliarda jeden milion jeden tisíc jedna"},
          {"1000000001", Whole(1000000001), "miliarda jedna"},
          {"999999999999", Whole(999999999999),
           "devět set devadesát devět miliard devět set devadesát devět milionů devět set "
           "devadesát devět tisíc devět set devadesát devět"},
      },
      kModern);
}

// The sign, the fraction and the limit of 10^12.
TEST(ModernSpellingTest, SignFractionAndLimit) {
  ExpectSpelled(
      {
          {"-1", Whole(-1), "minus jedna"},
          {"-1000", Whole(-1000), "minus tisíc"},
          {"-21000000000", Whole(-21000000000), "minus dvacet jedna miliarda"},
          {"12.5", DecimalReal(125, -1), "dvanáct"},
          {"1000.75", DecimalReal(100075, -2), "tisíc"},
          {"0.5", DecimalReal(5, -1), "nula"},
          {"-0.5", DecimalReal(-5, -1), "nula"},
          {"10^12", Whole(1000000000000), "Sorry!"},
          {"-10^12", Whole(-1000000000000), "Sorry!"},
          {"10^38", DecimalReal(1, 38), "Sorry!"},
      },
      kModern);
}

// Koruna is feminine and haléř masculine: each takes its forms after counts of every ending.
TEST(MoneySpellingTest, AgreesKorunaAndHalerWithTheirCounts) {
  ExpectSpelled(
      {
          {"3", Whole(3), "tři koruny"},
          {"4", Whole(4), "čtyři koruny"},
          {"5", Whole(5), "pět korun"},
          {"11", Whole(11), "jedenáct korun"},
          {"12", Whole(12), "dvanáct korun"},
          {"14", Whole(14), "čtrnáct korun"},
          {"22", Whole(22), "dvacet dvě koruny"},
          {"25", Whole(25), "dvacet pět korun"},
          {"101", Whole(101), "sto jedna koruna"},
          {"102", Whole(102), "sto dvě koruny"},
          {"111", Whole(111), "sto jedenáct korun"},
          {"112", Whole(112), "sto dvanáct korun"},
          {"200", Whole(200), "dvě stě korun"},
          {"1000", Whole(1000), "tisíc korun"},
          {"1001", Whole(1001), "tisíc jedna koruna"},
          {"2000", Whole(2000), "dva tisíce korun"},
          {"5000", Whole(5000), "pět tisíc korun"},
          {"21000", Whole(21000), "dvacet jeden tisíc korun"},
          {"1000000", Whole(1000000), "milion korun"},
          {"2000000", Whole(2000000), "dva miliony korun"},
          {"1000000000", Whole(1000000000), "miliarda korun"},
          {"2000000000", Whole(2000000000), "dvě miliardy korun"},
          {"0.03", DecimalReal(3, -2), "tři haléře"},
          {"0.04", DecimalReal(4, -2), "čtyři haléře"},
          {"0.05", DecimalReal(5, -2), "pět haléřů"},
          {"0.11", DecimalReal(11, -2), "jedenáct haléřů"},
          {"0.12", DecimalReal(12, -2), "dvanáct haléřů"},
          {"0.22", DecimalReal(22, -2), "dvacet dva haléře"},
          {"0.99", DecimalReal(99, -2), "devadesát devět haléřů"},
          {"1.5", DecimalReal(15, -1), "jedna koruna padesát haléřů"},
          {"2.02", DecimalReal(202, -2), "dvě koruny dva haléře"},
          {"21.21", DecimalReal(2121, -2), "dvacet jedna koruna dvacet jeden haléř"},
      },
      kMoney);
}

// Rounding to whole haléře goes half away from zero from the exact value: 0.125, 0.375, 0.625
// and 0.875 are exact in the type and lie halfway. An amount that rounds to 0 has no sign, and
// one that rounds up to a whole crown has no haléře.
TEST(MoneySpellingTest, RoundsToWholeHalersHalfAwayFromZero) {
  ExpectSpelled(
      {
          {"0.125", DecimalReal(125, -3), "třináct haléřů"},
          {"0.375", DecimalReal(375, -3), "třicet osm haléřů"},
          {"0.625", DecimalReal(625, -3), "šedesát tři haléře"},
          {"0.875", DecimalReal(875, -3), "osmdesát osm haléřů"},
          {"-0.125", DecimalReal(-125, -3), "minus třináct haléřů"},
          {"-0.004", DecimalReal(-4, -3), "nula korun"},
          {"-0.01", DecimalReal(-1, -2), "minus jeden haléř"},
          {"0.996", DecimalReal(996, -3), "jedna koruna"},
          {"1.999", DecimalReal(1999, -3), "dvě koruny"},
          {"smallest magnitude", Real::FromFields(false, 1, 0), "nula korun"},
      },
      kMoney);
}

// Up to 10^12 crowns less a haléř, as far as the type holds haléře there.
TEST(MoneySpellingTest, SpellsUpToTheLimitOfATrillionCrowns) {
  ExpectSpelled(
      {
          {"2^39 - 0.5", DecimalReal(5497558138875, -1),
           "pět set čtyřicet devět miliard sedm set padesát pět milionů osm set třináct tisíc "
           "osm set osmdesát sedm korun padesát haléřů"},
          {"999999999999", Whole(999999999999),
           "devět set devadesát devět miliard devět set devadesát devět milionů devět set "
           "devadesát devět tisíc devět set devadesát devět korun"},
          {"10^12", Whole(1000000000000), "Sorry!"},
          {"-10^12", Whole(-1000000000000), "Sorry!"},
          {"largest magnitude", Real::FromFields(false, 255, Real::kFractionMask), "Sorry!"},
      },
      kMoney);
}

// The longest text any style gives: a negative amount with miliardy, millions, thousands, crowns
// and haléře, each group of the longest words. It fits a counted string with room to spare.
TEST(MoneySpellingTest, LongestAmountHas159Bytes) {
  const std::string longest =
      "minus dvě stě sedmdesát jedna miliarda devět set sedmdesát čtyři miliony devět set "
      "sedmdesát čtyři tisíce čtyři sta sedmdesát čtyři koruny sedmdesát pět haléřů";
  const Real value = DecimalReal(-27197497447475, -2);
  EXPECT_EQ(Spelled(value, kMoney), KamenickyBytes(longest));
  EXPECT_EQ(Spelled(value, kMoney).size(), 159u);
}

TEST(JoinedSpellingTest, JoinsTheWordsOfEachNumeralOnly) {
  ExpectSpelled(
      {
          {"0", Whole(0), "nula"},
          {"100", Whole(100), "jednosto"},
          {"101", Whole(101), "jednostojedna"},
          {"1000", Whole(1000), "jedentisíc"},
          {"21000", Whole(21000), "dvacetjedentisíc"},
          {"2000000", Whole(2000000), "dvamilióny"},
          {"5000000", Whole(5000000), "pětmiliónů"},
          {"999999999", Whole(999999999),
           "devětsetdevadesátdevětmiliónůdevětsetdevadesátdevěttisícdevětsetdevadesátdevět"},
          {"-3", Whole(-3), "mínus tři"},
          {"-1234", Whole(-1234), "mínus jedentisícdvěstětřicetčtyři"},
          {"10^9", Whole(1000000000), "Sorry!"},
      },
      kJoined);
  ExpectSpelled(
      {
          {"1000", Whole(1000), "tisíc"},
          {"1100", Whole(1100), "tisícsto"},
          {"1001000", Whole(1001000), "milionjedentisíc"},
          {"2000000000", Whole(2000000000), "dvěmiliardy"},
          {"21000000000", Whole(21000000000), "dvacetjednamiliarda"},
          {"-1000", Whole(-1000), "minus tisíc"},
          {"10^12", Whole(1000000000000), "Sorry!"},
      },
      kModernJoined);
  ExpectSpelled(
      {
          {"0", Whole(0), "nula korun"},
          {"1", Whole(1), "jedna koruna"},
          {"22", Whole(22), "dvacetdvě koruny"},
          {"1000", Whole(1000), "tisíc korun"},
          {"2000", Whole(2000), "dvatisíce korun"},
          {"0.21", DecimalReal(21, -2), "dvacetjeden haléř"},
          {"-5.25", DecimalReal(-525, -2), "minus pět korun dvacetpět haléřů"},
          {"10^12", Whole(1000000000000), "Sorry!"},
      },
      kMoneyJoined);
}

// The hundreds style belongs to the plain DOS words alone: every style of SpellNumber ignores it.
class HundredsStyleSet : public ::testing::Test {
 protected:
  void SetUp() override { HundredsStyle = true; }

 private:
  KeptValue<bool> hundredsStyle_{HundredsStyle};
};

TEST_F(HundredsStyleSet, LeavesEveryStyleAlone) {
  const Real value = Whole(1234);
  EXPECT_EQ(Spelled(value, {}), KamenickyBytes("jeden tisíc dvěstě třicet čtyři"));
  EXPECT_EQ(Spelled(value, kJoined), KamenickyBytes("jedentisícdvěstětřicetčtyři"));
  EXPECT_EQ(Spelled(value, kModern), KamenickyBytes("tisíc dvě stě třicet čtyři"));
  EXPECT_EQ(Spelled(value, kMoney), KamenickyBytes("tisíc dvě stě třicet čtyři koruny"));
}

}  // namespace
