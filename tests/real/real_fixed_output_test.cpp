#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/counted_string.h"
#include "base/wide_integer.h"
#include "real/real.h"
#include "real/real_decimal.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"
#include "tests/support/text_of.h"

namespace {

const Real kSmallest = RealFromParts(false, 1, -128);
const Real kLargest = RealFromParts(false, (WideUnsigned{1} << 40) - 1, 87);
// The nearest values to 0.1 (above it), 1234.56 (above it) and 9.995 (9.99499999999534...,
// below it).
const Real kNearestTenth = Real::FromBytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C});
const Real kNearest1234_56 = Real::FromBytes({0x8B, 0x1F, 0x85, 0xEB, 0x51, 0x1A});
const Real kNearest9_995 = Real::FromBytes({0x84, 0xB8, 0x1E, 0x85, 0xEB, 0x1F});

std::string Zeros(int count) {
  return std::string(static_cast<std::size_t>(count), '0');
}

TEST(FixedDecimalTextTest, Cases) {
  struct Case {
    Real x;
    int decimals;
    std::string expected;
  };
  const Case cases[] = {
      {Real(), 2, "0.00"},
      {Real(), 0, "0"},
      {RealFromParts(false, 1, 0), 5, "1.00000"},
      {kNearestTenth, 2, "0.10"},
      {kNearest1234_56, 2, "1234.56"},
      {kNearest9_995, 2, "9.99"},
      {-kNearestTenth, 0, "-0"},
      {RealFromParts(true, 1, -10), 2, "-0.00"},
      // Halves, exact in binary, go away from zero.
      {RealFromParts(false, 1, -3), 2, "0.13"},
      {RealFromParts(true, 1, -3), 2, "-0.13"},
      {RealFromParts(false, 3, -3), 2, "0.38"},
      {RealFromParts(false, 5, -1), 0, "3"},
      {RealFromParts(true, 5, -1), 0, "-3"},
      {RealFromParts(false, 1, -1), 0, "1"},
      {RealFromParts(false, 24691357803, -1), 2, "12345678902.00"},  // 12345678901.5
      // Below a half, and the first digit kept above the leading one.
      {RealFromParts(false, 5, -10), 2, "0.00"},   // 0.0048828125
      {RealFromParts(false, 3, -9), 2, "0.01"},    // 0.005859375
      {RealFromParts(false, 511, -9), 2, "1.00"},  // 0.998046875
      // Carries through nines.
      {RealFromParts(false, 40958, -12), 3, "10.000"},                // 9.99951171875
      {RealFromParts(false, 199999999999, -1), 0, "100000000000"},    // 99999999999.5
      {RealFromParts(true, 199999999999, -1), 1, "-100000000000.0"},  // the 11th digit is the units
      // At most 11 significant digits, the rest written as 0.
      {RealFromParts(false, 493827156051, -2), 2, "123456789010.00"},  // 123456789012.75
      {RealFromParts(false, 49382715605, -2), 1, "12345678901.0"},     // 12345678901.25
      {RealFromParts(false, 1, 100), 2, "1267650600200000000000000000000.00"},
      {RealFromParts(false, 1, -20), 20, "0.00000095367431641000"},  // 2^-20
      // The ends of the range.
      {kSmallest, 2, "0.00"},
      {-kSmallest, 2, "-0.00"},
      {kSmallest, kMaximumDecimals, "0." + Zeros(38) + "29387358771" + Zeros(15)},
      {kLargest, 2, "17014118346" + Zeros(28) + ".00"},
      {-kLargest, 0, "-17014118346" + Zeros(28)},
      {kLargest, kMaximumDecimals, "17014118346" + Zeros(28) + "." + Zeros(kMaximumDecimals)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << HexBytes(c.x) << " with " << c.decimals << " decimals");
    EXPECT_EQ(TextOf(FixedDecimalText(c.x, c.decimals)), c.expected);
  }
}

// The number the text shows, as digits and the place of the last one: the decimals asked for, or
// the 11th significant digit where that is coarser.
TEST(FixedDecimalDigitsTest, GiveTheSignTheDigitsAndThePlaceOfTheLastOne) {
  struct Case {
    const char* shown;
    Real x;
    int decimals;
    bool negative;
    std::uint64_t digits;
    int scale;
  };
  const Case cases[] = {
      {"0.00", Real(), 2, false, 0, -2},
      {"-0.00", RealFromParts(true, 1, -10), 2, true, 0, -2},
      {"-0.00 at the smallest magnitude", -kSmallest, 2, true, 0, -2},
      {"1234.56", kNearest1234_56, 2, false, 123456, -2},
      {"-0.13", RealFromParts(true, 1, -3), 2, true, 13, -2},
      {"100000000000, a carry to 12 digits", RealFromParts(false, 199999999999, -1), 0, false,
       100000000000, 0},
      {"123456789010.00", RealFromParts(false, 493827156051, -2), 2, false, 12345678901, 1},
      {"17014118346 and 28 zeros", kLargest, 2, false, 17014118346, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const FixedDecimal shown = FixedDecimalDigits(c.x, c.decimals);
    EXPECT_EQ(shown.negative, c.negative);
    EXPECT_EQ(shown.digits, c.digits);
    EXPECT_EQ(shown.scale, c.scale);
  }
}

}  // namespace
