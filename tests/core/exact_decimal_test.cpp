#include "core/exact_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The value (-1)^negative * digits * 10^exponent, from a text of decimal digits.
ExactDecimal Decimal(bool negative, const std::string& digits, std::int64_t exponent) {
  std::vector<std::uint8_t> values;
  for (const char c : digits) values.push_back(static_cast<std::uint8_t>(c - '0'));
  return ExactDecimal::FromDigits(negative, values, exponent).value();
}
ExactDecimal Decimal(const std::string& digits, std::int64_t exponent) {
  return Decimal(false, digits, exponent);
}

std::string DigitsOf(const ExactDecimal& value) {
  std::string digits;
  for (const std::uint8_t d : value.Digits()) digits += static_cast<char>('0' + d);
  return digits;
}

constexpr std::uint64_t kWordsWholeLimit = 1'000'000'000'000;
constexpr std::uint64_t kWordsHundredthsLimit = 100'000'000'000'000;
constexpr std::uint64_t kCashHundredthsLimit = 100'000'000'000'000'000;
constexpr std::int64_t kLimit = ExactDecimal::kExponentLimit;

TEST(ExactDecimal, KeepsSignificantDigitsAndThePowerOfTheLast) {
  struct Case {
    bool negative;
    std::string digits;
    std::int64_t exponent;
    bool expectedNegative;
    std::string expectedDigits;
    std::int64_t expectedExponent;
  };
  const std::vector<Case> cases = {
      {false, "00120500", -4, false, "1205", -2},
      {true, "7", 0, true, "7", 0},
      {true, "000", 5, false, "", 0},  // zero never carries a sign
      {false, "", -3, false, "", 0},
      {false, "1000", std::numeric_limits<std::int64_t>::max(), false, "1", kLimit},
      {false, "1", std::numeric_limits<std::int64_t>::min(), false, "1", -kLimit},
      {false, "10", kLimit, false, "1", kLimit},
      {false, "10", kLimit - 1, false, "1", kLimit},
      {false, "10", kLimit - 2, false, "1", kLimit - 1},
      {false, "1", -kLimit - 1, false, "1", -kLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits + " at " + std::to_string(c.exponent));
    const ExactDecimal value = Decimal(c.negative, c.digits, c.exponent);
    EXPECT_EQ(value.Negative(), c.expectedNegative);
    EXPECT_EQ(DigitsOf(value), c.expectedDigits);
    EXPECT_EQ(value.Exponent(), c.expectedExponent);
  }
}

TEST(ExactDecimal, HoldsAtMost255SignificantDigits) {
  const std::string most = "1" + std::string(253, '0') + "1";
  EXPECT_EQ(DigitsOf(Decimal("000" + most + "000", 0)), most);
  std::vector<std::uint8_t> tooMany(256, 0);
  tooMany.front() = 1;
  tooMany.back() = 1;
  EXPECT_FALSE(ExactDecimal::FromDigits(false, tooMany, 0).has_value());
}

TEST(ExactDecimal, EqualValuesCompareEqualHoweverTheyWereWritten) {
  EXPECT_EQ(Decimal("1230", -1), Decimal("000123", 0));
  EXPECT_EQ(Decimal(true, "0", 4), Decimal(false, "", 0));
  EXPECT_NE(Decimal(true, "5", 0), Decimal(false, "5", 0));
  EXPECT_NE(Decimal("5", 1), Decimal("5", 0));
  EXPECT_NE(Decimal("51", 0), Decimal("52", 0));
}

struct MagnitudeCase {
  ExactDecimal value;
  std::uint64_t limit;
  std::optional<std::uint64_t> expected;
};

TEST(ExactDecimal, WholeMagnitudeIsTruncatedTowardZeroBelowTheLimit) {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  const std::vector<MagnitudeCase> cases = {
      {Decimal("99999999999999", -2), kWordsWholeLimit, 999'999'999'999},
      {Decimal("1", 12), kWordsWholeLimit, std::nullopt},
      {Decimal("1000000000000001", -3), kWordsWholeLimit, std::nullopt},
      {Decimal("999", -3), kWordsWholeLimit, 0},
      {Decimal(true, "57", -1), kWordsWholeLimit, 5},
      {Decimal("", 0), kWordsWholeLimit, 0},
      {Decimal("5", 3), kWordsWholeLimit, 5000},
      {Decimal("1", 4294967299), kWordsWholeLimit, std::nullopt},
      {Decimal("1", kLimit), kWordsWholeLimit, std::nullopt},
      {Decimal("9", -kLimit), kWordsWholeLimit, 0},
      {Decimal("5", -1), 1, 0},
      {Decimal("1", 0), 1, std::nullopt},
      {Decimal("", 0), 0, std::nullopt},
      {Decimal("18446744073709551614", 0), most, most - 1},
      {Decimal("18446744073709551615", 0), most, std::nullopt},
      {Decimal("99999999999999999999", 0), most, std::nullopt},
      {Decimal("1", 19), most, 10'000'000'000'000'000'000u},
      {Decimal("1", 20), most, std::nullopt},
  };
  for (const MagnitudeCase& c : cases) {
    SCOPED_TRACE(std::string(CanonicalText(c.value).View()) + " below " + std::to_string(c.limit));
    EXPECT_EQ(WholeMagnitudeBelow(c.value, c.limit), c.expected);
  }
}

TEST(ExactDecimal, HundredthsAreRoundedOnceFromTheDigitsTiesAwayFromZero) {
  const std::vector<MagnitudeCase> cases = {
      {Decimal("1005", -3), kWordsHundredthsLimit, 101},
      {Decimal("2675", -3), kWordsHundredthsLimit, 268},
      {Decimal("49", -4), kWordsHundredthsLimit, 0},
      {Decimal(true, "5", -3), kWordsHundredthsLimit, 1},
      {Decimal(true, "4999", -6), kWordsHundredthsLimit, 0},
      {Decimal("1234995", -5), kWordsHundredthsLimit, 1235},
      {Decimal("12344999", -6), kWordsHundredthsLimit, 1234},
      {Decimal("12", 0), kWordsHundredthsLimit, 1200},
      {Decimal("", 0), kWordsHundredthsLimit, 0},
      {Decimal("5", -kLimit), kWordsHundredthsLimit, 0},
      // The last amount that has words, and the first that has none.
      {Decimal("99999999999999", -2), kWordsHundredthsLimit, 99'999'999'999'999},
      {Decimal("999999999999994999", -6), kWordsHundredthsLimit, 99'999'999'999'999},
      {Decimal("999999999999995", -3), kWordsHundredthsLimit, std::nullopt},
      {Decimal("1", 12), kWordsHundredthsLimit, std::nullopt},
      // A cash list goes up to 10^15 crowns.
      {Decimal("99999999999999999", -2), kCashHundredthsLimit, 99'999'999'999'999'999},
      {Decimal("999999999999999995", -3), kCashHundredthsLimit, std::nullopt},
      {Decimal("1", 15), kCashHundredthsLimit, std::nullopt},
      {Decimal("1", kLimit), kCashHundredthsLimit, std::nullopt},
      {Decimal("5", -3), 1, std::nullopt},
      {Decimal("4", -3), 1, 0},
  };
  for (const MagnitudeCase& c : cases) {
    SCOPED_TRACE(std::string(CanonicalText(c.value).View()) + " below " + std::to_string(c.limit));
    EXPECT_EQ(HundredthsBelow(c.value, c.limit), c.expected);
  }
}

// The hundredths of an amount below 10^18 units, past 64 bits: the same rounding, in 128.
TEST(ExactDecimal, WideHundredthsReachTenToTheTwenty) {
  const WideUnsigned kLimit20 = WideUnsigned{1'000'000'000'000'000'000} * 100;
  const WideUnsigned kPast64 = WideUnsigned{UINT64_MAX} + 1;
  const struct {
    ExactDecimal value;
    std::optional<WideUnsigned> expected;
  } cases[] = {
      {Decimal("1005", -3), 101},
      {Decimal(true, "2675", -3), 268},
      {Decimal("18446744073709551616", -2), kPast64},
      {Decimal("184467440737095516155", -3), kPast64},
      {Decimal("999999999999999999994", -3), kLimit20 - 1},
      {Decimal("999999999999999999995", -3), std::nullopt},
      {Decimal("1", 18), std::nullopt},
      {Decimal("1", kLimit), std::nullopt},
      {Decimal("5", -kLimit), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CanonicalText(c.value).View());
    EXPECT_TRUE(WideHundredthsBelow(c.value, kLimit20) == c.expected);
  }
}

TEST(ExactDecimal, CanonicalTextIsPositionalUnlessThatTakesMoreThanTwentyZeros) {
  struct Case {
    ExactDecimal value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Decimal("", 0), "0"},
      {Decimal("123456", -2), "1234.56"},
      {Decimal(true, "12", -1), "-1.2"},
      {Decimal("5", 3), "5000"},
      {Decimal("5", 20), "500000000000000000000"},
      {Decimal("5", 21), "5e21"},
      {Decimal("5", -3), "0.005"},
      {Decimal("5", -21), "0.000000000000000000005"},
      {Decimal("5", -22), "5e-22"},
      {Decimal("123", -23), "0.00000000000000000000123"},
      {Decimal("123", -24), "123e-24"},
      {Decimal(true, "7", 4294967299), "-7e4294967299"},
      {Decimal("1", kLimit), "1e1000000000000000"},
      {Decimal(true, "1", -kLimit), "-1e-1000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CanonicalText(c.value).View(), c.expected);
}

TEST(ExactDecimal, TheLongestCanonicalTextFillsItsRoom) {
  const std::string digits = "1" + std::string(253, '0') + "1";
  const std::string text(CanonicalText(Decimal(true, digits, -275)).View());
  EXPECT_EQ(text, "-0." + std::string(20, '0') + digits);
  EXPECT_EQ(text.size(), kCanonicalTextRoom);
}

}  // namespace
