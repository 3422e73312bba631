#include "cashsplit/breakdown.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cashsplit/denominations.h"
#include "real/real.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "real/wide_integer.h"

namespace {

// The breakdown taken one piece at a time, exactly as the list is defined: one comparison per
// pass, and the end as soon as less than the smallest denomination is left. It needs one pass per
// piece, so it serves only for amounts whose 5000 Kč count is modest.
struct LiteralBreakdown {
  Real amount;
  std::array<long, kDenominationCount> counts{};
};

LiteralBreakdown BreakDownLiterally(Real amount) {
  LiteralBreakdown result{amount};
  int k = 0;
  do {
    if (Denominations[k] > result.amount) {
      ++k;
    } else {
      ++result.counts[k];
      result.amount = result.amount - Denominations[k];
    }
  } while (!(result.amount < Denominations[kDenominationCount - 1]));
  return result;
}

void RunBreakDown(Real amount) {
  Amount = amount;
  PieceCounts = {};
  BreakDown();
}

std::string Describe(Real amount) {
  const CountedString<> decimal = FixedDecimalText(amount, 6);
  std::string text = "amount ";
  text.append(decimal.Bytes().begin(), decimal.Bytes().end());
  text += ", bytes";
  for (std::uint8_t byte : amount.ToBytes()) {
    text += ' ';
    text += std::to_string(byte);
  }
  return text;
}

// Compares BreakDown with the literal breakdown on one amount: every count and the amount left,
// bit for bit.
::testing::AssertionResult SameAsLiteral(Real amount) {
  const LiteralBreakdown expected = BreakDownLiterally(amount);
  RunBreakDown(amount);
  if (Amount != expected.amount) {
    return ::testing::AssertionFailure() << Describe(amount) << ": left " << Describe(Amount)
                                         << ", literally " << Describe(expected.amount);
  }
  for (int k = 0; k < kDenominationCount; ++k) {
    if (PieceCounts[k] != expected.counts[k]) {
      return ::testing::AssertionFailure()
             << Describe(amount) << ": entry " << k + 1 << " has "
             << static_cast<long>(PieceCounts[k]) << " pieces, literally " << expected.counts[k];
    }
  }
  return ::testing::AssertionSuccess();
}

// An amount typed with two decimals, as the program takes it: the nearest value plus the bias.
Real TypedAmount(std::int64_t cents) {
  const Real typed =
      RealFromDecimal(static_cast<WideUnsigned>(cents < 0 ? -cents : cents), -2).value();
  return (cents < 0 ? -typed : typed) + AmountBias;
}

TEST(Denominations, AreTheNearestValuesOfTheirNumbers) {
  struct Case {
    const char* name;
    Real value;
    Real::Bytes bytes;
  };
  const Case cases[] = {
      {"5000", Denominations[0], {0x8D, 0x00, 0x00, 0x00, 0x40, 0x1C}},
      {"0.5", Denominations[14], {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"0.2, slightly above", Denominations[15], {0x7E, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {"0.1, slightly above", Denominations[16], {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {"bias, slightly below 0.0001", AmountBias, {0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}},
      {"threshold, slightly above 0.01", RemainderThreshold, {0x7A, 0x71, 0x3D, 0x0A, 0xD7, 0x23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.ToBytes(), c.bytes);
  }
}

TEST(Denominations, RunFromTheLargestDownWithFiftyAndTwentyTwice) {
  const int whole[] = {5000, 2000, 1000, 500, 200, 100, 50, 20, 50, 20, 10, 5, 2, 1};
  for (int k = 0; k < 14; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(Denominations[k], RealFromInteger(whole[k]));
  }
}

TEST(BreakDown, AmountsBelowTheSmallestPieceTakeNothing) {
  const Real amounts[] = {Real(), TypedAmount(5), TypedAmount(-700), TypedAmount(9),
                          -RealFromInteger(WideInt{1} << 100)};
  for (Real amount : amounts) {
    SCOPED_TRACE(Describe(amount));
    RunBreakDown(amount);
    EXPECT_EQ(Amount, amount);
    for (WideInt count : PieceCounts) EXPECT_EQ(static_cast<long>(count), 0);
  }
}

TEST(BreakDown, EqualsTheLiteralBreakdownForEveryCentUpToTenThousand) {
  for (std::int64_t cents = 0; cents <= 1'000'000; ++cents)
    ASSERT_TRUE(SameAsLiteral(TypedAmount(cents)));
}

TEST(BreakDown, EqualsTheLiteralBreakdownForEveryCentAroundTwoToThe27) {
  const std::int64_t centre = std::int64_t{100} << 27;
  for (std::int64_t cents = centre - 300; cents <= centre + 300; ++cents) {
    ASSERT_TRUE(SameAsLiteral(TypedAmount(cents)));
  }
}

TEST(BreakDown, EqualsTheLiteralBreakdownJustBelowTheSixteenBitCount) {
  const std::int64_t limit = std::int64_t{163'840'000} * 100;
  for (std::int64_t cents = limit - 100; cents < limit; ++cents) {
    ASSERT_TRUE(SameAsLiteral(TypedAmount(cents)));
  }
}

TEST(BreakDown, EqualsTheLiteralBreakdownForRandomTypedAmounts) {
  std::mt19937_64 random(20240527);
  std::uniform_int_distribution<std::int64_t> cents(0, std::int64_t{163'840'000} * 100 - 1);
  for (int n = 0; n < 400; ++n) ASSERT_TRUE(SameAsLiteral(TypedAmount(cents(random))));
}

// Any value of the type below 163,840,000, not only typed ones: random significands over the whole
// range of exponents, negative ones included.
TEST(BreakDown, EqualsTheLiteralBreakdownForRandomValuesOfTheType) {
  std::mt19937_64 random(4711);
  std::uniform_int_distribution<std::uint64_t> fraction(0, Real::kFractionMask);
  std::uniform_int_distribution<int> exponent(1, 129 + 27);
  std::bernoulli_distribution negative(0.05);
  const Real limit = RealFromInteger(163'840'000);
  int tried = 0;
  while (tried < 3000) {
    const Real amount = Real::FromFields(
        negative(random), static_cast<std::uint8_t>(exponent(random)), fraction(random));
    if (amount >= limit) continue;
    ASSERT_TRUE(SameAsLiteral(amount));
    ++tried;
  }
}

// Above the literal breakdown's reach: the 5000 Kč count is the whole part of the amount divided
// by 5000 in exact arithmetic, and the rest is the literal breakdown of the exact remainder.
TEST(BreakDown, CountsEveryWhole5000OfLargeAmountsExactly) {
  std::mt19937_64 random(1989);
  std::uniform_int_distribution<std::uint64_t> fraction(0, Real::kFractionMask);
  std::uniform_int_distribution<int> exponent(129 + 27, 255);
  std::vector<Real> amounts = {RealFromInteger(163'840'000), RealFromInteger(WideInt{1} << 43),
                               RealFromInteger(WideInt{1} << 53),
                               Real::FromFields(false, 255, Real::kFractionMask)};
  for (int n = 0; n < 3000; ++n) {
    amounts.push_back(
        Real::FromFields(false, static_cast<std::uint8_t>(exponent(random)), fraction(random)));
  }
  for (Real amount : amounts) {
    SCOPED_TRACE(Describe(amount));
    RunBreakDown(amount);
    const WideInt pieces = PieceCounts[0];
    // amount - pieces * 5000, exactly, in units of the amount's last place or of one crown.
    const Real::Parts parts = amount.Decompose();
    const int unitShift = parts.exponent < 0 ? -parts.exponent : 0;
    const WideUnsigned amountUnits = WideUnsigned{parts.significand}
                                     << (parts.exponent < 0 ? 0 : parts.exponent);
    const WideUnsigned pieceUnits = WideUnsigned{5000} << unitShift;
    const WideUnsigned taken = static_cast<WideUnsigned>(pieces) * pieceUnits;
    ASSERT_GT(pieces, 0);
    ASSERT_LE(taken, amountUnits);
    const WideUnsigned left = amountUnits - taken;
    ASSERT_LT(left, pieceUnits);
    const Real remainder = RoundToReal(false, left, parts.exponent < 0 ? parts.exponent : 0).value;

    const LiteralBreakdown rest = BreakDownLiterally(remainder);
    EXPECT_EQ(rest.counts[0], 0);
    for (int k = 1; k < kDenominationCount; ++k) {
      EXPECT_EQ(static_cast<long>(PieceCounts[k]), rest.counts[k]) << "entry " << k + 1;
    }
    EXPECT_EQ(Amount, rest.amount);
  }
}

TEST(BreakDown, CountsOfLargeAmountsMatchHandWorkedValues) {
  struct Case {
    const char* text;
    WideUnsigned mantissa;
    int scale;
    const char* pieces;
  };
  const Case cases[] = {
      {"163840000", 163'840'000, 0, "32768"},
      {"999999999999", 999'999'999'999, 0, "199999999"},
      {"1e20", 1, 20, "19999999999989723"},
      {"1e38", 1, 38, "19999999999998363722012298646104781"},
      {"1.7e38", 17, 37, "34000000000000313177519121149065376"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RunBreakDown(RealFromDecimal(c.mantissa, c.scale).value() + AmountBias);
    std::string digits;
    for (WideUnsigned n = static_cast<WideUnsigned>(PieceCounts[0]); n != 0; n /= 10) {
      digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    }
    EXPECT_EQ(digits, c.pieces);
  }
}

}  // namespace
