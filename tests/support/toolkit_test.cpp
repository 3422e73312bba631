// The test toolkit on cases worked out by hand, so that a fault of a helper or a reference can
// neither hide a fault of the code nor raise a false alarm.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "tests/support/czech_text.h"
#include "tests/support/exact_breakdown.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"
#include "tests/support/reference_fixed_text.h"

namespace {

// The value 1: exponent 0x81 is 129, and the hidden bit 2^39 times 2^(129 - 168) is 1.
const Real::Bytes kOneBytes = {0x81, 0, 0, 0, 0, 0};

TEST(RealParts, PacksTheFieldsByteByByte) {
  EXPECT_EQ(RealFromParts(false, 1, 0).ToBytes(), kOneBytes);
  // Trailing zeros must not count against the 40 bits, so this is plain 10 = 1.25 * 2^3: exponent
  // 129 + 3 = 0x84, and the quarter sets bit 37 of the fraction, 0x20 in byte 5.
  EXPECT_EQ(RealFromParts(false, WideUnsigned{10} << 50, -50).ToBytes(),
            (Real::Bytes{0x84, 0, 0, 0, 0, 0x20}));
  // -1.5: the half sets 0x40 in byte 5 and the sign adds 0x80.
  EXPECT_EQ(RealFromParts(true, 3, -1).ToBytes(), (Real::Bytes{0x81, 0, 0, 0, 0, 0xC0}));
  EXPECT_EQ(RealFromFields(false, 0x7D, 0x4CCCCCCCCD).ToBytes(),
            (Real::Bytes{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
  EXPECT_EQ(LargestReal(true).ToBytes(), (Real::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(SmallestReal().ToBytes(), (Real::Bytes{0x01, 0, 0, 0, 0, 0}));
  // Byte 5 is the sign 0x80 plus 0x67, the top seven bits of the fraction, so the sign must be
  // masked off before the fraction is put together.
  const RealFields fields = FieldsOf(Real::FromBytes({0xC0, 0xEF, 0xCD, 0xAB, 0x89, 0xE7}));
  EXPECT_TRUE(fields.negative);
  EXPECT_EQ(fields.exponent, 0xC0);
  EXPECT_EQ(fields.fraction, 0x6789ABCDEFu);
}

// One case for each way to fail: a zero significand, one of 41 bits with no trailing zeros, 2^-129
// just under the smallest magnitude, and 2^127 just over the largest.
TEST(RealParts, RefusesWhatTheTypeDoesNotHold) {
  EXPECT_THROW(RealFromParts(false, 0, 0), std::invalid_argument);
  EXPECT_THROW(RealFromParts(false, (WideUnsigned{1} << 40) + 1, 0), std::invalid_argument);
  EXPECT_THROW(RealFromParts(false, 1, -129), std::invalid_argument);
  EXPECT_THROW(RealFromParts(false, 1, 127), std::invalid_argument);
}

TEST(HexBytes, WritesUpperCasePairsBetweenBlanks) {
  EXPECT_EQ(HexBytes(RealFromParts(false, 1, 0)), "81 00 00 00 00 00");
  // A hex escape takes in every hex digit that follows it, so the letter after one has to be
  // something like z; an a to f would change the byte.
  EXPECT_EQ(HexBytes(std::string_view("\x80\xA1z")), "80 A1 7A");
  EXPECT_EQ(HexBytes(CountedString<15>("")), "");
}

// `rounded` is empty where the value lies beyond the range, which is not the same as the six zero
// bytes of a value rounded to 0.
struct RoundingCase {
  const char* what;
  mpq_class value;
  std::optional<Real::Bytes> rounded;
};

TEST(RoundedToReal, RoundsOnceToNearestWithTiesAwayFromZero) {
  const mpq_class twoTo127 = ExactPowerOfTwo(127);
  // From 2^40 on, neighbouring values lie 2 apart, so 2^40 + 1 is a tie and goes to fraction 1. At
  // the top the largest value is 2^127 - 2^87 and the next step would be 2^127; their midpoint
  // 2^127 - 2^86 rounds away from zero and so out of the range.
  const std::vector<RoundingCase> cases = {
      {"0", 0, Real::Bytes{}},
      {"1/10 rounds up", mpq_class(1, 10), Real::Bytes{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {"2^40 + 1 is a tie", ExactPowerOfTwo(40) + 1, Real::Bytes{0xA9, 0x01, 0, 0, 0, 0}},
      {"-(2^40 + 1) is a tie", -(ExactPowerOfTwo(40) + 1), Real::Bytes{0xA9, 0x01, 0, 0, 0, 0x80}},
      {"2^40 + 1 - 2^-9 goes down", ExactPowerOfTwo(40) + 1 - ExactPowerOfTwo(-9),
       Real::Bytes{0xA9, 0, 0, 0, 0, 0}},
      {"just below 2^-128 rounds up to it", ExactPowerOfTwo(-128) - ExactPowerOfTwo(-170),
       Real::Bytes{0x01, 0, 0, 0, 0, 0}},
      {"2^-129 is 0", ExactPowerOfTwo(-129), Real::Bytes{}},
      {"just below the tie above the largest", twoTo127 - ExactPowerOfTwo(86) - ExactPowerOfTwo(-1),
       Real::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"the tie above the largest is beyond the range", twoTo127 - ExactPowerOfTwo(86),
       std::nullopt},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Real> rounded = RoundedToReal(c.value);
    // Stops the test on a mismatch, so that the check of `rounded` below also covers the
    // dereference of `c.rounded`.
    ASSERT_EQ(rounded.has_value(), c.rounded.has_value());
    if (rounded) {
      EXPECT_EQ(HexBytes(*rounded), HexBytes(Real::FromBytes(*c.rounded)));
    }
  }
}

TEST(RoundedToReal, RoundsAnExactDecimalHoweverFarItsExponent) {
  // The digits come most significant first and the exponent belongs to the last one: {2, 5} with
  // -1 is 2.5.
  const auto rounded = [](bool negative, std::vector<std::uint8_t> digits, std::int64_t exponent) {
    const std::optional<Real> value =
        RoundedToReal(ExactDecimal::FromDigits(negative, digits, exponent).value());
    return value ? HexBytes(*value) : "beyond the range";
  };
  EXPECT_EQ(rounded(false, {1}, -1), "7D CD CC CC CC 4C");
  EXPECT_EQ(rounded(true, {2, 5}, -1), "82 00 00 00 00 A0");
  EXPECT_EQ(rounded(false, {}, 0), "00 00 00 00 00 00");
  EXPECT_EQ(rounded(false, {1}, 38), "FF B5 50 99 76 16");
  // The largest value is about 1.7 * 10^38, so 10^38 still fits and 10^39 does not.
  EXPECT_EQ(rounded(false, {1}, 39), "beyond the range");
  EXPECT_EQ(rounded(true, {9, 9}, ExactDecimal::kExponentLimit), "beyond the range");
  // The smallest magnitude, 2^-128, is about 2.94 * 10^-39: 3 * 10^-39 lies just above it and is
  // kept, while 2 * 10^-39 becomes 0.
  EXPECT_EQ(rounded(false, {3}, -39), "01 FF 27 1E AB 02");
  EXPECT_EQ(rounded(false, {2}, -39), "00 00 00 00 00 00");
  // A negative value that rounds to 0 loses its sign too: all six bytes are zero.
  EXPECT_EQ(rounded(true, {9}, -ExactDecimal::kExponentLimit), "00 00 00 00 00 00");
}

TEST(DecimalReal, IsTheNearestValueToTheDecimal) {
  EXPECT_EQ(HexBytes(DecimalReal(1, -1)), "7D CD CC CC CC 4C");
  EXPECT_EQ(HexBytes(DecimalReal(-7, 0)), "83 00 00 00 00 E0");
  EXPECT_EQ(HexBytes(DecimalReal(0, 5)), "00 00 00 00 00 00");
  // 2 * 10^38 is past the largest value; here that throws, where RoundedToReal returns an empty
  // result.
  EXPECT_THROW(DecimalReal(2, 38), std::invalid_argument);
}

TEST(NeighbourOf, GivesTheValuesOnEitherSide) {
  // 1/10 has no exact Real, so the two sides are adjacent values, one apart in the last fraction
  // bit.
  EXPECT_EQ(HexBytes(NeighbourOf(mpq_class(1, 10), Side::kBelow)), "7D CC CC CC CC 4C");
  EXPECT_EQ(HexBytes(NeighbourOf(mpq_class(1, 10), Side::kAbove)), "7D CD CC CC CC 4C");
  // 1 is held exactly, and then both sides give the value itself, not the next one along.
  EXPECT_EQ(HexBytes(NeighbourOf(1, Side::kBelow)), "81 00 00 00 00 00");
  EXPECT_EQ(HexBytes(NeighbourOf(1, Side::kAbove)), "81 00 00 00 00 00");
  // Values just under 2^40 lie 1 apart, so the one above is 2^40 itself: the fraction carries over
  // to 0 and the exponent goes from 0xA8 to 0xA9.
  EXPECT_EQ(HexBytes(NeighbourOf(ExactPowerOfTwo(40) - ExactPowerOfTwo(-2), Side::kAbove)),
            "A9 00 00 00 00 00");
}

TEST(ExactValue, IsTheValueTheBytesStandFor) {
  // 0xCCCCCCCCCD is the fraction 0x4CCCCCCCCD with the hidden bit 2^39 added; the power is 125 -
  // 168 = -43.
  EXPECT_EQ(ExactValue(Real::FromBytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C})),
            mpq_class(mpz_class(0xCCCCCCCCCDul), ExactPowerOfTwo(43).get_num()));
  EXPECT_EQ(ExactValue(Real::FromBytes({0x83, 0, 0, 0, 0, 0xE0})), -7);
  // Exponent byte 0 means 0 whatever the fraction and sign bytes hold.
  EXPECT_EQ(ExactValue(Real::FromBytes({0, 0xFF, 0, 0, 0, 0xFF})), 0);
  EXPECT_EQ(DecimalExponent(mpq_class(1, 10)), -1);
  // The decimal exponent is that of the leading digit, not a rounded logarithm: 9.9 still gives 0.
  EXPECT_EQ(DecimalExponent(mpq_class(99, 10)), 0);
  // (2^40 - 1) * 2^87 written out in full.
  EXPECT_EQ(LargestWholeValue().get_str(), "170141183460314489226776631181521715200");
}

struct FixedCase {
  Real::Bytes value;
  int decimals;
  std::string text;
};

TEST(ReferenceFixedText, RoundsHalfAwayAtDecimalsOrElevenDigits) {
  // For 999999999999 the leading digit stands at 10^11, so the eleventh digit is the tens and
  // rounding there carries into a thirteenth digit. The largest value likewise keeps 17014118346
  // and is filled up with zeros. -2^-128 shows only zeros but keeps its minus.
  const std::vector<FixedCase> cases = {
      {Real::Bytes{}, 2, "0.00"},
      {kOneBytes, 2, "1.00"},
      {{0x7E, 0, 0, 0, 0, 0}, 2, "0.13"},                             // 1/8
      {{0x7E, 0, 0, 0, 0, 0x80}, 2, "-0.13"},                         // -1/8
      {{0x80, 0, 0, 0, 0, 0}, 0, "1"},                                // 1/2
      {{0x01, 0, 0, 0, 0, 0x80}, 2, "-0.00"},                         // -2^-128
      {{0xA8, 0xFF, 0x0F, 0xA5, 0xD4, 0x68}, 2, "1000000000000.00"},  // 999999999999
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 2, "170141183460000000000000000000000000000.00"},
  };
  for (const FixedCase& c : cases) {
    const Real x = Real::FromBytes(c.value);
    SCOPED_TRACE(HexBytes(x));
    EXPECT_EQ(ReferenceFixedText(x, c.decimals), c.text);
  }
}

TEST(CzechText, SpellsTheLettersInEachAlphabet) {
  // The same word is checked in two alphabets because they give Č different bytes, so a mix-up of
  // the tables would show.
  EXPECT_EQ(CzechText("Částka", TestAlphabet::kKamenicky), "\x80\xA0stka");
  EXPECT_EQ(CzechText("Částka", TestAlphabet::kLatin2), "\xAC\xA0stka");
  EXPECT_EQ(CzechText("tři sta", TestAlphabet::kWindowsCz), "t\xF8i sta");
  // The ASCII alphabet keeps the letters and drops their marks.
  EXPECT_EQ(CzechText("miliónů", TestAlphabet::kAscii), "milionu");
  // ß is refused with an exception, not replaced by some other character.
  EXPECT_THROW(CzechText("ß", TestAlphabet::kCp437), std::invalid_argument);
}

// 1234.56 Kč over today's list by hand: 1000, 200, 20, 10 and 2 x 2 Kč, 56 haléře left.
TEST(GreedyHalere, TakesThePiecesWorkedByHand) {
  // Amounts are in hundredths of a koruna. The counts follow the order of the list, largest piece
  // first, with a 0 for each piece not taken.
  const HalereBreakdown worked = GreedyHalere(123456, kCurrentListHalere);
  const std::vector<mpz_class> counts = {0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 2, 0};
  EXPECT_EQ(worked.counts, counts);
  EXPECT_EQ(worked.left, 56);
  // The second 50 and 20 of the DOS list come after the first ones have taken all they can.
  const HalereBreakdown dos = GreedyHalere(9000, kDosListHalere);
  // 90 Kč is one 50 and two 20s, at indexes 6 and 7; the later entries stay 0.
  const std::vector<mpz_class> dosCounts = {0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(dos.counts, dosCounts);
  EXPECT_EQ(dos.left, 0);
  const HalereBreakdown negative = GreedyHalere(-700, kDosListHalere);
  // Nothing is taken from a negative amount, which is left whole. The parentheses make 17 zeros,
  // one for each entry of the DOS list; braces would make a single element of value 17.
  EXPECT_EQ(negative.counts, std::vector<mpz_class>(17));
  EXPECT_EQ(negative.left, -700);
}

TEST(ExactCountValue, ConvertsBothWaysOverTheWholeWidth) {
  // 2^256 - 1 fills every bit of the count.
  const mpz_class largest = (mpz_class(1) << 256) - 1;
  EXPECT_EQ(ExactCountValue(ExactCountOf(largest)), largest);
  EXPECT_EQ(ExactCountValue(ExactCount(WideUnsigned{123456})), 123456);
  // 2^64 is the first value that needs more than one 64-bit word, so this catches words put
  // together in the wrong order.
  EXPECT_EQ(ExactCountOf(mpz_class(1) << 64), ExactCount(WideUnsigned{1} << 64));
  EXPECT_EQ(ExactCountValue(ExactCount()), 0);
  // 2^256 has to throw, as cutting it to the width would quietly give 0.
  EXPECT_THROW(ExactCountOf(largest + 1), std::invalid_argument);
}

}  // namespace
