#include "cashsplit/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/wide_integer.h"
#include "cash_lists/cash_list.h"
#include "real/real.h"
#include "tests/support/exact_real.h"
#include "tests/support/text_of.h"

namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
const ExactCount kLargest(std::array<std::uint64_t, 4>{kAllOnes, kAllOnes, kAllOnes, kAllOnes});

ExactCount Count(WideUnsigned n) {
  return ExactCount(n);
}

TEST(ExactDecimalText, WritesEveryDigitWithThePointBeforeTheDecimals) {
  struct Case {
    SignedCount units;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {{false, Count(0)}, 2, "0.00"},
      {{false, Count(6)}, 2, "0.06"},
      {{false, Count(50)}, 2, "0.50"},
      {{false, Count(123456)}, 2, "1234.56"},
      {{true, Count(5)}, 2, "-0.05"},
      {{true, Count(700)}, 2, "-7.00"},
      {{true, Count(0)}, 2, "-0.00"},
      {{false, Count(0)}, 0, "0"},
      {{false, Count(32768)}, 0, "32768"},
      {{false, kLargest},
       0,
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
      {{true, kLargest},
       2,
       "-1157920892373161954235709850086879078532699846656405640394575840079131296399.35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextOf(ExactDecimalText(c.units, c.decimals)), c.text);
  }
}

// A value of the real type as the lists hold it, the haléře it shows, in its field.
TEST(FixedField, OfShownHalereRightAlignsTwoDecimalsAndNeverCuts) {
  struct Case {
    const char* name;
    Real value;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {"denomination fills the field", DecimalReal(5000, 0), 7, "5000.00"},
      {"small denomination", DecimalReal(5, -1), 7, "   0.50"},
      {"0.2 held slightly above", DecimalReal(2, -1), 7, "   0.20"},
      {"0.1 held slightly above", DecimalReal(1, -1), 7, "   0.10"},
      {"zero", Real(), 7, "   0.00"},
      {"zero in the remainder field", Real(), 4, "0.00"},
      {"row value fills the field", DecimalReal(100000, 0), 9, "100000.00"},
      {"longer than the field", DecimalReal(12345, 0), 7, "12345.00"},
      {"much longer than the field", DecimalReal(50000000, 0), 9, "50000000.00"},
      {"negative", DecimalReal(-7, 0), 7, "  -7.00"},
      {"negative showing only zeros", DecimalReal(-1, -3), 4, "-0.00"},
      {"rounds up to the next cent", DecimalReal(1999, -3), 7, "   2.00"},
      {"remainder rounded", DecimalReal(99, -3), 4, "0.10"},
      {"half a cent goes away from zero", DecimalReal(125, -3), 4, "0.13"},
      {"negative half a cent goes away from zero", DecimalReal(-125, -3), 4, "-0.13"},
      {"eleven significant digits, the rest zeros", DecimalReal(1, 38), 9,
       "100000000000000000000000000000000000000.00"},
      {"the largest magnitude", Real::Largest(false), 7,
       "170141183460000000000000000000000000000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextOf(FixedField(ShownHalere(c.value), c.width)), c.text);
  }
}

TEST(IntegerField, RightAlignsDigitsAndNeverCuts) {
  struct Case {
    const char* name;
    ExactCount value;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {"one", Count(1), 4, "   1"},
      {"zero", Count(0), 4, "   0"},
      {"fills the field", Count(9999), 4, "9999"},
      {"longer than the field", Count(26843), 4, "26843"},
      {"wider field", Count(20), 9, "       20"},
      {"past 128 bits", kLargest, 4,
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextOf(IntegerField(c.value, c.width)), c.text);
  }
}

// Rows whose fields fit keep their 21 characters; a count longer than its places is set apart by
// one blank, and so is a value that fills its places or more.
TEST(RowText, LinesUpTheFieldsAndNeverLetsTwoTouch) {
  struct Case {
    std::uint64_t denomination;
    WideUnsigned pieces;
    WideUnsigned value;
    const char* row;
  };
  const Case cases[] = {
      {500000, 1, 500000, "5000.00    1  5000.00"},
      {50, 2, 100, "   0.50    2     1.00"},
      {500000, 20, 10000000, "5000.00   20 100000.00"},
      {500000, 73, 36500000, "5000.00   73 365000.00"},
      {20000, 2000, 40000000, " 200.00 2000 400000.00"},
      {500000, 19, 9500000, "5000.00   19 95000.00"},
      {500000, 9999, 4999500000, "5000.00 9999 49995000.00"},
      {500000, 999, 499500000, "5000.00  999 4995000.00"},
      {500000, 10000, 5000000000, "5000.00  10000 50000000.00"},
      {100, 123456789, 12345678900, "   1.00  123456789 123456789.00"},
      {1000, 10000, 10000000, "  10.00  10000 100000.00"},
      {10, 10000, 100000, "   0.10  10000  1000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(TextOf(RowText({c.denomination, Count(c.pieces), Count(c.value)})), c.row);
  }
}

// Counts and values of every length around the edges of their places: each row splits at its
// blanks into its three numbers, a row whose numbers fit their places (a count of at most four
// digits, a value below 100000.00) keeps its 21 characters, and a longer row has exactly one
// blank more before each number too long for its places.
TEST(RowText, SplitsIntoItsThreeNumbersAtEveryWidth) {
  std::mt19937_64 random(22);
  for (int countDigits = 1; countDigits <= 7; ++countDigits) {
    for (int valueDigits = 3; valueDigits <= 12; ++valueDigits) {
      for (int i = 0; i < 50; ++i) {
        const auto Of = [&](int digits) {
          std::uint64_t low = 1;
          for (int d = 1; d < digits; ++d) low *= 10;
          return std::uniform_int_distribution<std::uint64_t>(low, low * 10 - 1)(random);
        };
        const std::uint64_t count = Of(countDigits);
        const std::uint64_t value = Of(valueDigits);
        const std::string row = TextOf(RowText({50, Count(count), Count(value)}));
        const std::string valueText = std::to_string(value / 100) + "." +
                                      std::to_string(value % 100 / 10) + std::to_string(value % 10);
        SCOPED_TRACE(row);
        std::istringstream fields(row);
        std::vector<std::string> numbers;
        for (std::string field; fields >> field;) numbers.push_back(field);
        EXPECT_EQ(numbers, (std::vector<std::string>{"0.50", std::to_string(count), valueText}));
        const std::size_t countBlank = countDigits > 4 ? 1 : 0;
        const std::size_t valueBlank = valueText.size() >= 9 ? 1 : 0;
        const std::size_t fitted =
            8 + std::max<std::size_t>(4, countDigits) + std::max<std::size_t>(9, valueText.size());
        EXPECT_EQ(row.size(), fitted + countBlank + valueBlank);
      }
    }
  }
}

}  // namespace
