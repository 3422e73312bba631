/*
 * Checks the four operators of Real, WholePart and RealFromInteger where 40-bit significands force
 * a decision: halfway values go away from zero, magnitudes too small become zero, and those too
 * large stop at the largest value with the sign kept. The operator tests are tables run through
 * ExpectResults, which picks the operator by its character; the conversions have loops of their
 * own. Expected values are stated as an integer and a power of two, or as raw fields, rather than
 * computed by the operators under test.
 */
#include "real/real_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/wide_integer.h"
#include "real/real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"

namespace {

// The cases below fix these limits as 2^-128 and (2^40 - 1) * 2^87.
const Real kSmallest = SmallestReal();
const Real kLargest = LargestReal();

// A full 40-bit significand lies between kBit39, where just the top bit is set, and kTop40, where
// all 40 are. Adding 1 to kBit39 therefore changes a value by exactly one unit in the last place.
constexpr std::uint64_t kBit39 = std::uint64_t{1} << 39;
constexpr std::uint64_t kTop40 = (std::uint64_t{1} << 40) - 1;
constexpr std::uint64_t kAllFraction = Real::kFractionMask;
constexpr std::uint64_t kAlternating = 0x5555555555;  // 0101...01, 39 bits

// The arguments are sign, integer and binary exponent: the value is integer * 2^exponent, so 1 and
// -1 give one half.
const Real kOne = RealFromParts(false, 1, 0);
const Real kTwo = RealFromParts(false, 1, 1);
const Real kHalf = RealFromParts(false, 1, -1);

Real Apply(char operation, Real a, Real b) {
  switch (operation) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    // Any character other than the three above divides, so a mistyped operation in a table would
    // not be reported as such.
    default:
      return a / b;
  }
}

std::string DecimalText(WideInt n) {
  const bool negative = n < 0;
  auto magnitude = static_cast<WideUnsigned>(n);
  // Negating in the unsigned type also works for -2^127, whose magnitude does not fit in WideInt.
  if (negative) magnitude = WideUnsigned{0} - magnitude;
  std::string digits;
  // The body runs once even for 0, which gives "0" rather than an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

struct OperationCase {
  const char* what;
  Real a;
  char operation;
  Real b;
  Real want;
};

void ExpectResults(const std::vector<OperationCase>& cases) {
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // EXPECT lets the remaining rows run after a mismatch, and the operands are shown as bytes
    // because neighbouring values differ in a single bit.
    EXPECT_EQ(Apply(c.operation, c.a, c.b), c.want)
        << HexBytes(c.a) << " " << c.operation << " " << HexBytes(c.b);
  }
}

TEST(RealArithmetic, ZeroOperands) {
  const Real x = RealFromParts(false, 0x9ABCDEF123, -30);
  ExpectResults({
      {"0 + x", Real{}, '+', x, x},
      {"x + 0", x, '+', Real{}, x},
      {"-x + 0", -x, '+', Real{}, -x},
      {"0 - x", Real{}, '-', x, -x},
      {"x - 0", x, '-', Real{}, x},
      {"x - x is the one zero", x, '-', x, Real{}},
      {"-x + x is the one zero", -x, '+', x, Real{}},
      {"0 * x", Real{}, '*', x, Real{}},
      {"-x * 0 is the one zero", -x, '*', Real{}, Real{}},
      {"0 / -x is the one zero", Real{}, '/', -x, Real{}},
  });
}

TEST(RealArithmetic, HalfwayCasesGoAwayFromZero) {
  const Real twoTo39 = RealFromParts(false, 1, 39);
  const Real twoTo40 = RealFromParts(false, 1, 40);
  const Real three = RealFromParts(false, 3, 0);
  // From 2^39 up to 2^40 neighbouring values are 1 apart, so 2^39 + 1/2 is exactly halfway and
  // must become 2^39 + 1.
  const Real justAboveTwoTo39 = RealFromParts(false, kBit39 + 1, 0);
  // 3 * (2^39 + 1) = 3 * 2^39 + 3 needs 41 bits, so its neighbours are 2 apart. It lies halfway
  // between 3 * 2^39 + 2 and 3 * 2^39 + 4; away from zero is the latter, written as (3 * 2^38 + 2)
  // * 2.
  const Real threeTimesJustAbove = RealFromParts(false, 3 * (kBit39 >> 1) + 2, 1);
  // Subtraction needs care at a power of two, because the spacing halves below it. 2^40 - 1/2 is
  // halfway between 2^40 - 1 and 2^40 and goes back up to 2^40, while 2^40 - 3/2 gives 2^40 - 1.
  // Likewise 1 - 2^-41 is halfway below 1 and stays 1.
  ExpectResults({
      {"2^39 + 1/2", twoTo39, '+', kHalf, justAboveTwoTo39},
      {"-2^39 + -1/2", -twoTo39, '+', -kHalf, -justAboveTwoTo39},
      {"1 + 2^-40", kOne, '+', RealFromParts(false, 1, -40), RealFromParts(false, kBit39 + 1, -39)},
      {"1 + just below half an ulp", kOne, '+', RealFromParts(false, kTop40, -80), kOne},
      {"1 + just above half an ulp", kOne, '+', RealFromParts(false, kBit39 + 1, -79),
       RealFromParts(false, kBit39 + 1, -39)},
      {"2^40 - 1/2", twoTo40, '-', kHalf, twoTo40},
      {"2^40 - 3/2", twoTo40, '-', RealFromParts(false, 3, -1), RealFromParts(false, kTop40, 0)},
      {"-2^40 - -3/2", -twoTo40, '-', -RealFromParts(false, 3, -1),
       -RealFromParts(false, kTop40, 0)},
      {"1 - 2^-41", kOne, '-', RealFromParts(false, 1, -41), kOne},
      {"1 - 3/4 ulp below 1", kOne, '-', RealFromParts(false, 3, -42),
       RealFromParts(false, kTop40, -40)},
      {"(1 + 2^-39) - 2^-40", RealFromParts(false, kBit39 + 1, -39), '-',
       RealFromParts(false, 1, -40), RealFromParts(false, kBit39 + 1, -39)},
      {"(1 + 2^-39) - just above half an ulp", RealFromParts(false, kBit39 + 1, -39), '-',
       RealFromParts(false, kBit39 + 1, -79), kOne},
      {"3 * (2^39 + 1)", three, '*', justAboveTwoTo39, threeTimesJustAbove},
      {"-3 * (2^39 + 1)", -three, '*', justAboveTwoTo39, -threeTimesJustAbove},
      {"-3 * -(2^39 + 1)", -three, '*', -justAboveTwoTo39, threeTimesJustAbove},
      {"(1 + 2^-39)^2 just above an exact value", RealFromParts(false, kBit39 + 1, -39), '*',
       RealFromParts(false, kBit39 + 1, -39), RealFromParts(false, kBit39 + 2, -39)},
      {"3 * (2^40 - 3) above halfway", three, '*', RealFromParts(false, kTop40 - 2, 0),
       RealFromParts(false, 3 * (kBit39 >> 1) - 2, 2)},
  });
}

// A quotient of two 40-bit significands is never exactly halfway between two values of the
// type, so division is checked on both sides of it: the first bit past the 40 kept decides.
TEST(RealArithmetic, QuotientsRoundOnTheirFirstDroppedBit) {
  // 1/3 is 4/3 * 2^-2, and exponent field 127 stands for 2^-2. The 39 fraction bits hold 2^39 / 3,
  // which leaves remainder 2, more than half the divisor, so the last digit goes up from A to B.
  // For 1/7 the fraction is 2^39 / 7 with remainder 1, less than half, so it is cut off for either
  // sign.
  const Real oneThird = Real::FromFields(false, 127, 0x2AAAAAAAAB);
  ExpectResults({
      {"1 / 3 up", kOne, '/', RealFromParts(false, 3, 0), oneThird},
      {"-1 / 3 away from zero", -kOne, '/', RealFromParts(false, 3, 0), -oneThird},
      {"1 / -3 away from zero", kOne, '/', -RealFromParts(false, 3, 0), -oneThird},
      {"2 / 3 up", kTwo, '/', RealFromParts(false, 3, 0),
       Real::FromFields(false, 128, 0x2AAAAAAAAB)},
      {"1 / 5 up", kOne, '/', RealFromParts(false, 5, 0),
       Real::FromFields(false, 126, 0x4CCCCCCCCD)},
      {"-1 / 7 down toward zero", -kOne, '/', RealFromParts(false, 7, 0),
       Real::FromFields(true, 126, 0x1249249249)},
      {"exact", RealFromParts(false, kTop40, 0), '/', RealFromParts(false, 1, 20),
       RealFromParts(false, kTop40, -20)},
  });
}

TEST(RealArithmetic, CarriesRaiseTheExponent) {
  // All 40 bits are ones here, so adding 1 carries out of the top and leaves a single bit with a
  // higher exponent. Rounding can cause the same carry: 2 - 2^-77 is far closer to 2 than to its
  // lower neighbour 2 - 2^-39.
  const Real justBelowTwoTo40 = RealFromParts(false, kTop40, 0);
  ExpectResults({
      {"(2^40 - 1) + 1", justBelowTwoTo40, '+', kOne, RealFromParts(false, 1, 40)},
      {"(2^40 - 1) + 1/2 rounds up", justBelowTwoTo40, '+', kHalf, RealFromParts(false, 1, 40)},
      {"-(2^40 - 1) - 1/2 rounds away", -justBelowTwoTo40, '-', kHalf,
       -RealFromParts(false, 1, 40)},
      {"1 + 1", kOne, '+', kOne, kTwo},
      {"(1 + 2^-39) * (2 - 2^-38) = 2 - 2^-77", RealFromParts(false, kBit39 + 1, -39), '*',
       RealFromParts(false, kTop40 - 1, -39), kTwo},
      {"negative product", -RealFromParts(false, kBit39 + 1, -39), '*',
       RealFromParts(false, kTop40 - 1, -39), -kTwo},
  });
}

// Whether a result is below 2^-128 is decided after rounding. Only a product can round up to
// 2^-128 from below: a quotient of two values of the type never lies within half an ulp under a
// power of two.
TEST(RealArithmetic, ResultsBelowTheSmallestMagnitudeBecomeZero) {
  // This is 2^-127 - 2^-167. Half of it, 2^-128 - 2^-168, fits in 40 bits without rounding, so
  // nothing lifts it to 2^-128 and the result is zero.
  const Real justBelowTwoToMinus127 = Real::FromFields(false, 1, kAllFraction);
  // The product that rounds up relies on 13367 * 164511353 = 2^41 - 1. Those 41 one bits are
  // halfway between 2^41 - 2 and 2^41, so the value 2^-128 - 2^-169 goes up to 2^-128 and
  // survives. A check for smallness made before rounding would wrongly give zero.
  ExpectResults({
      {"product just below 2^-128", RealFromParts(false, 1, -64), '*',
       RealFromParts(false, kTop40, -104), Real{}},
      {"negative product just below 2^-128", -RealFromParts(false, 1, -64), '*',
       RealFromParts(false, kTop40, -104), Real{}},
      {"product rounding up to 2^-128", RealFromParts(false, 13367, -84), '*',
       RealFromParts(false, 164511353, -85), kSmallest},
      {"negative product rounding up to 2^-128", RealFromParts(false, 13367, -84), '*',
       -RealFromParts(false, 164511353, -85), -kSmallest},
      {"product exactly 2^-128", RealFromParts(false, 1, -64), '*', RealFromParts(false, 1, -64),
       kSmallest},
      {"product far below", kSmallest, '*', kSmallest, Real{}},
      {"quotient just below 2^-128", justBelowTwoToMinus127, '/', kTwo, Real{}},
      {"negative quotient just below 2^-128", -justBelowTwoToMinus127, '/', kTwo, Real{}},
      {"quotient rounding down below 2^-128", kSmallest, '/', RealFromParts(false, kBit39 + 1, -39),
       Real{}},
      {"quotient exactly 2^-128", RealFromParts(false, 1, -127), '/', kTwo, kSmallest},
      {"difference 2^-167", Real::FromFields(false, 1, 1), '-', kSmallest, Real{}},
      {"difference 2^-167 across exponents", RealFromParts(false, 1, -127), '-',
       justBelowTwoToMinus127, Real{}},
  });
}

TEST(RealArithmetic, OverflowGivesTheLargestMagnitudeWithTheResultsSign) {
  // The last place of the largest value is worth 2^87, so adding 2^86 is exactly halfway and
  // rounds to 2^127, which is out of range and falls back to the largest value. The final row
  // comes close to the limit without crossing it.
  ExpectResults({
      {"largest * 2", kLargest, '*', kTwo, kLargest},
      {"-largest * 2", -kLargest, '*', kTwo, -kLargest},
      {"largest * -2", kLargest, '*', -kTwo, -kLargest},
      {"largest + largest", kLargest, '+', kLargest, kLargest},
      {"-largest - largest", -kLargest, '-', kLargest, -kLargest},
      {"largest + half its ulp rounds to 2^127", kLargest, '+', RealFromParts(false, 1, 86),
       kLargest},
      {"-largest - half its ulp", -kLargest, '-', RealFromParts(false, 1, 86), -kLargest},
      {"largest / 0.5", kLargest, '/', kHalf, kLargest},
      {"1 / 2^-128", kOne, '/', kSmallest, kLargest},
      {"-1 / 2^-128", -kOne, '/', kSmallest, -kLargest},
      {"2^126 * (2 - 2^-39) is the largest, no overflow", RealFromParts(false, 1, 126), '*',
       RealFromParts(false, kTop40, -39), kLargest},
  });
}

TEST(RealArithmetic, DivisionByZeroGivesTheLargestMagnitudeWithTheDividendsSign) {
  // A zero dividend wins over the zero divisor: 0 / 0 is 0, not the largest magnitude.
  ExpectResults({
      {"1 / 0", kOne, '/', Real{}, kLargest},
      {"-1 / 0", -kOne, '/', Real{}, -kLargest},
      {"2^-128 / 0", kSmallest, '/', Real{}, kLargest},
      {"0 / 0", Real{}, '/', Real{}, Real{}},
  });
}

struct WholePartCase {
  const char* what;
  Real x;
  WideInt whole;
};

TEST(RealArithmetic, WholePartTruncatesTowardZero) {
  // The shift fills bits 87 to 126. It is done in the unsigned type, and the result still fits a
  // positive WideInt.
  const WideInt largestWhole = static_cast<WideInt>(WideUnsigned{kTop40} << 87);
  // The rows tell truncation from both rounding and flooring: 2^39 - 1/2 must not become 2^39, and
  // -1.75 must give -1, not -2. In the row with fraction bits everywhere, the shift by 20 drops
  // the five hex digits EF123, nearly a whole unit, and still leaves -0x9ABCD.
  const WholePartCase cases[] = {
      {"0", Real{}, 0},
      {"2^-128", kSmallest, 0},
      {"-1/2", -kHalf, 0},
      {"1 - 2^-40", RealFromParts(false, kTop40, -40), 0},
      {"1", kOne, 1},
      {"-1.75", -RealFromParts(false, 7, -2), -1},
      {"2 - 2^-39", RealFromParts(false, kTop40, -39), 1},
      {"2^39 - 1/2", RealFromParts(false, kTop40, -1), (WideInt{1} << 39) - 1},
      {"-(2^38 + 1/2)", -RealFromParts(false, kBit39 + 1, -1), -(WideInt{1} << 38)},
      {"fraction bits everywhere", -RealFromParts(false, 0x9ABCDEF123, -20), -0x9ABCD},
      {"2^40 - 1", RealFromParts(false, kTop40, 0), (WideInt{1} << 40) - 1},
      {"2^100 + 2^61", RealFromParts(false, kBit39 + 1, 61),
       (WideInt{1} << 100) + (WideInt{1} << 61)},
      {"largest", kLargest, largestWhole},
      {"-largest", -kLargest, -largestWhole},
  };
  for (const WholePartCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Comparing decimal texts makes a mismatch print both numbers in full.
    EXPECT_EQ(DecimalText(WholePart(c.x)), DecimalText(c.whole));
  }
}

struct IntegerCase {
  const char* what;
  WideInt n;
  Real want;
};

TEST(RealArithmetic, IntegersBeyond40BitsRoundOnceHalfwayAway) {
  const WideInt twoTo40 = WideInt{1} << 40;
  const WideInt twoTo41 = WideInt{1} << 41;
  const WideInt largestWhole = static_cast<WideInt>(WideUnsigned{kTop40} << 87);
  // This is 2^127 - 1, the largest WideInt. The smallest is reached below as -maximum - 1, because
  // 2^127 itself cannot be written in the type.
  const WideInt maximum = static_cast<WideInt>(~WideUnsigned{0} >> 1);
  // Above 2^41 neighbours are 4 apart: 2^41 + 1 goes down to 2^41, while 2^41 + 2 is halfway and
  // goes up to 2^41 + 4. Rounding in two steps, first to a multiple of 2, would turn 2^41 + 1 into
  // 2^41 + 2 and then into 2^41 + 4, which the row for 2^41 + 1 rules out.
  const IntegerCase cases[] = {
      {"2^40 + 1", twoTo40 + 1, RealFromParts(false, kBit39 + 1, 1)},
      {"-(2^40 + 1)", -(twoTo40 + 1), -RealFromParts(false, kBit39 + 1, 1)},
      {"2^40 + 3", twoTo40 + 3, RealFromParts(false, kBit39 + 2, 1)},
      {"2^41 + 1", twoTo41 + 1, RealFromParts(false, 1, 41)},
      {"2^41 + 2", twoTo41 + 2, RealFromParts(false, kBit39 + 1, 2)},
      {"2^41 + 3", twoTo41 + 3, RealFromParts(false, kBit39 + 1, 2)},
      {"-(2^60 + 2^20)", -((WideInt{1} << 60) + (WideInt{1} << 20)),
       -RealFromParts(false, kBit39 + 1, 21)},
      {"10^20", static_cast<WideInt>(100000000000) * 1000000000,
       Real::FromFields(false, 195, 0x2D78EBC5AC)},
      {"largest", largestWhole, kLargest},
      {"just below largest + half its ulp", largestWhole + (WideInt{1} << 86) - 1, kLargest},
      {"2^127 - 1", maximum, kLargest},
      {"-(2^127 - 1)", -maximum, -kLargest},
      {"-2^127", -maximum - 1, -kLargest},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RealFromInteger(c.n), c.want);
  }
}

// Whole numbers below 2^40: structured bit patterns and fixed-seed random ones of every width.
std::vector<std::uint64_t> WholeNumbersBelow2To40() {
  std::vector<std::uint64_t> numbers = {1, 2, 3, kTop40, kTop40 - 1};
  for (int k = 1; k < 40; ++k) {
    const std::uint64_t bit = std::uint64_t{1} << k;
    // Around each power of two this adds its neighbours, shifted alternating patterns, all ones
    // with one bit cleared, and all ones with the low k bits cleared. The largest k is 39, so bit
    // + 1 stays below 2^40.
    numbers.insert(numbers.end(), {bit, bit - 1, bit + 1, kAlternating >> k,
                                   (kAlternating << 1) >> k, kTop40 ^ bit, (kTop40 >> k) << k});
  }
  std::mt19937_64 random(0x5EED0002);
  // The shift is 24 to 63, which leaves 40 down to 1 bits of the 64-bit random value. A shift of
  // less than 24 could exceed the range that is exact.
  for (int i = 0; i < 20000; ++i) numbers.push_back(random() >> (24 + random() % 40));
  return numbers;
}

TEST(RealArithmetic, EveryWholeNumberBelow2To40IsExact) {
  for (const std::uint64_t n : WholeNumbersBelow2To40()) {
    // Zeros do occur in the list: kAlternating has 39 bits, so shifting it by 39 leaves 0, and
    // short random values can be 0 too.
    if (n == 0) continue;
    // ASSERT_TRUE below prints only its expression, so this trace is what names the failing
    // number.
    SCOPED_TRACE(n);
    const Real x = RealFromInteger(static_cast<WideInt>(n));
    ASSERT_EQ(x, RealFromParts(false, n, 0));
    ASSERT_EQ(RealFromInteger(-static_cast<WideInt>(n)), -x);
    ASSERT_TRUE(WholePart(x) == static_cast<WideInt>(n));
    ASSERT_TRUE(WholePart(-x) == -static_cast<WideInt>(n));
  }
}

}  // namespace
