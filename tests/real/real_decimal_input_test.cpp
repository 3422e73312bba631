#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/wide_integer.h"
#include "real/real.h"
#include "real/real_decimal.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"

namespace {

constexpr WideUnsigned kTwoTo39 = WideUnsigned{1} << 39;
constexpr WideUnsigned kTwoTo40 = WideUnsigned{1} << 40;
constexpr WideUnsigned kTwoTo127 = WideUnsigned{1} << 127;

// The largest magnitude (2^40 - 1) * 2^87 = 2^127 - 2^87, and the point halfway from it to 2^127.
constexpr WideUnsigned kLargest = kTwoTo127 - (WideUnsigned{1} << 87);
constexpr WideUnsigned kAboveLargestHalfway = kTwoTo127 - (WideUnsigned{1} << 86);

// A mantissa too long for an integer literal.
constexpr WideUnsigned Digits(std::string_view digits) {
  WideUnsigned value = 0;
  for (char digit : digits) value = value * 10 + static_cast<unsigned>(digit - '0');
  return value;
}

// The input as mantissa "e" scale, for failure messages.
std::string InputText(WideUnsigned mantissa, int scale) {
  return ExactWhole(mantissa).get_str() + "e" + std::to_string(scale);
}

// 0.1 = 1.6 * 2^-4, so the exponent byte is -4 + 129 = 125 = 0x7D. 1.6 is 1.1001 1001 1001...
// in binary; its 39 fraction bits are 0.6 * 2^39 = 329853488332.8, and the part dropped, 0.8, is
// more than half, so they round up to 329853488333 = 0x4C_CCCC_CCCD.
static_assert(RealFromDecimal(1, -1)->ToBytes() == Real::Bytes{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C});
static_assert(RealFromDecimal(1, 38).has_value());
static_assert(!RealFromDecimal(1, 39).has_value());

mpq_class ExactDecimal(WideUnsigned mantissa, int scale) {
  return ExactWhole(mantissa) * ExactPowerOfTen(scale);
}

// Checks that `result` is mantissa * 10^scale rounded once to nearest with halfway cases away
// from zero, 0 below the smallest magnitude, nothing beyond the range.
testing::AssertionResult IsRoundedToNearest(WideUnsigned mantissa, int scale,
                                            const std::optional<Real>& result) {
  const std::optional<Real> expected = RoundedToReal(ExactDecimal(mantissa, scale));
  if (result == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "gave " << (result ? HexBytes(*result) : "nothing")
                                     << ", not " << (expected ? HexBytes(*expected) : "nothing");
}

TEST(RealFromDecimalTest, StoredValuesLieOnTheirKnownSideOfTheDecimal) {
  struct Case {
    WideUnsigned mantissa;
    int scale;
    std::strong_ordering storedVersusDecimal;
  };
  const Case cases[] = {
      {2, -1, std::strong_ordering::greater},      {1, -1, std::strong_ordering::greater},
      {1, -2, std::strong_ordering::greater},      {1, -4, std::strong_ordering::less},
      {123456, -2, std::strong_ordering::greater}, {9995, -3, std::strong_ordering::less},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InputText(c.mantissa, c.scale));
    const std::optional<Real> stored = RealFromDecimal(c.mantissa, c.scale);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(IsRoundedToNearest(c.mantissa, c.scale, stored));
    EXPECT_EQ(cmp(ExactValue(*stored), ExactDecimal(c.mantissa, c.scale)) <=> 0,
              c.storedVersusDecimal);
  }
}

TEST(RealFromDecimalTest, ExactValues) {
  struct Case {
    WideUnsigned mantissa;
    int scale;
    Real expected;
  };
  const Case cases[] = {
      {0, 0, Real()},
      {0, -74, Real()},
      {0, 38, Real()},
      {5, -1, RealFromParts(false, 1, -1)},
      {625, -4, RealFromParts(false, 1, -4)},
      {3 * WholePowerOfTen(21), -21, RealFromParts(false, 3, 0)},
      {999999999999, 0, RealFromParts(false, 999999999999, 0)},
      {kTwoTo40 - 1, 0, RealFromParts(false, kTwoTo40 - 1, 0)},
      {kTwoTo40 * 5, 0, RealFromParts(false, 5, 40)},
      {kTwoTo127 >> 1, 0, RealFromParts(false, 1, 126)},
      {kLargest, 0, RealFromParts(false, kTwoTo40 - 1, 87)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InputText(c.mantissa, c.scale));
    EXPECT_EQ(RealFromDecimal(c.mantissa, c.scale), c.expected);
  }
}

TEST(RealFromDecimalTest, WholeNumbersBelow2To40AreExactAtAnyScale) {
  std::vector<WideUnsigned> wholes;
  for (int bits = 0; bits <= 40; ++bits) {
    wholes.push_back(kTwoTo40 >> (40 - bits));
    wholes.push_back((kTwoTo40 >> (40 - bits)) - 1);
    if (bits < 40) wholes.push_back((kTwoTo40 >> (40 - bits)) + 1);
  }
  for (int digits = 1; digits <= 12; ++digits) wholes.push_back(WholePowerOfTen(digits) - 1);
  for (WideUnsigned whole : wholes) {
    if (whole == 0) continue;
    SCOPED_TRACE(InputText(whole, 0));
    const Real expected = RealFromParts(false, whole, 0);
    EXPECT_EQ(RealFromDecimal(whole, 0), expected);
    // Trailing decimal zeros: the same number as a quotient of two large integers.
    EXPECT_EQ(RealFromDecimal(whole * WholePowerOfTen(26), -26), expected);
  }
}

TEST(RealFromDecimalTest, ScaleLimits) {
  struct Case {
    WideUnsigned mantissa;
    int scale;
    bool accepted;
  };
  const Case cases[] = {
      {WholePowerOfTen(38), -74, true},
      {WholePowerOfTen(38), -75, false},
      {0, -75, false},
      {1, 38, true},
      {1, 39, false},
      {0, 39, false},
      {1, -74, true},  // accepted, and below the smallest magnitude
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InputText(c.mantissa, c.scale));
    const std::optional<Real> result = RealFromDecimal(c.mantissa, c.scale);
    EXPECT_EQ(result.has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(IsRoundedToNearest(c.mantissa, c.scale, result));
    }
  }
}

TEST(RealFromDecimalTest, TopOfTheRange) {
  const Real largest = RealFromParts(false, kTwoTo40 - 1, 87);
  struct Case {
    WideUnsigned mantissa;
    int scale;
    std::optional<Real> expected;
  };
  const Case cases[] = {
      {17014118346031, 25, largest},
      {kLargest, 0, largest},
      {kAboveLargestHalfway - 1, 0, largest},
      {kAboveLargestHalfway, 0, std::nullopt},
      {kAboveLargestHalfway + 1, 0, std::nullopt},
      {kTwoTo127, 0, std::nullopt},
      {17014118347, 28, std::nullopt},
      {~WideUnsigned{0}, 38, std::nullopt},  // the widest numerator there is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InputText(c.mantissa, c.scale));
    EXPECT_EQ(RealFromDecimal(c.mantissa, c.scale), c.expected);
  }
}

TEST(RealFromDecimalTest, BelowTheSmallestMagnitudeGivesZero) {
  const Real smallest = RealFromParts(false, 1, -128);
  struct Case {
    WideUnsigned mantissa;
    int scale;
    Real expected;
  };
  const Case cases[] = {
      {1, -39, Real()},
      {29, -40, Real()},  // 2.9e-39 < 2^-128 = 2.93873587705...e-39
      {1, -74, Real()},
      {Digits("29387358770557187699218413430556"), -70, smallest},
      {293873587706106, -53, RealFromParts(false, kTwoTo39 + 1, -167)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InputText(c.mantissa, c.scale));
    const std::optional<Real> result = RealFromDecimal(c.mantissa, c.scale);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(IsRoundedToNearest(c.mantissa, c.scale, result));
  }
}

// A decimal input spelling `value` exactly, with as many trailing zeros as a mantissa up to the
// largest magnitude and a scale down to -74 allow, so that one unit of the mantissa more or less
// is as close to the value as any input can come.
struct DecimalInput {
  WideUnsigned mantissa;
  int scale;
};

DecimalInput ExactInput(WideUnsigned odd, int binaryExponent) {
  DecimalInput input{odd, 0};
  if (binaryExponent >= 0) {
    input.mantissa <<= binaryExponent;
  } else {
    for (int i = 0; i < -binaryExponent; ++i) input.mantissa *= 5;
    input.scale = binaryExponent;
  }
  while (input.mantissa <= kLargest / 10 && input.scale > kLowestDecimalScale) {
    input.mantissa *= 10;
    --input.scale;
  }
  return input;
}

TEST(RealFromDecimalTest, HalfwayBetweenNeighboursGoesAwayFromZero) {
  const std::uint64_t significands[] = {
      std::uint64_t{1} << 39, (std::uint64_t{1} << 39) + 1, 0xCCCCCCCCCD,
      0xA3D70A3D71,           (std::uint64_t{1} << 40) - 2, (std::uint64_t{1} << 40) - 1,
  };
  // From -36 on, the exact midpoint still fits in a mantissa; at 86 the upper neighbour is 2^126.
  const int exponents[] = {-36, -35, -20, -1, 0, 1, 30, 86};
  for (int exponent : exponents) {
    for (std::uint64_t significand : significands) {
      SCOPED_TRACE(testing::Message()
                   << std::hex << significand << " * 2^" << std::dec << exponent);
      const Real lower = RealFromParts(false, significand, exponent);
      const Real upper = RealFromParts(false, WideUnsigned{significand} + 1, exponent);
      const DecimalInput midpoint = ExactInput(2 * WideUnsigned{significand} + 1, exponent - 1);
      ASSERT_LE(midpoint.mantissa, kLargest);
      EXPECT_EQ(RealFromDecimal(midpoint.mantissa, midpoint.scale), upper);
      EXPECT_EQ(RealFromDecimal(midpoint.mantissa - 1, midpoint.scale), lower);
      EXPECT_EQ(RealFromDecimal(midpoint.mantissa + 1, midpoint.scale), upper);
    }
  }
}

}  // namespace
