#include "cashsplit/fields.h"

#include <gtest/gtest.h>

#include <string>

#include "base/wide_integer.h"
#include "real/real.h"
#include "real/real_decimal.h"
#include "tests/support/exact_real.h"

namespace {

std::string Text(const CountedString<255>& field) {
  return std::string(field.Bytes().begin(), field.Bytes().end());
}

TEST(FixedField, RightAlignsTwoDecimalsAndNeverCuts) {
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(FixedField(c.value, c.width, 2)), c.text);
  }
}

TEST(IntegerField, RightAlignsDigitsAndNeverCuts) {
  const WideInt largest = static_cast<WideInt>(~WideUnsigned{0} >> 1);
  struct Case {
    const char* name;
    WideInt value;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {"one", 1, 4, "   1"},
      {"zero", 0, 4, "   0"},
      {"fills the field", 9999, 4, "9999"},
      {"longer than the field", 26843, 4, "26843"},
      {"negative", -5, 4, "  -5"},
      {"negative longer than the field", -1234, 4, "-1234"},
      {"wider field", 20, 9, "       20"},
      {"largest", largest, 4, "170141183460469231731687303715884105727"},
      {"most negative", -largest - 1, 4, "-170141183460469231731687303715884105728"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(IntegerField(c.value, c.width)), c.text);
  }
}

// Rows whose fields fit keep their 21 characters, even when a value fills its field and meets the
// count; a count or a value longer than its field is set apart by one blank, and so is a value
// that fills its field after a count that outgrew its own.
TEST(RowText, LinesUpTheFieldsAndSetsApartAFieldThatOutgrowsItsWidth) {
  struct Case {
    const char* denomination;
    const char* pieces;
    const char* value;
    const char* row;
  };
  const Case cases[] = {
      {"5000.00", "1", "5000.00", "5000.00    1  5000.00"},
      {"0.50", "2", "1.00", "   0.50    2     1.00"},
      {"5000.00", "20", "100000.00", "5000.00   20100000.00"},
      {"5000.00", "9999", "49995000.00", "5000.00 9999 49995000.00"},
      {"5000.00", "999", "4995000.00", "5000.00  999 4995000.00"},
      {"5000.00", "10000", "50000000.00", "5000.00  10000 50000000.00"},
      {"1.00", "123456789", "123456789.00", "   1.00  123456789 123456789.00"},
      {"10.00", "10000", "100000.00", "  10.00  10000 100000.00"},
      {"0.10", "10000", "1000.00", "   0.10  10000  1000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Text(RowText(CountedString<255>(c.denomination), CountedString<255>(c.pieces),
                           CountedString<255>(c.value))),
              c.row);
  }
}

}  // namespace
