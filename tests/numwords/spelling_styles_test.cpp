// The modern, money and joined spellings, against tables written from the rules of today's
// spelling: the issue's examples and every group form and gender case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numwords/number_to_words.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "tests/support/czech_text.h"

namespace {

constexpr SpellingStyle kModern = {.modern = true};
constexpr SpellingStyle kMoney = {.money = true};
constexpr SpellingStyle kJoined = {.joined = true};
constexpr SpellingStyle kModernJoined = {.modern = true, .joined = true};
constexpr SpellingStyle kMoneyJoined = {.money = true, .joined = true};

std::string Spelled(Real value, SpellingStyle style) {
  const CountedString<255> words = SpellNumber(value, style);
  return std::string(words.Bytes().begin(), words.Bytes().end());
}

Real Whole(WideInt n) {
  return RealFromInteger(n);
}

// The nearest value of the type to mantissa * 10^scale, as the programs read it.
Real Decimal(std::int64_t mantissa, int scale) {
  const Real magnitude =
      *RealFromDecimal(static_cast<WideUnsigned>(mantissa < 0 ? -mantissa : mantissa), scale);
  return mantissa < 0 ? -magnitude : magnitude;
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
          {"1234.56", Decimal(123456, -2), "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"},
          {"1", Whole(1), "jedna koruna"},
          {"2", Whole(2), "dvě koruny"},
          {"21", Whole(21), "dvacet jedna koruna"},
          {"1002", Whole(1002), "tisíc dvě koruny"},
          {"0.01", Decimal(1, -2), "jeden haléř"},
          {"0.02", Decimal(2, -2), "dva haléře"},
          {"0.21", Decimal(21, -2), "dvacet jeden haléř"},
          {"0.5", Decimal(5, -1), "padesát haléřů"},
          {"0", Whole(0), "nula korun"},
          {"0.004", Decimal(4, -3), "nula korun"},
          {"0.005", Decimal(5, -3), "jeden haléř"},
          {"-5.25", Decimal(-525, -2), "mínus pět korun dvacet pět haléřů"},
          {"1001000", Whole(1001000), "milion jeden tisíc korun"},
          {"21000000000", Whole(21000000000), "dvacet jedna miliarda korun"},
      },
      kMoney);
}

TEST(JoinedSpellingTest, SpellsTheIssuesExamples) {
  ExpectSpelled(
      {{"1234.56", Decimal(123456, -2), "tisícdvěstětřicetčtyři koruny padesátšest haléřů"},
       {"1001000", Whole(1001000), "milionjedentisíc korun"}},
      kMoneyJoined);
  ExpectSpelled({{"1234", Whole(1234), "jedentisícdvěstětřicetčtyři"}}, kJoined);
  ExpectSpelled({{"1234", Whole(1234), "tisícdvěstětřicetčtyři"}}, kModernJoined);
}

}  // namespace
