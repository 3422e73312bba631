#include "request/number_to_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "real/real_arithmetic.h"
#include "tests/support/czech_text.h"
#include "tests/support/kept_value.h"
#include "tests/support/text_of.h"

namespace {

std::string Words(Real value, bool hundredsStyle) {
  HundredsStyle = hundredsStyle;
  return TextOf(NumberToWords(value));
}

Real Whole(WideInt n) {
  return RealFromInteger(n);
}

// numerator / denominator, rounded once into the type.
Real Ratio(WideInt numerator, WideInt denominator) {
  return RealFromInteger(numerator) / RealFromInteger(denominator);
}

// The largest value below 10^9: one step down in the last bit of its significand, which is not
// a power of two, so the step keeps the exponent.
Real JustBelowBillion() {
  const Real billion = RealFromInteger(1000000000);
  return Real::FromFields(false, billion.Exponent(), billion.Fraction() - 1);
}

struct SpelledCase {
  const char* label;
  Real value;
  const char* words;
  const char* withHundredsStyle = nullptr;  // when the hundreds style changes the words
};

// The tests set HundredsStyle; the fixture puts it back however a test ends.
class NumberToWordsTest : public testing::Test {
 private:
  KeptValue<bool> hundredsStyle_{HundredsStyle};
};

TEST_F(NumberToWordsTest, SpellsTheWholePartWithAndWithoutHundredsStyle) {
  const std::vector<SpelledCase> cases = {
      {"0", Whole(0), "nula"},
      {"1", Whole(1), "jedna"},
      {"2", Whole(2), "dva"},
      {"5", Whole(5), "pět"},
      {"10", Whole(10), "deset"},
      {"11", Whole(11), "jedenáct"},
      {"19", Whole(19), "devatenáct"},
      {"20", Whole(20), "dvacet"},
      {"21", Whole(21), "dvacet jedna"},
      {"99", Whole(99), "devadesát devět"},
      {"100", Whole(100), "jedno sto"},
      {"101", Whole(101), "jedno sto jedna"},
      {"110", Whole(110), "jedno sto deset"},
      {"200", Whole(200), "dvěstě"},
      {"234", Whole(234), "dvěstě třicet čtyři"},
      {"300", Whole(300), "třista"},
      {"400", Whole(400), "čtyřista"},
      {"500", Whole(500), "pětset"},
      {"999", Whole(999), "devětset devadesát devět"},
      {"1000", Whole(1000), "jeden tisíc"},
      {"1001", Whole(1001), "jeden tisíc jedna"},
      {"1099", Whole(1099), "jeden tisíc devadesát devět"},
      {"1100", Whole(1100), "jeden tisíc jedno sto", "jedenáctset"},
      {"1234", Whole(1234), "jeden tisíc dvěstě třicet čtyři", "dvanáctset třicet čtyři"},
      {"1999", Whole(1999), "jeden tisíc devětset devadesát devět",
       "devatenáctset devadesát devět"},
      {"2000", Whole(2000), "dva tisíce"},
      {"2100", Whole(2100), "dva tisíce jedno sto"},
      {"5000", Whole(5000), "pět tisíc"},
      {"11000", Whole(11000), "jedenáct tisíc"},
      {"11234", Whole(11234), "jedenáct tisíc dvěstě třicet čtyři"},
      {"12000", Whole(12000), "dvanáct tisíc"},
      {"13000", Whole(13000), "třináct tisíc"},
      {"14000", Whole(14000), "čtrnáct tisíc"},
      {"21000", Whole(21000), "dvacet jeden tisíc"},
      {"22000", Whole(22000), "dvacet dva tisíce"},
      {"23000", Whole(23000), "dvacet tři tisíce"},
      {"24000", Whole(24000), "dvacet čtyři tisíce"},
      {"100000", Whole(100000), "jedno sto tisíc"},
      {"101000", Whole(101000), "jedno sto jeden tisíc"},
      {"111000", Whole(111000), "jedno sto jedenáct tisíc"},
      {"112000", Whole(112000), "jedno sto dvanáct tisíc"},
      {"200000", Whole(200000), "dvěstě tisíc"},
      {"300000", Whole(300000), "třista tisíc"},
      {"1000000", Whole(1000000), "jeden milión"},
      {"1001000", Whole(1001000), "jeden milión jeden tisíc"},
      {"1001100", Whole(1001100), "jeden milión jeden tisíc jedno sto", "jeden milión jedenáctset"},
      {"1234000", Whole(1234000), "jeden milión dvěstě třicet čtyři tisíce"},
      {"2000000", Whole(2000000), "dva milióny"},
      {"4000000", Whole(4000000), "čtyři milióny"},
      {"5000000", Whole(5000000), "pět miliónů"},
      {"11000000", Whole(11000000), "jedenáct miliónů"},
      {"12000000", Whole(12000000), "dvanáct miliónů"},
      {"13000000", Whole(13000000), "třináct miliónů"},
      {"14000000", Whole(14000000), "čtrnáct miliónů"},
      {"21000000", Whole(21000000), "dvacet jeden milión"},
      {"22000000", Whole(22000000), "dvacet dva milióny"},
      {"23000000", Whole(23000000), "dvacet tři milióny"},
      {"24000000", Whole(24000000), "dvacet čtyři milióny"},
      {"42000000", Whole(42000000), "čtyřicet dva milióny"},
      {"100000000", Whole(100000000), "jedno sto miliónů"},
      {"101000000", Whole(101000000), "jedno sto jeden milión"},
      {"211000000", Whole(211000000), "dvěstě jedenáct miliónů"},
      {"314000000", Whole(314000000), "třista čtrnáct miliónů"},
      {"3001234", Whole(3001234), "tři milióny jeden tisíc dvěstě třicet čtyři",
       "tři milióny dvanáctset třicet čtyři"},
      {"999999999", Whole(999999999),
       "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset devadesát devět"},
      {"-3", Whole(-3), "mínus tři"},
      {"-1000000", Whole(-1000000), "mínus jeden milión"},
      {"-1500", Whole(-1500), "mínus jeden tisíc pětset", "mínus patnáctset"},
      {"-174174171", Whole(-174174171),
       "mínus jedno sto sedmdesát čtyři milióny jedno sto sedmdesát čtyři tisíce jedno sto "
       "sedmdesát jedna"},
      // A fraction is ignored in every group, and a whole part of 0 is "nula" with no sign.
      {"12.5", Ratio(25, 2), "dvanáct"},
      {"21.999", Ratio(21999, 1000), "dvacet jedna"},
      {"300.5", Ratio(601, 2), "třista"},
      {"5000.25", Ratio(20001, 4), "pět tisíc"},
      {"1000000.75", Ratio(4000003, 4), "jeden milión"},
      {"1100.5", Ratio(2201, 2), "jeden tisíc jedno sto", "jedenáctset"},
      {"1999.5", Ratio(3999, 2), "jeden tisíc devětset devadesát devět",
       "devatenáctset devadesát devět"},
      {"1234567.89", Ratio(123456789, 100),
       "jeden milión dvěstě třicet čtyři tisíce pětset šedesát sedm"},
      {"-7.9", Ratio(-79, 10), "mínus sedm"},
      {"0.5", Ratio(1, 2), "nula"},
      {"-0.5", Ratio(-1, 2), "nula"},
      {"smallest magnitude", Real::FromFields(false, 1, 0), "nula"},
      {"negative smallest magnitude", Real::FromFields(true, 1, 0), "nula"},
      {"999999999.5", Ratio(1999999999, 2),
       "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset devadesát devět"},
      {"just below 10^9", JustBelowBillion(),
       "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset devadesát devět"},
      {"10^9", Whole(1000000000), "Sorry!"},
      {"-10^9", Whole(-1000000000), "Sorry!"},
      {"-999999999.5", Ratio(-1999999999, 2),
       "mínus devětset devadesát devět miliónů devětset devadesát devět tisíc devětset "
       "devadesát devět"},
      {"999999999999", Whole(999999999999), "Sorry!"},
      {"largest magnitude", Real::FromFields(false, 255, Real::kFractionMask), "Sorry!"},
      {"negative largest magnitude", Real::FromFields(true, 255, Real::kFractionMask), "Sorry!"},
  };
  for (const SpelledCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string plain = KamenickyBytes(c.words);
    const std::string styled = KamenickyBytes(c.withHundredsStyle ? c.withHundredsStyle : c.words);
    EXPECT_EQ(Words(c.value, false), plain);
    EXPECT_EQ(Words(c.value, true), styled);
  }
}

TEST_F(NumberToWordsTest, LongestResultHas98Bytes) {
  EXPECT_EQ(Words(Whole(-174174171), false).size(), 98u);
}

// Over values of every size below 10^9 with fractions and both signs: single blanks between
// words and none at either end, at most 98 bytes, the fraction ignored, and a negative value
// spelled as "mínus " and the words of its magnitude.
TEST_F(NumberToWordsTest, SweepKeepsTheShapeOfTheWords) {
  std::mt19937_64 random(20240611);
  const std::string minus = KamenickyBytes("mínus ");
  for (int i = 0; i < 100000; ++i) {
    SCOPED_TRACE(i);
    const bool hundredsStyle = (i % 2) == 1;
    const auto digitCount = 1 + static_cast<int>(random() % 9);
    std::int64_t limit = 1;
    for (int d = 0; d < digitCount; ++d) limit *= 10;
    const auto whole = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
    const auto sixteenths = static_cast<std::int64_t>(random() % 16);
    const Real value = Ratio(whole * 16 + sixteenths, 16);

    const std::string words = Words(value, hundredsStyle);
    ASSERT_FALSE(words.empty());
    EXPECT_LE(words.size(), 98u);
    EXPECT_NE(words.front(), ' ');
    EXPECT_NE(words.back(), ' ');
    EXPECT_EQ(words.find("  "), std::string::npos) << words;
    EXPECT_EQ(words, Words(Whole(whole), hundredsStyle));
    if (whole > 0) {
      EXPECT_EQ(Words(-value, hundredsStyle), minus + words);
    }
  }
}

}  // namespace
