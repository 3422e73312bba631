#include "cash_lists/dos_cash_list.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/wide_integer.h"
#include "cash_lists/cash_list.h"
#include "cash_lists/denominations.h"
#include "real/real.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "tests/support/exact_breakdown.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"
#include "tests/support/text_of.h"

namespace {

using Counts = std::array<std::string, kDenominationCount>;

// The counts as decimal texts, so that 5000 Kč counts far beyond 64 bits compare too.
Counts CountsOf(const PieceCountTable& table) {
  Counts counts;
  for (int k = 0; k < kDenominationCount; ++k) {
    const WideInt count = table[k];
    counts[k] = count < 0 ? "negative" : ExactWhole(static_cast<WideUnsigned>(count)).get_str();
  }
  return counts;
}

Counts CountsOf(const std::array<mpz_class, kDenominationCount>& table) {
  Counts counts;
  for (int k = 0; k < kDenominationCount; ++k) counts[k] = table[k].get_str();
  return counts;
}

Counts CountsOf(const std::vector<mpz_class>& table) {
  Counts counts;
  for (int k = 0; k < kDenominationCount; ++k) counts[k] = table[k].get_str();
  return counts;
}

// The pieces of the entries (1 to 17) named, and none of the others.
Counts CountsWith(const std::vector<std::pair<int, const char*>>& pieces) {
  Counts counts;
  counts.fill("0");
  for (const auto& [entry, count] : pieces) counts[static_cast<std::size_t>(entry - 1)] = count;
  return counts;
}

// An amount typed with two decimals: the type's nearest value to cents / 100.
Real TypedAmount(std::int64_t cents) {
  const Real typed =
      RealFromDecimal(static_cast<WideUnsigned>(cents < 0 ? -cents : cents), -2).value();
  return cents < 0 ? -typed : typed;
}

// The same greedy breakdown on the exact value of an amount, with the exact stored values of the
// denominations. The breakdown subtracts in the type, and each rounding moves what is left by at
// most half a unit of its last place; the reference adds those up from the first difference the
// type does not hold on, and a comparison that falls within them is undecided (the amount is then
// not a fair test).
struct ExactBreakdown {
  std::array<mpz_class, kDenominationCount> counts;
  bool decided = true;
};

class GreedyOnExactValue {
 public:
  explicit GreedyOnExactValue(Real amount) : left_(ExactValue(amount)) {}

  ExactBreakdown Run() {
    const mpq_class largest = ExactValue(Denominations[0]);
    if (Fits(largest)) {
      // Exact division, as taking the pieces of 5000 one by one is exact while it ends.
      mpz_fdiv_q(result_.counts[0].get_mpz_t(), left_.get_num_mpz_t(),
                 mpz_class(largest.get_num() * left_.get_den()).get_mpz_t());
      left_ -= result_.counts[0] * largest;
    }
    for (int k = 1; k < kDenominationCount; ++k) {
      const mpq_class piece = ExactValue(Denominations[k]);
      while (Fits(piece)) {
        ++result_.counts[k];
        left_ -= piece;
        if (slack_ != 0 || !IsHeld(left_)) {
          slack_ += ExactPowerOfTwo(BinaryPlace(left_) - kSignificandBits);
        }
      }
    }
    return result_;
  }

 private:
  // Whether the piece fits; undecided when it would fit somewhere within the slack, not all over.
  bool Fits(const mpq_class& piece) {
    if (left_ - slack_ < piece && piece <= left_ + slack_) result_.decided = false;
    return left_ >= piece;
  }
  // Whether the type holds q exactly, so that a subtraction giving it rounds nothing.
  static bool IsHeld(const mpq_class& q) {
    const std::optional<Real> held = RoundedToReal(q);
    return held && ExactValue(*held) == q;
  }
  // The place of the leading bit of |q| or the one above it, a bound from above; -200 for 0.
  static int BinaryPlace(const mpq_class& q) {
    if (q == 0) return -200;
    return static_cast<int>(mpz_sizeinbase(mpz_class(abs(q.get_num())).get_mpz_t(), 2)) -
           static_cast<int>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
  }

  mpq_class left_;
  mpq_class slack_ = 0;
  ExactBreakdown result_;
};

std::string Describe(Real amount) {
  return "amount " + TextOf(FixedDecimalText(amount, 6)) + " [" + HexBytes(amount) + "]";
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

// A row shows its denomination as these haléře, 0.2 and 0.1 held a little above theirs.
TEST(Denominations, ShowTheHalereOfTheirNumbers) {
  for (int k = 0; k < kDenominationCount; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(kDenominationHalere[k], kDosListHalere[k]);
    const SignedCount shown = ShownHalere(Denominations[k]);
    EXPECT_FALSE(shown.negative);
    EXPECT_EQ(ExactCountValue(shown.magnitude), static_cast<unsigned long>(kDosListHalere[k]));
  }
}

// The list holds what its lines show, in haléře: the start, each row's count and its value as
// the type's product shows it, and the remainder from 0.01 Kč on.
TEST(DosCashList, HoldsWhatItsLinesShow) {
  struct Case {
    const char* name;
    Real amount;
    bool negative;
    const char* echo;
    std::vector<std::string> rows;  // "denomination count value"
    const char* remainder;          // nullptr when no remainder line is written
  };
  const Case cases[] = {
      {"1234.56",
       DecimalReal(123456, -2),
       false,
       "123456",
       {"100000 1 100000", "20000 1 20000", "2000 1 2000", "1000 1 1000", "200 2 400", "50 1 50"},
       "6"},
      {"0.30", DecimalReal(30, -2), false, "30", {"20 1 20", "10 1 10"}, nullptr},
      {"1.999 shows 2.00 and leaves 0.10",
       DecimalReal(1999, -3),
       false,
       "200",
       {"100 1 100", "50 1 50", "20 2 40"},
       "10"},
      {"-0.001 shows -0.00", DecimalReal(-1, -3), true, "0", {}, nullptr},
      {"-7", DecimalReal(-7, 0), true, "700", {}, nullptr},
      {"1e38, its 5000 Kč row the type's product to 11 digits",
       DecimalReal(1, 38),
       false,
       "10000000000000000000000000000000000000000",
       {"500000 19999999999998363722012298646104781 10000000000000000000000000000000000000000",
        "200000 1 200000", "100000 1 100000", "5000 1 5000", "2000 2 4000", "500 1 500",
        "100 1 100"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CashList list = DosCashList(c.amount);
    EXPECT_FALSE(list.totals);
    EXPECT_EQ(list.echoAmount.negative, c.negative);
    EXPECT_EQ(ExactCountValue(list.echoAmount.magnitude).get_str(), c.echo);
    EXPECT_FALSE(list.rounding.has_value());
    std::vector<std::string> rows;
    for (const CashRow& row : list.Rows()) {
      rows.push_back(std::to_string(row.denomination) + " " + ExactCountValue(row.count).get_str() +
                     " " + ExactCountValue(row.value).get_str());
    }
    EXPECT_EQ(rows, c.rows);
    ASSERT_EQ(list.remainder.has_value(), c.remainder != nullptr);
    if (list.remainder) {
      EXPECT_EQ(ExactCountValue(*list.remainder).get_str(), c.remainder);
    }
  }
}

struct ShownCase {
  const char* amount;
  WideUnsigned mantissa;
  int scale;
  // Entry (1 to 17) and pieces of every entry that gets any, worked by hand.
  std::vector<std::pair<int, const char*>> pieces;
};

TEST(BreakDown, WorkedExamplesTakeTheHandWorkedPieces) {
  const ShownCase cases[] = {
      {"1234.56", 123456, -2, {{3, "1"}, {5, "1"}, {8, "1"}, {11, "1"}, {13, "2"}, {15, "1"}}},
      {"8888.80",
       888880,
       -2,
       {{1, "1"},
        {2, "1"},
        {3, "1"},
        {4, "1"},
        {5, "1"},
        {6, "1"},
        {7, "1"},
        {8, "1"},
        {11, "1"},
        {12, "1"},
        {13, "1"},
        {14, "1"},
        {15, "1"},
        {16, "1"},
        {17, "1"}}},
      {"0", 0, 0, {}},
      {"0.05", 5, -2, {}},
      {"0.01", 1, -2, {}},
      {"0.11", 11, -2, {{17, "1"}}},
      {"0.30", 30, -2, {{16, "1"}, {17, "1"}}},
      {"1.999", 1999, -3, {{14, "1"}, {15, "1"}, {16, "2"}}},
      {"12345", 12345, 0, {{1, "2"}, {2, "1"}, {5, "1"}, {6, "1"}, {8, "2"}, {12, "1"}}},
      {"100000", 100000, 0, {{1, "20"}}},
      {"50000000", 50000000, 0, {{1, "10000"}}},
      {"163839999.99",
       16383999999,
       -2,
       {{1, "32767"},
        {2, "2"},
        {4, "1"},
        {5, "2"},
        {7, "1"},
        {8, "2"},
        {12, "1"},
        {13, "2"},
        {15, "1"},
        {16, "2"}}},
      {"163840000", 163840000, 0, {{1, "32768"}}},
      {"999999999999",
       999999999999,
       0,
       {{1, "199999999"}, {2, "2"}, {4, "1"}, {5, "2"}, {7, "1"}, {8, "2"}, {12, "1"}, {13, "2"}}},
      // The type's nearest values to these amounts are whole numbers: 1e20 is held as
      // 99999999999948619776, 1e38 as 99999999999991818610061493230523908096 and 1.7e38 as
      // 170000000000001565887595605745326882816.
      {"1e20",
       1,
       20,
       {{1, "19999999999989723"},
        {2, "2"},
        {4, "1"},
        {5, "1"},
        {7, "1"},
        {8, "1"},
        {12, "1"},
        {14, "1"}}},
      {"1e38",
       1,
       38,
       {{1, "19999999999998363722012298646104781"},
        {2, "1"},
        {3, "1"},
        {7, "1"},
        {8, "2"},
        {12, "1"},
        {14, "1"}}},
      {"1.7e38",
       17,
       37,
       {{1, "34000000000000313177519121149065376"},
        {2, "1"},
        {4, "1"},
        {5, "1"},
        {6, "1"},
        {11, "1"},
        {12, "1"},
        {14, "1"}}},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.amount);
    const Counts expected = CountsWith(c.pieces);
    const Real amount = c.mantissa == 0 ? Real() : RealFromDecimal(c.mantissa, c.scale).value();
    BreakDownAmount(amount);
    EXPECT_EQ(CountsOf(PieceCounts), expected);
  }
}

// Without the bias: what is left equal to a denomination takes one piece of it; the second 50
// and 20 are taken at their first entries.
TEST(BreakDown, AnAmountEqualToADenominationTakesOnePieceOfIt) {
  const int takenAt[kDenominationCount] = {1, 2,  3,  4,  5,  6,  7,  8, 7,
                                           8, 11, 12, 13, 14, 15, 16, 17};
  for (int k = 0; k < kDenominationCount; ++k) {
    SCOPED_TRACE(k + 1);
    Amount = Denominations[k];
    PieceCounts = {};
    BreakDown();
    EXPECT_EQ(CountsOf(PieceCounts), CountsWith({{takenAt[k], "1"}}));
    EXPECT_EQ(Amount, Real());
  }
}

TEST(BreakDown, AmountsBelowTheSmallestPieceTakeNothing) {
  const Real amounts[] = {Real(),
                          TypedAmount(5),
                          TypedAmount(-700),
                          TypedAmount(9),
                          -RealFromInteger(WideInt{1} << 100),
                          -LargestReal()};
  for (Real amount : amounts) {
    SCOPED_TRACE(Describe(amount));
    BreakDownAmount(amount);
    EXPECT_EQ(CountsOf(PieceCounts), CountsWith({}));
  }
}

// Typed amounts below 2^27 Kč: the counts of exact decimal arithmetic on whole haléře.
::testing::AssertionResult CountsAsInHalere(std::int64_t cents) {
  BreakDownAmount(TypedAmount(cents));
  const HalereBreakdown exact = GreedyHalere(cents, kDosListHalere);
  if (std::equal(
          PieceCounts.begin(), PieceCounts.end(), exact.counts.begin(),
          [](WideInt count, const mpz_class& expected) { return count == expected.get_si(); })) {
    return ::testing::AssertionSuccess();
  }
  const Counts counts = CountsOf(PieceCounts);
  const Counts expected = CountsOf(exact.counts);
  for (int k = 0; k < kDenominationCount; ++k) {
    if (counts[k] != expected[k]) {
      return ::testing::AssertionFailure()
             << cents << " haléře: entry " << k + 1 << " has " << counts[k] << " pieces, "
             << expected[k] << " in exact decimal arithmetic";
    }
  }
  return ::testing::AssertionFailure();
}

TEST(BreakDown, EveryCentUpToTenThousandCountsAsInExactDecimals) {
  for (std::int64_t cents = 0; cents <= 1'000'000; ++cents) ASSERT_TRUE(CountsAsInHalere(cents));
}

TEST(BreakDown, CentsJustBelowTwoToThe27CountAsInExactDecimals) {
  const std::int64_t limit = std::int64_t{100} << 27;
  for (std::int64_t cents = limit - 600; cents < limit; ++cents) {
    ASSERT_TRUE(CountsAsInHalere(cents));
  }
}

TEST(BreakDown, RandomTypedAmountsBelowTwoToThe27CountAsInExactDecimals) {
  std::mt19937_64 random(20240527);
  std::uniform_int_distribution<std::int64_t> cents(0, (std::int64_t{100} << 27) - 1);
  for (int n = 0; n < 4000; ++n) ASSERT_TRUE(CountsAsInHalere(cents(random)));
}

// Any value of the type: the counts of the greedy breakdown on the exact value of the amount the
// bias has been added to.
::testing::AssertionResult CountsAsTheExactGreedy(Real amount) {
  const ExactBreakdown expected = GreedyOnExactValue(BreakDownAmount(amount)).Run();
  if (!expected.decided) return ::testing::AssertionSuccess();
  const Counts counts = CountsOf(PieceCounts);
  if (counts == CountsOf(expected.counts)) return ::testing::AssertionSuccess();
  for (int k = 0; k < kDenominationCount; ++k) {
    if (counts[k] != CountsOf(expected.counts)[k]) {
      return ::testing::AssertionFailure()
             << Describe(amount) << ": entry " << k + 1 << " has " << counts[k]
             << " pieces, exactly " << CountsOf(expected.counts)[k];
    }
  }
  return ::testing::AssertionFailure();
}

// From 2^27 Kč on the bias is lost in the sum, and typed amounts are what the type holds.
TEST(BreakDown, TypedAmountsFromTwoToThe27OnCountAsTheExactGreedy) {
  const std::int64_t start = std::int64_t{100} << 27;
  for (std::int64_t cents = start; cents <= start + 600; ++cents) {
    ASSERT_TRUE(CountsAsTheExactGreedy(TypedAmount(cents)));
  }
  const std::int64_t limit = std::int64_t{163'840'000} * 100;
  for (std::int64_t cents = limit - 300; cents < limit + 300; ++cents) {
    ASSERT_TRUE(CountsAsTheExactGreedy(TypedAmount(cents)));
  }
  std::mt19937_64 random(1989);
  std::uniform_int_distribution<std::int64_t> cents(start, std::int64_t{999'999'999'999} * 100);
  for (int n = 0; n < 2000; ++n) ASSERT_TRUE(CountsAsTheExactGreedy(TypedAmount(cents(random))));
}

// Random significands over the whole range of exponents, negative ones included.
TEST(BreakDown, RandomValuesOfTheTypeCountAsTheExactGreedy) {
  std::mt19937_64 random(4711);
  std::uniform_int_distribution<std::uint64_t> fraction(0, kFractionMask);
  std::uniform_int_distribution<int> exponent(1, kLargestExponent);
  std::bernoulli_distribution negative(0.05);
  std::vector<Real> amounts = {RealFromInteger(WideInt{1} << 43), RealFromInteger(WideInt{1} << 53),
                               LargestReal()};
  for (int n = 0; n < 6000; ++n) {
    amounts.push_back(RealFromFields(negative(random), exponent(random), fraction(random)));
  }
  for (const Real amount : amounts) ASSERT_TRUE(CountsAsTheExactGreedy(amount));
}

// The remainder as the list writes it: "-" when negative, then haléře with two decimals.
std::string RemainderText(const SignedCount& remainder) {
  const mpz_class halere = ExactCountValue(remainder.magnitude);
  return (remainder.negative ? "-" : "") + mpz_class(halere / 100).get_str() + "." +
         mpz_class(100 + halere % 100).get_str().substr(1);
}

// What no piece takes, exactly, in whole haléře.
::testing::AssertionResult Leaves(Real amount, const std::string& rest) {
  const Real start = BreakDownAmount(amount);
  const std::string left = RemainderText(RemainderHalere(start, PieceCounts));
  if (left == rest) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Describe(amount) << " leaves " << left << ", not " << rest;
}

// With the bias each typed amount lies a hair above its decimal value, and its last haléře are
// left over (the pieces take exactly the decimals that reach 0.10).
TEST(BreakDownRemainder, TypedAmountsLeaveTheirLastHalere) {
  for (std::int64_t cents = 0; cents <= 1'000'000; ++cents) {
    ASSERT_TRUE(Leaves(TypedAmount(cents), "0.0" + std::to_string(cents % 10)));
  }
}

// The start with the bias, less the pieces as decimals, rounded once to two decimals half away
// from zero.
TEST(BreakDownRemainder, WorkedExamplesLeaveTheHandWorkedRest) {
  struct Case {
    WideUnsigned mantissa;
    int scale;
    const char* rest;
  };
  const Case cases[] = {
      {123456, -2, "0.06"},
      {5, -2, "0.05"},
      {1, -2, "0.01"},
      {11, -2, "0.01"},
      {111, -2, "0.01"},
      {501, -2, "0.01"},
      // 0.0051 with the bias; 0.0049 + 0.0001 is held a hair above 0.005.
      {5, -3, "0.01"},
      {49, -4, "0.01"},
      {1999, -3, "0.10"},
      // 2.3449 + 0.0001 is held a hair above 2.345, which is 2.30 in pieces and 0.045.
      {23449, -4, "0.05"},
      {30, -2, "0.00"},
      {888880, -2, "0.00"},
      {163839999'99, -2, "0.09"},
      // Held a little below .20 from 2^27 on: the 0.10 piece leaves almost 0.10.
      {134217728'20, -2, "0.10"},
      {1, 20, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ExactWhole(c.mantissa).get_str() + "e" + std::to_string(c.scale));
    EXPECT_TRUE(Leaves(RealFromDecimal(c.mantissa, c.scale).value(), c.rest));
  }
}

TEST(BreakDownRemainder, ANegativeAmountIsLeftWhole) {
  EXPECT_TRUE(Leaves(TypedAmount(-700), "-7.00"));
  EXPECT_TRUE(Leaves(-LargestReal(), "-" + LargestWholeValue().get_str() + ".00"));
  // -0.0009 with the bias: it rounds to 0, which has no sign.
  EXPECT_TRUE(Leaves(-RealFromDecimal(1, -3).value(), "0.00"));
}

// Over the whole range of the type: the exact value of the start less the pieces in haléře,
// rounded half away from zero, worked out in rationals.
TEST(BreakDownRemainder, RandomValuesLeaveTheExactRestOfTheirStart) {
  std::mt19937_64 random(1618);
  std::uniform_int_distribution<std::uint64_t> fraction(0, kFractionMask);
  std::uniform_int_distribution<int> exponent(1, kLargestExponent);
  std::bernoulli_distribution negative(0.05);
  for (int n = 0; n < 4000; ++n) {
    const Real amount = RealFromFields(negative(random), exponent(random), fraction(random));
    mpq_class rest = ExactValue(BreakDownAmount(amount)) * 100;
    const Counts counts = CountsOf(PieceCounts);
    for (int k = 0; k < kDenominationCount; ++k) {
      rest -= mpq_class(mpz_class(counts[k]) * static_cast<unsigned long>(kDosListHalere[k]));
    }
    const mpq_class magnitude = abs(rest) + mpq_class(1, 2);
    const mpz_class halere = magnitude.get_num() / magnitude.get_den();
    std::string expected = halere == 0 || rest > 0 ? "" : "-";
    expected +=
        mpz_class(halere / 100).get_str() + "." + mpz_class(100 + halere % 100).get_str().substr(1);
    ASSERT_TRUE(Leaves(amount, expected));
  }
}

}  // namespace
