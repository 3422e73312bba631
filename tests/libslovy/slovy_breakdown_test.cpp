/*
 * Checks slovy_breakdown, which splits an amount of money into notes and coins, with and without
 * the SLOVY_DOS flag. One test compares sign, amounts and piece counts for accepted texts, one
 * pins the order of both denomination lists, and one checks that refused texts give the right code
 * and a cleared result. Amounts are in haléře, 100 to the Kč, so 500000 stands for 5000 Kč.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "libslovy/slovy.h"

namespace {

using Pieces = std::vector<std::pair<std::uint64_t, std::uint64_t>>;  // haléře, count

// Without SLOVY_DOS, rounded is the amount taken to whole Kč, halves upwards: 123450 becomes
// 123500, and 123449 becomes 123400. With it the amount stays as it is, and what the smallest
// coin, 10, can't cover is the remainder: 35 = 20 + 10 + 5.
struct CashCase {
  std::string_view text;
  unsigned flags;
  // Under SLOVY_DOS the sign outlives an amount that comes to 0: "-0.001" expects 1, while
  // "-0,004" without the flag expects 0.
  int negative;
  std::uint64_t amount;
  std::uint64_t rounded;
  std::uint64_t remainder;
  Pieces pieces;  // the counts that are not 0, largest first
};

// Pairs each count with its value and drops its position, so for the DOS list, which holds 5000
// and 2000 twice, a case doesn't tell which of the two entries was used.
Pieces PiecesOf(const slovy_cash& cash) {
  Pieces pieces;
  for (int k = 0; k < cash.count; ++k) {
    if (cash.pieces[k] != 0) pieces.emplace_back(cash.denominations[k], cash.pieces[k]);
  }
  return pieces;
}

TEST(SlovyBreakdown, TodaysListAndTheDosList) {
  const CashCase cases[] = {
      {"23456",
       0,
       0,
       2345600,
       2345600,
       0,
       {{500000, 4}, {200000, 1}, {100000, 1}, {20000, 2}, {5000, 1}, {500, 1}, {100, 1}}},
      {"1 234,50 Kč",
       0,
       0,
       123450,
       123500,
       0,
       {{100000, 1}, {20000, 1}, {2000, 1}, {1000, 1}, {500, 1}}},
      {"1234,49",
       0,
       0,
       123449,
       123400,
       0,
       {{100000, 1}, {20000, 1}, {2000, 1}, {1000, 1}, {200, 2}}},
      {"-5", 0, 1, 500, 500, 0, {}},
      {"-0,004", 0, 0, 0, 0, 0, {}},
      {"999 999 999 999 999,99",
       0,
       0,
       99'999'999'999'999'999,
       100'000'000'000'000'000,
       0,
       {{500000, 200'000'000'000}}},
      {"23456",
       SLOVY_DOS,
       0,
       2345600,
       2345600,
       0,
       {{500000, 4}, {200000, 1}, {100000, 1}, {20000, 2}, {5000, 1}, {500, 1}, {100, 1}}},
      {"0.35", SLOVY_DOS, 0, 35, 35, 5, {{20, 1}, {10, 1}}},
      {"0,30", SLOVY_DOS, 0, 30, 30, 0, {{20, 1}, {10, 1}}},
      {"8.88",
       SLOVY_DOS,
       0,
       888,
       888,
       8,
       {{500, 1}, {200, 1}, {100, 1}, {50, 1}, {20, 1}, {10, 1}}},
      {"-0.001", SLOVY_DOS, 1, 0, 0, 0, {}},
      {"-12", SLOVY_DOS, 1, 1200, 1200, 0, {}},
  };
  for (const CashCase& c : cases) {
    slovy_cash cash;
    // Starts at a value other than 0, so the check below proves that a successful call writes 0.
    std::size_t errorAt = 99;
    ASSERT_EQ(slovy_breakdown(c.text.data(), c.text.size(), c.flags, &cash, &errorAt), SLOVY_OK)
        << c.text;
    EXPECT_EQ(errorAt, 0u);
    EXPECT_EQ(cash.negative, c.negative) << c.text;
    EXPECT_EQ(cash.amount, c.amount) << c.text;
    EXPECT_EQ(cash.rounded, c.rounded) << c.text;
    EXPECT_EQ(cash.remainder, c.remainder) << c.text;
    EXPECT_EQ(PiecesOf(cash), c.pieces) << c.text;
  }
}

TEST(SlovyBreakdown, TheDenominationsOfEachList) {
  slovy_cash cash;
  ASSERT_EQ(slovy_breakdown("1", 1, 0, &cash, nullptr), SLOVY_OK);
  const std::vector<std::uint64_t> today = {500000, 200000, 100000, 50000, 20000, 10000,
                                            5000,   2000,   1000,   500,   200,   100};
  // The parentheses matter: with braces the compiler would deduce a vector of two pointers instead
  // of copying the range.
  EXPECT_EQ(std::vector(cash.denominations, cash.denominations + cash.count), today);
  ASSERT_EQ(slovy_breakdown("1", 1, SLOVY_DOS, &cash, nullptr), SLOVY_OK);
  // Not in descending order throughout: 5000 and 2000 come again after the first 2000, so a search
  // that relies on sorted values would fail here.
  const std::vector<std::uint64_t> dos = {500000, 200000, 100000, 50000, 20000, 10000,
                                          5000,   2000,   5000,   2000,  1000,  500,
                                          200,    100,    50,     20,    10};
  EXPECT_EQ(std::vector(cash.denominations, cash.denominations + cash.count), dos);
}

TEST(SlovyBreakdown, RefusalsLeaveAnEmptyList) {
  struct Refusal {
    std::string_view text;
    unsigned flags;
    int code;
  };
  // The limit applies to the amount before it is rounded to whole Kč: 999 999 999 999 999,99
  // passes in the first test although its rounded value is 10^15 Kč, while 1e15 itself is refused.
  const Refusal cases[] = {
      {"1e15", 0, SLOVY_ERROR_RANGE},
      {"1e15", SLOVY_DOS, SLOVY_ERROR_RANGE},
      // Rounded to haléře it reaches 10^15 Kč; the DOS list takes the value as it is.
      {"999 999 999 999 999,995", 0, SLOVY_ERROR_RANGE},
      {"-1 000 000 000 000 000", SLOVY_DOS, SLOVY_ERROR_RANGE},
      {"12a", 0, SLOVY_ERROR_SYNTAX},
      {"12a", SLOVY_DOS, SLOVY_ERROR_SYNTAX},
  };
  for (const Refusal& c : cases) {
    slovy_cash cash;
    // Filled with 5 beforehand, so the zeros expected below must come from the refusing call.
    cash.count = 5;
    cash.amount = 5;
    EXPECT_EQ(slovy_breakdown(c.text.data(), c.text.size(), c.flags, &cash, nullptr), c.code)
        << c.text;
    EXPECT_EQ(cash.count, 0);
    EXPECT_EQ(cash.amount, 0u);
  }
}

}  // namespace
