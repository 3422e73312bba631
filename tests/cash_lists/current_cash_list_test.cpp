#include "cash_lists/current_cash_list.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cash_lists/cash_list.h"
#include "tests/support/exact_breakdown.h"

namespace {

// A signed amount in haléře as digits, "-" in front when negative.
std::string Text(const BasicSignedCount<std::uint64_t>& halere) {
  std::string text = halere.negative ? "-" : "";
  return text += std::to_string(halere.magnitude);
}

// A row as "denomination count value".
std::string RowText(const BasicCashRow<std::uint64_t>& row) {
  return std::to_string(row.denomination) + " " + std::to_string(row.count) + " " +
         std::to_string(row.value);
}

// The list holds what its lines show, in haléře: the amount as typed, the amount rounded to whole
// crowns half away from zero and whether rounding changed it, and a row per note or coin of the
// rounded amount.
TEST(CurrentCashList, HoldsTheAmountItsRoundingAndTheRows) {
  struct Case {
    const char* name;
    bool negative;
    std::uint64_t halere;
    const char* echo;
    const char* rounded;
    bool changed;
    std::vector<std::string> rows;  // "denomination count value"
  };
  const Case cases[] = {
      {"1234.56",
       false,
       123456,
       "123456",
       "123500",
       true,
       {"100000 1 100000", "20000 1 20000", "2000 1 2000", "1000 1 1000", "500 1 500"}},
      {"1234.50 goes up",
       false,
       123450,
       "123450",
       "123500",
       true,
       {"100000 1 100000", "20000 1 20000", "2000 1 2000", "1000 1 1000", "500 1 500"}},
      {"1234.49 goes down",
       false,
       123449,
       "123449",
       "123400",
       true,
       {"100000 1 100000", "20000 1 20000", "2000 1 2000", "1000 1 1000", "200 2 400"}},
      {"4999",
       false,
       499900,
       "499900",
       "499900",
       false,
       {"200000 2 400000", "50000 1 50000", "20000 2 40000", "5000 1 5000", "2000 2 4000",
        "500 1 500", "200 2 400"}},
      {"-7.50 rounds away from zero and takes nothing", true, 750, "-750", "-800", true, {}},
      {"0.49 rounds to 0", false, 49, "49", "0", true, {}},
      {"0.00 negative has no sign", true, 0, "0", "0", false, {}},
      {"-0.49 rounds to 0 without a sign", true, 49, "-49", "0", true, {}},
      {"the largest, 10^15 Kč less a haléř",
       false,
       99'999'999'999'999'999,
       "99999999999999999",
       "100000000000000000",
       true,
       {"500000 200000000000 100000000000000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TodaysCashList list = CurrentCashList(c.negative, c.halere);
    EXPECT_FALSE(list.totals);
    EXPECT_EQ(Text(list.echoAmount), c.echo);
    ASSERT_TRUE(list.rounding.has_value());
    EXPECT_EQ(Text(list.rounding->amount), c.rounded);
    EXPECT_EQ(list.rounding->changed, c.changed);
    std::vector<std::string> rows;
    for (const BasicCashRow<std::uint64_t>& row : list.Rows()) rows.push_back(RowText(row));
    EXPECT_EQ(rows, c.rows);
    EXPECT_FALSE(list.remainder.has_value());
  }
}

// Amounts of every size a list takes: the rows are the model's breakdown of the rounded amount,
// each with its count and exact value.
TEST(CurrentCashList, TheRowsAreTheExactBreakdownOfTheRoundedAmount) {
  std::mt19937_64 random(1235);
  std::uniform_int_distribution<int> digits(1, 17);
  for (int n = 0; n < 4000; ++n) {
    std::uint64_t top = 1;
    for (int d = digits(random); d > 0; --d) top *= 10;
    const std::uint64_t halere = std::uniform_int_distribution<std::uint64_t>(0, top - 1)(random);
    const TodaysCashList list = CurrentCashList(false, halere);
    const HalereBreakdown expected =
        GreedyHalere(mpz_class(std::to_string((halere + 50) / 100)) * 100, kCurrentListHalere);
    std::vector<std::string> rows;
    std::vector<std::string> expectedRows;
    for (const BasicCashRow<std::uint64_t>& row : list.Rows()) rows.push_back(RowText(row));
    for (std::size_t k = 0; k < kCurrentListHalere.size(); ++k) {
      if (expected.counts[k] == 0) continue;
      const mpz_class value =
          expected.counts[k] * static_cast<unsigned long>(kCurrentListHalere[k]);
      expectedRows.push_back(std::to_string(kCurrentListHalere[k]) + " " +
                             expected.counts[k].get_str() + " " + value.get_str());
    }
    ASSERT_EQ(rows, expectedRows) << halere << " haléře";
  }
}

}  // namespace
