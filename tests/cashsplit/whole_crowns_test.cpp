/*
 * Tests the rounding of a real amount to whole crowns and the splitting of whole crowns into notes
 * and coins. The rounding cases check both the crowns and the flag that tells whether the amount
 * was changed. The splitting cases start from whole crowns and compare a compact text of the
 * pieces used. Both go up to the largest magnitude of the real type, where the results need far
 * more than 64 bits.
 */
#include "cashsplit/whole_crowns.h"

#include <gtest/gtest.h>

#include <string>

#include "base/wide_integer.h"
#include "cashsplit/fields.h"
#include "real/real.h"
#include "real/real_arithmetic.h"
#include "real/real_decimal.h"
#include "tests/support/exact_real.h"

namespace {

std::string Text(const CountedString<255>& text) {
  return std::string(text.Bytes().begin(), text.Bytes().end());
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
  // The decision must rest on the whole value: 1234.4999999 taken to two decimals first would
  // become 1234.50 and then wrongly 1235. At 2^38 + 0.5 the half is the last of the 40 fraction
  // bits, so it is the largest power of two whose half can still be held. An amount of -0.4 gives
  // plain 0 but still counts as rounded.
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
    EXPECT_EQ(Text(IntegerText(whole.crowns)), c.crowns);
    EXPECT_EQ(whole.rounded, c.rounded);
  }
}

// The pieces used, as "value x count" from the largest down.
std::string PiecesUsed(const CurrentPieceCounts& counts) {
  std::string text;
  // Index k pairs a count with its denomination, so the text follows the order of the denomination
  // table, and unused pieces are left out.
  for (int k = 0; k < kCurrentDenominationCount; ++k) {
    if (counts[k] == 0) continue;
    if (!text.empty()) text += ' ';
    // The count goes through IntegerText because it can be too wide for std::to_string, as with
    // the 35 digits in the last case below.
    text += std::to_string(kCurrentDenominations[k]) + "x" +
            Text(IntegerText(static_cast<WideInt>(counts[k])));
  }
  return text;
}

TEST(BreakDownWholeCrowns, TakesTodaysNotesAndCoinsFromTheLargestDown) {
  struct Case {
    const char* name;
    WideInt crowns;
    const char* pieces;
  };
  // Each denomination takes as many pieces as fit into what is left: 4999 less two 2000s leaves
  // 999, then 500 leaves 499, two 200s leave 99, and 100 is passed over. Zero and negative crowns
  // give no pieces.
  const Case cases[] = {
      {"1235", 1235, "1000x1 200x1 20x1 10x1 5x1"},
      {"8888, one of each", 8888,
       "5000x1 2000x1 1000x1 500x1 200x1 100x1 50x1 20x1 10x1 5x1 2x1 1x1"},
      {"4999", 4999, "2000x2 500x1 200x2 50x1 20x2 5x1 2x2"},
      {"1", 1, "1x1"},
      {"3", 3, "2x1 1x1"},
      {"9", 9, "5x1 2x2"},
      {"90", 90, "50x1 20x2"},
      {"0", 0, ""},
      {"-8", -8, ""},
      {"the largest magnitude", static_cast<WideInt>(WholePart(kLargest)),
       "5000x34028236692062897845355326236304343 200x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PiecesUsed(BreakDownWholeCrowns(c.crowns)), c.pieces);
  }
}

}  // namespace
