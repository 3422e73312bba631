/*
 * Tests the decimal text of exact counts and the running totals built from them, with numbers that
 * outgrow 128 bits. An amount is a magnitude in haléře with a separate sign. One test turns such
 * counts into text, the next reads them back from the text a field shows, and the last adds
 * amounts, pieces and remainders to one CashTotals. The totals are read through ExactDecimalText,
 * so a fault in that function fails the totals test as well.
 */
#include "cashsplit/exact_count.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "cashsplit/cash_totals.h"
#include "tests/support/text_of.h"

namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
// Four 64-bit words with every bit set make 2^256 - 1, a number of 78 digits.
const ExactCount kLargest(std::array<std::uint64_t, 4>{kAllOnes, kAllOnes, kAllOnes, kAllOnes});

ExactCount Count(WideUnsigned n) {
  return ExactCount(n);
}

TEST(ExactDecimalText, WritesEveryDigitWithThePointBeforeTheDecimals) {
  struct Case {
    SignedCount units;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {{false, Count(0)}, 2, "0.00"},
      {{false, Count(6)}, 2, "0.06"},
      {{false, Count(50)}, 2, "0.50"},
      {{false, Count(123456)}, 2, "1234.56"},
      {{true, Count(5)}, 2, "-0.05"},
      {{true, Count(700)}, 2, "-7.00"},
      {{false, Count(0)}, 0, "0"},
      {{false, Count(32768)}, 0, "32768"},
      {{false, kLargest},
       0,
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
      {{true, kLargest},
       2,
       "-1157920892373161954235709850086879078532699846656405640394575840079131296399.35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextOf(ExactDecimalText(c.units, c.decimals)), c.text);
  }
}

TEST(ShownHalere, ReadsWhatAFieldShows) {
  struct Case {
    const char* text;
    bool negative;
    ExactCount halere;
  };
  // 17014118346 * 10^30 haléře has 41 digits; the last two stand after the point, which leaves the
  // 39 digits before it in the last case. The multiplication changes huge in place.
  ExactCount huge = Count(17014118346);
  huge.MultiplyByPowerOf<10>(30);
  const Case cases[] = {
      {"   0.00", false, Count(0)},
      {"0.06", false, Count(6)},
      {"1234.56", false, Count(123456)},
      {"  -7.00", true, Count(700)},
      {"170141183460000000000000000000000000000.00", false, huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SignedCount shown = ShownHalere(CountedString<255>(c.text));
    EXPECT_EQ(shown.negative, c.negative);
    EXPECT_EQ(shown.magnitude, c.halere);
  }
}

TEST(CashTotals, SumsAmountsWithTheirSignsAndPiecesPerEntry) {
  CashTotals totals;
  EXPECT_EQ(TextOf(ExactDecimalText(totals.Amount(), 2)), "0.00");
  totals.AddAmount({false, Count(123456)});
  totals.AddAmount({true, Count(700)});
  EXPECT_EQ(TextOf(ExactDecimalText(totals.Amount(), 2)), "1227.56");
  totals.AddAmount({true, Count(200000)});
  EXPECT_EQ(TextOf(ExactDecimalText(totals.Amount(), 2)), "-772.44");
  // The total stands at -772.44, so this brings it to exactly zero, and the sum must then drop its
  // minus sign.
  totals.AddAmount({false, Count(77244)});
  EXPECT_EQ(TextOf(ExactDecimalText(totals.Amount(), 2)), "0.00");

  // Two of the largest counts a list can have, far past 128 bits together with a third.
  const WideUnsigned largestPieces = ~WideUnsigned{0} >> 1;
  // Each is 2^127 - 1: two make 2^128 - 2, which still fits in 128 bits, and the third carries
  // past them.
  totals.AddPieces(0, largestPieces);
  totals.AddPieces(0, largestPieces);
  totals.AddPieces(0, largestPieces);
  totals.AddPieces(16, 2);
  EXPECT_EQ(TextOf(ExactDecimalText({false, totals.Pieces(0)}, 0)),
            "510423550381407695195061911147652317181");
  EXPECT_EQ(TextOf(ExactDecimalText({false, totals.Pieces(16)}, 0)), "2");
  EXPECT_TRUE(totals.Pieces(1).IsZero());

  totals.AddRemainder(Count(6));
  totals.AddRemainder(Count(9));
  EXPECT_EQ(TextOf(ExactDecimalText({false, totals.Remainder()}, 2)), "0.15");
}

}  // namespace
