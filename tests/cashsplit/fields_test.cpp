#include "cashsplit/fields.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "base/wide_integer.h"
#include "cashsplit/cash_list.h"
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

// Rows whose fields fit keep their 21 characters, even when a value fills its field and meets the
// count; a count or a value longer than its field is set apart by one blank, and so is a value
// that fills its field after a count that outgrew its own.
TEST(RowText, LinesUpTheFieldsAndSetsApartAFieldThatOutgrowsItsWidth) {
  struct Case {
    std::uint64_t denomination;
    WideUnsigned pieces;
    WideUnsigned value;
    const char* row;
  };
  const Case cases[] = {
      {500000, 1, 500000, "5000.00    1  5000.00"},
      {50, 2, 100, "   0.50    2     1.00"},
      {500000, 20, 10000000, "5000.00   20100000.00"},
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

}  // namespace
