#include "cashsplit/current_cash_list.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/wide_integer.h"
#include "cashsplit/cash_list.h"
#include "real/real.h"
#include "real/real_arithmetic.h"
#include "tests/support/exact_breakdown.h"
#include "tests/support/exact_real.h"

namespace {

std::string CrownsText(WideInt crowns) {
  std::string text = crowns < 0 ? "-" : "";
  return text += ExactWhole(static_cast<WideUnsigned>(crowns < 0 ? -crowns : crowns)).get_str();
}

// A signed amount in haléře as digits, "-" in front when negative.
std::string Text(const SignedCount& halere) {
  std::string text = halere.negative ? "-" : "";
  return text += ExactCountValue(halere.magnitude).get_str();
}

// The largest magnitude of the type, (2^40 - 1) * 2^87.
const Real kLargest = Real::FromFields(false, 255, Real::kFractionMask);

TEST(RoundToWholeCrowns, RoundsHalfwayCasesAwayFromZeroOnTheExactValue) {
  struct Case {
    const char* name;
    Real amount;
    const char* crowns;
    bool rounded;
  };
  const Case cases[] = {
      {"1234.56", DecimalReal(123456, -2), "1235", true},
      {"1234.49", DecimalReal(123449, -2), "1234", true},
      {"1234.50 is exact and goes up", DecimalReal(12345, -1), "1235", true},
      {"1234.4999999 stays below the half", DecimalReal(12344999999, -7), "1234", true},
      {"2.5 goes up, not to the even 2", DecimalReal(25, -1), "3", true},
      {"0.5", DecimalReal(5, -1), "1", true},
      {"0.49", DecimalReal(49, -2), "0", true},
      {"a tiny amount", DecimalReal(1, -30), "0", true},
      {"0", Real(), "0", false},
      {"5000", DecimalReal(5000, 0), "5000", false},
      {"-0.4 goes to 0", DecimalReal(-4, -1), "0", true},
      {"-0.5 goes away from zero", DecimalReal(-5, -1), "-1", true},
      {"-7.5", DecimalReal(-75, -1), "-8", true},
      {"-7.49", DecimalReal(-749, -2), "-7", true},
      {"-7", DecimalReal(-7, 0), "-7", false},
      {"2^38 + 0.5, the half in the last place", DecimalReal(2748779069445, -1), "274877906945",
       true},
      {"2^39 - 0.5", DecimalReal(5497558138875, -1), "549755813888", true},
      {"2^100", RealFromInteger(WideInt{1} << 100), "1267650600228229401496703205376", false},
      {"the largest magnitude", kLargest, "170141183460314489226776631181521715200", false},
      {"its negative", -kLargest, "-170141183460314489226776631181521715200", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WholeCrowns whole = RoundToWholeCrowns(c.amount);
    EXPECT_EQ(CrownsText(whole.crowns), c.crowns);
    EXPECT_EQ(whole.rounded, c.rounded);
  }
}

// The list holds what its lines show, in haléře: the amount as given, the rounded amount and
// whether rounding changed it, and a row per note or coin of the rounded amount.
TEST(CurrentCashList, HoldsTheAmountItsRoundingAndTheRows) {
  struct Case {
    const char* name;
    Real amount;
    const char* echo;
    const char* rounded;
    bool changed;
    std::vector<std::string> rows;  // "denomination count value"
  };
  const Case cases[] = {
      {"1234.56",
       DecimalReal(123456, -2),
       "123456",
       "123500",
       true,
       {"100000 1 100000", "20000 1 20000", "2000 1 2000", "1000 1 1000", "500 1 500"}},
      {"12.3449 shows 12.34, without a bias",
       DecimalReal(123449, -4),
       "1234",
       "1200",
       true,
       {"1000 1 1000", "200 1 200"}},
      {"4999",
       DecimalReal(4999, 0),
       "499900",
       "499900",
       false,
       {"200000 2 400000", "50000 1 50000", "20000 2 40000", "5000 1 5000", "2000 2 4000",
        "500 1 500", "200 2 400"}},
      {"-7.5 rounds away from zero and takes nothing",
       DecimalReal(-75, -1),
       "-750",
       "-800",
       true,
       {}},
      {"0.49 rounds to 0", DecimalReal(49, -2), "49", "0", true, {}},
      {"1e38, a whole number shown to 11 digits",
       DecimalReal(1, 38),
       "10000000000000000000000000000000000000000",
       "9999999999999181861006149323052390809600",
       false,
       {"500000 19999999999998363722012298646104781 9999999999999181861006149323052390500000",
        "200000 1 200000", "100000 1 100000", "5000 1 5000", "2000 2 4000", "500 1 500",
        "100 1 100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CashList list = CurrentCashList(c.amount);
    EXPECT_FALSE(list.totals);
    EXPECT_EQ(Text(list.echoAmount), c.echo);
    ASSERT_TRUE(list.rounding.has_value());
    EXPECT_EQ(Text(list.rounding->amount), c.rounded);
    EXPECT_EQ(list.rounding->changed, c.changed);
    std::vector<std::string> rows;
    for (const CashRow& row : list.Rows()) {
      rows.push_back(std::to_string(row.denomination) + " " + ExactCountValue(row.count).get_str() +
                     " " + ExactCountValue(row.value).get_str());
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_FALSE(list.remainder.has_value());
  }
}

// Amounts of every size the type holds: the rows are the model's breakdown of the rounded amount,
// each with its count and exact value.
TEST(CurrentCashList, TheRowsAreTheExactBreakdownOfTheRoundedAmount) {
  std::mt19937_64 random(1235);
  std::uniform_int_distribution<std::uint64_t> fraction(0, Real::kFractionMask);
  std::uniform_int_distribution<int> exponent(1, Real::kLargestExponentByte);
  std::bernoulli_distribution negative(0.05);
  for (int n = 0; n < 4000; ++n) {
    const Real amount = Real::FromFields(
        negative(random), static_cast<std::uint8_t>(exponent(random)), fraction(random));
    const CashList list = CurrentCashList(amount);
    const WholeCrowns whole = RoundToWholeCrowns(amount);
    const HalereBreakdown expected =
        GreedyHalere(mpz_class(CrownsText(whole.crowns)) * 100, kCurrentListHalere);
    std::vector<std::string> rows;
    std::vector<std::string> expectedRows;
    for (const CashRow& row : list.Rows()) {
      rows.push_back(std::to_string(row.denomination) + " " + ExactCountValue(row.count).get_str() +
                     " " + ExactCountValue(row.value).get_str());
    }
    for (std::size_t k = 0; k < kCurrentListHalere.size(); ++k) {
      if (expected.counts[k] == 0) continue;
      const mpz_class value =
          expected.counts[k] * static_cast<unsigned long>(kCurrentListHalere[k]);
      expectedRows.push_back(std::to_string(kCurrentListHalere[k]) + " " +
                             expected.counts[k].get_str() + " " + value.get_str());
    }
    ASSERT_EQ(rows, expectedRows) << CrownsText(whole.crowns) << " Kč";
  }
}

}  // namespace
