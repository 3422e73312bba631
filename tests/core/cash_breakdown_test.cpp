#include "core/cash_breakdown.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tests/support/exact_breakdown.h"

namespace {

// The pieces used, as "crowns x count" from the largest down.
std::string PiecesUsed(const CashBreakdown& breakdown,
                       std::span<const std::uint64_t> denominations) {
  std::string text;
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    if (breakdown.counts[k].IsZero()) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(denominations[k] / 100) + "x" +
            ExactCountValue(breakdown.counts[k]).get_str();
  }
  return text;
}

TEST(BreakDownHalere, TakesTodaysNotesAndCoinsFromTheLargestDown) {
  struct Case {
    const char* name;
    const char* halere;
    const char* pieces;
    const char* left;
  };
  const Case cases[] = {
      {"1235 Kč", "123500", "1000x1 200x1 20x1 10x1 5x1", "0"},
      {"8888 Kč, one of each", "888800",
       "5000x1 2000x1 1000x1 500x1 200x1 100x1 50x1 20x1 10x1 5x1 2x1 1x1", "0"},
      {"4999 Kč", "499900", "2000x2 500x1 200x2 50x1 20x2 5x1 2x2", "0"},
      {"1 Kč", "100", "1x1", "0"},
      {"3 Kč", "300", "2x1 1x1", "0"},
      {"9 Kč", "900", "5x1 2x2", "0"},
      {"90 Kč", "9000", "50x1 20x2", "0"},
      {"1234.56 Kč leaves its haléře", "123456", "1000x1 200x1 20x1 10x1 2x2", "56"},
      {"0.99 Kč takes nothing", "99", "", "99"},
      {"0", "0", "", "0"},
      // The largest magnitude of the real type in whole crowns, 2^134 haléře or so: past 128 bits.
      {"the largest amount of the lists", "17014118346031448922677663118152171520000",
       "5000x34028236692062897845355326236304343 200x1", "0"},
      {"5 * 10^55 haléře and 1 Kč", "50000000000000000000000000000000000000000000000000000100",
       "5000x100000000000000000000000000000000000000000000000000 1x1", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CashBreakdown breakdown =
        BreakDownHalere(ExactCountOf(mpz_class(c.halere)), kCurrentDenominationHalere);
    EXPECT_EQ(breakdown.error, BreakdownError::kNone);
    EXPECT_EQ(PiecesUsed(breakdown, kCurrentDenominationHalere), c.pieces);
    EXPECT_EQ(ExactCountValue(breakdown.left).get_str(), c.left);
  }
}

TEST(BreakDownHalere, TodaysDenominationsAreTheNotesAndCoinsOfTheCzechCrown) {
  EXPECT_EQ(std::vector<std::uint64_t>(kCurrentDenominationHalere.begin(),
                                       kCurrentDenominationHalere.end()),
            kCurrentListHalere);
}

TEST(BreakDownHalere, RefusesAListItCannotBreakDownOver) {
  struct Case {
    const char* name;
    std::vector<std::uint64_t> denominations;
    BreakdownError error;
  };
  const Case cases[] = {
      {"no denominations leave the amount", {}, BreakdownError::kNone},
      {"a zero", {500, 0}, BreakdownError::kZeroDenomination},
      {"the smaller first", {100, 200}, BreakdownError::kNotLargestFirst},
      {"one twice", {200, 200, 100}, BreakdownError::kNotLargestFirst},
      {"the DOS list's first ten entries, with 50 Kč again after 20 Kč",
       std::vector<std::uint64_t>(kDosListHalere.begin(), kDosListHalere.begin() + 10),
       BreakdownError::kNotLargestFirst},
      {"17 denominations", std::vector<std::uint64_t>(kDosListHalere.size()),
       BreakdownError::kTooManyDenominations},
  };
  const ExactCount amount(WideUnsigned{123456});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CashBreakdown breakdown = BreakDownHalere(amount, c.denominations);
    EXPECT_EQ(breakdown.error, c.error);
    EXPECT_EQ(CheckDenominations(c.denominations), c.error);
    for (const ExactCount& count : breakdown.counts) EXPECT_TRUE(count.IsZero());
    EXPECT_EQ(breakdown.left, c.error == BreakdownError::kNone ? amount : ExactCount());
  }
}

// Today's list and random lists of up to the most denominations, from 1 haléř to 2^64 - 1, with
// amounts of every width up to 2^250: the counts and what is left are the model's.
TEST(BreakDownHalere, AnyListAndAmountBreakDownAsTheExactModel) {
  std::mt19937_64 random(20261224);
  gmp_randclass bits(gmp_randinit_default);
  bits.seed(20261224);
  for (int n = 0; n < 3000; ++n) {
    const int count = std::uniform_int_distribution<int>(1, kMaximumBreakdownDenominations)(random);
    std::vector<std::uint64_t> draws;
    for (int k = 0; k < count; ++k) {
      const int width = std::uniform_int_distribution<int>(1, 64)(random);
      const std::uint64_t draw = random() >> (64 - width);
      draws.push_back(draw == 0 ? 1 : draw);
    }
    std::sort(draws.begin(), draws.end(), std::greater<>());
    draws.erase(std::unique(draws.begin(), draws.end()), draws.end());
    if (n % 3 == 0) draws = kCurrentListHalere;
    const mpz_class halere = bits.get_z_bits(std::uniform_int_distribution<int>(0, 250)(random));
    SCOPED_TRACE(testing::Message() << halere.get_str() << " over " << draws.size()
                                    << " denominations from " << draws.front());

    const CashBreakdown breakdown = BreakDownHalere(ExactCountOf(halere), draws);
    const HalereBreakdown expected = GreedyHalere(halere, draws);
    ASSERT_EQ(breakdown.error, BreakdownError::kNone);
    for (std::size_t k = 0; k < draws.size(); ++k) {
      ASSERT_EQ(ExactCountValue(breakdown.counts[k]), expected.counts[k]) << "entry " << k;
    }
    ASSERT_EQ(ExactCountValue(breakdown.left), expected.left);
  }
}

}  // namespace
