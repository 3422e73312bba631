/*
 * Checks the stored six-byte form of Real: decoding and encoding, the sign bit, the many spellings
 * of zero, and ordering. One table of known values drives both the decoding test and the negation
 * test, so a row added there is checked by both. The other tests build their inputs from junk
 * zeros, seeded random bytes or separate fields.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "real/real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"

namespace {

const Real kSmallest = SmallestReal();
const Real kLargest = LargestReal();

struct StoredValue {
  const char* what;
  // Byte 0 is the exponent; bytes 1 to 5 hold the fraction, lowest byte first, with the sign in
  // the top bit of byte 5.
  Real::Bytes bytes;
  bool negative;
  // For a nonzero value this includes the leading 1 that the bytes leave out, so it lies between
  // 2^39 and 2^40 - 1.
  std::uint64_t significand;  // value = significand * 2^exponent
  // The exponent byte minus 168: 129 for the bias and 39 for the fraction bits. For 10 the byte is
  // 0x84 = 132, giving -36, and 10 * 2^36 * 2^-36 = 10.
  int exponent;
};

constexpr std::uint64_t kTop40 = (std::uint64_t{1} << 40) - 1;
// The hidden bit alone, which is the significand of every power of two.
constexpr std::uint64_t kBit39 = std::uint64_t{1} << 39;

const StoredValue kStoredValues[] = {
    {"0", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false, 0, 0},
    {"1", {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, false, kBit39, -39},
    {"-1", {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}, true, kBit39, -39},
    {"0.5", {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}, false, kBit39, -40},
    {"2", {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}, false, kBit39, -38},
    {"10", {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}, false, 10 * (std::uint64_t{1} << 36), -36},
    {"1000", {0x8A, 0x00, 0x00, 0x00, 0x00, 0x7A}, false, 1000 * (std::uint64_t{1} << 30), -30},
    {"-1000", {0x8A, 0x00, 0x00, 0x00, 0x00, 0xFA}, true, 1000 * (std::uint64_t{1} << 30), -30},
    {"2^39", {0xA8, 0x00, 0x00, 0x00, 0x00, 0x00}, false, kBit39, 0},
    {"2^40 - 1", {0xA8, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, false, kTop40, 0},
    {"nearest to 0.1", {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, false, 0xCCCCCCCCCD, -43},
    {"1 + a bit in every byte", {0x81, 0x01, 0x02, 0x04, 0x08, 0x10}, false, 0x9008040201, -39},
    {"negative, every byte mixed", {0xC0, 0xEF, 0xCD, 0xAB, 0x89, 0xE7}, true, 0xE789ABCDEF, 24},
    {"smallest magnitude 2^-128", {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, false, kBit39, -167},
    {"largest magnitude", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, false, kTop40, 87},
    {"negative largest", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true, kTop40, 87},
};

TEST(RealCodec, StoredBytesGiveTheirValueAndBack) {
  for (const StoredValue& row : kStoredValues) {
    SCOPED_TRACE(row.what);
    const Real x = Real::FromBytes(row.bytes);
    const Real::Parts parts = x.Decompose();
    EXPECT_EQ(parts.negative, row.negative);
    EXPECT_EQ(parts.significand, row.significand);
    EXPECT_EQ(parts.exponent, row.exponent);
    EXPECT_EQ(x.ToBytes(), row.bytes);
  }
}

TEST(RealCodec, NegationFlipsOnlyTheSignBitAndKeepsZeroPositive) {
  for (const StoredValue& row : kStoredValues) {
    SCOPED_TRACE(row.what);
    const Real x = Real::FromBytes(row.bytes);
    Real::Bytes flipped = row.bytes;
    // Zero has no negative form, so its bytes must come back unchanged.
    if (row.bytes[0] != 0) flipped[5] ^= 0x80;
    EXPECT_EQ((-x).ToBytes(), flipped);
  }
}

TEST(RealCodec, ExponentByteZeroMeansZeroWhateverTheOtherBytesHold) {
  const Real::Bytes junk[] = {
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0x00, 0x01, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A},
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x7F},
  };
  // The one pattern that zero is written as, whichever junk it was read from.
  const Real::Bytes zeroBytes{};
  for (const Real::Bytes& bytes : junk) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const Real x = Real::FromBytes(bytes);
    EXPECT_TRUE(x.IsZero());
    EXPECT_FALSE(x.IsNegative());
    EXPECT_EQ(x, Real{});
    EXPECT_EQ(x.ToBytes(), zeroBytes);
    EXPECT_EQ(x.Decompose().significand, 0u);
    EXPECT_EQ((-x).ToBytes(), zeroBytes);
  }
  EXPECT_EQ(Real::FromFields(true, 0, 12345), Real{});
}

TEST(RealCodec, EveryNonzeroPatternSurvivesARoundTrip) {
  // The fixed seed repeats the same patterns on each run, so a failure can be reproduced.
  std::mt19937_64 random(0x5EED0001);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = random();
    Real::Bytes bytes;
    for (std::uint8_t& byte : bytes) {
      byte = static_cast<std::uint8_t>(bits);
      bits >>= 8;
    }
    // An exponent byte of 0 would decode as zero and lose the other bytes, so such a pattern is
    // moved to the smallest exponent.
    if (bytes[0] == 0) bytes[0] = 1;
    ASSERT_EQ(Real::FromBytes(bytes).ToBytes(), bytes) << testing::PrintToString(bytes);
  }
}

TEST(RealCodec, OrderFollowsSignThenExponentThenFraction) {
  const std::uint64_t all = Real::kFractionMask;
  // Strictly ascending.
  const std::vector<Real> ascending = {
      -kLargest,
      Real::FromFields(true, 255, all - 1),
      Real::FromFields(true, 200, 0),
      Real::FromFields(true, 129, 1),
      Real::FromFields(true, 129, 0),
      Real::FromFields(true, 128, all),
      Real::FromFields(true, 1, 1),
      -kSmallest,
      Real{},
      kSmallest,
      Real::FromFields(false, 1, 1),
      Real::FromFields(false, 1, all),
      Real::FromFields(false, 2, 0),
      Real::FromFields(false, 128, all),
      Real::FromFields(false, 129, 0),
      Real::FromFields(false, 129, 1),
      Real::FromFields(false, 129, std::uint64_t{1} << 38),
      Real::FromFields(false, 130, 0),
      Real::FromFields(false, 255, all - 1),
      kLargest,
  };
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    // Runs over both orders of each pair and each value against itself.
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      SCOPED_TRACE(HexBytes(ascending[i]) + " against " + HexBytes(ascending[j]));
      EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j);
      EXPECT_EQ(ascending[i] == ascending[j], i == j);
    }
  }
}

}  // namespace
