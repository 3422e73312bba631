#include "base/big_unsigned.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "base/wide_integer.h"

namespace {

using Big = BigUnsigned<4>;
using Limbs = std::array<std::uint64_t, 4>;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr WideUnsigned kWideAllOnes = ~WideUnsigned{0};

constexpr WideUnsigned Wide(std::uint64_t high, std::uint64_t low) {
  return (WideUnsigned{high} << 64) | low;
}

// The operations work in constant expressions.
static_assert([] {
  Big x(WideUnsigned{1});
  x.ShiftLeft(255);
  return x.BitLength();
}() == 256);
static_assert([] {
  Big x(WideUnsigned{7});
  x.MultiplyByPowerOf<10>(40);
  x.Subtract(Big(WideUnsigned{1}));
  return x.DivideBy(10);
}() == 9);

TEST(BigUnsignedTest, MultiplyAgreesWithWideArithmetic) {
  struct Case {
    WideUnsigned value;
    std::uint64_t factor;
  };
  const Case cases[] = {
      {0, kAllOnes},
      {Wide(0, kAllOnes), kAllOnes},  // the carry fills the second limb
      {Wide(1, 0), std::uint64_t{1} << 63},
      {Wide(0x0123456789ABCDEF, 0xFEDCBA9876543210), 0},
      {Wide(0x00FFFFFFFFFFFFFF, kAllOnes), 255},
      {Wide(0, 0xFEDCBA9876543210), 0x0123456789ABCDEF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<std::uint64_t>(c.value));
    Big product(c.value);
    product.MultiplyBy(c.factor);
    EXPECT_EQ(product, Big(c.value * c.factor));
  }
}

TEST(BigUnsignedTest, MultiplyCarriesBeyondTheLowLimbs) {
  Big x(kWideAllOnes);
  x.MultiplyBy(kAllOnes);
  // (2^128 - 1) * (2^64 - 1) = 2^192 - 2^128 - 2^64 + 1
  EXPECT_EQ(x, Big(Limbs{1, kAllOnes, kAllOnes - 1, 0}));
}

TEST(BigUnsignedTest, ShiftLeftAgreesWithDoublingAtEveryBitOffset) {
  const Big start(Wide(0, 0xB5A3C7E1F0D29687));
  Big doubled = start;
  for (int count = 0; count + 64 <= Big::kBits; ++count) {
    SCOPED_TRACE(count);
    if (count > 0) doubled.MultiplyBy(2);
    Big shifted = start;
    shifted.ShiftLeft(count);
    EXPECT_EQ(shifted, doubled);
    EXPECT_EQ(shifted.BitLength(), 64 + count);
  }
}

TEST(BigUnsignedTest, ShiftRightAgreesWithHalvingAtEveryBitOffset) {
  const Big start(Limbs{0x0F1E2D3C4B5A6978, 0x8796A5B4C3D2E1F0, 0x1122334455667788, kAllOnes});
  Big halved = start;
  for (int count = 0; count < Big::kBits; ++count) {
    SCOPED_TRACE(count);
    if (count > 0) halved.DivideBy(2);
    Big shifted = start;
    shifted.ShiftRight(count);
    EXPECT_EQ(shifted, halved);
    EXPECT_EQ(shifted.BitLength(), Big::kBits - count);
  }
}

TEST(BigUnsignedTest, AddCarriesAsFarAsTheLimbsAreFull) {
  struct Case {
    Limbs value;
    std::uint64_t addend;
    Limbs sum;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, 0, {0, 0, 0, 0}},
      {{5, 0, 0, 0}, kAllOnes - 5, {kAllOnes, 0, 0, 0}},
      {{kAllOnes, 0, 0, 0}, 1, {0, 1, 0, 0}},
      {{kAllOnes, kAllOnes, kAllOnes, 0}, 2, {1, 0, 0, 1}},
      {{kAllOnes, 7, kAllOnes, 0}, kAllOnes, {kAllOnes - 1, 8, kAllOnes, 0}},
  };
  for (const Case& c : cases) {
    Big sum(c.value);
    sum.Add(c.addend);
    EXPECT_EQ(sum, Big(c.sum));
  }
}

TEST(BigUnsignedTest, SubtractBorrowsAcrossLimbs) {
  struct Case {
    Limbs minuend;
    Limbs subtrahend;
    Limbs difference;
  };
  const Case cases[] = {
      {{0, 0, 0, 1}, {1, 0, 0, 0}, {kAllOnes, kAllOnes, kAllOnes, 0}},
      {{5, 0, 7, 0}, {6, 0, 0, 0}, {kAllOnes, kAllOnes, 6, 0}},
      {{3, 4, 5, 6}, {3, 4, 5, 6}, {0, 0, 0, 0}},
      {{0, 1, 0, 0}, {kAllOnes, 0, 0, 0}, {1, 0, 0, 0}},
      {{kAllOnes, kAllOnes, kAllOnes, kAllOnes},
       {kAllOnes, 0, kAllOnes, 0},
       {0, kAllOnes, 0, kAllOnes}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minuend[0]);
    Big difference(c.minuend);
    difference.Subtract(Big(c.subtrahend));
    EXPECT_EQ(difference, Big(c.difference));
  }
}

TEST(BigUnsignedTest, AddCarriesAcrossLimbs) {
  struct Case {
    Limbs augend;
    Limbs addend;
    Limbs sum;
  };
  const Case cases[] = {
      {{kAllOnes, kAllOnes, kAllOnes, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}},
      {{kAllOnes, 0, 6, 0}, {1, 0, kAllOnes, 0}, {0, 1, 5, 1}},
      {{3, 4, 5, 6}, {0, 0, 0, 0}, {3, 4, 5, 6}},
      {{kAllOnes, kAllOnes, 0, 0}, {kAllOnes, kAllOnes, 0, 0}, {kAllOnes - 1, kAllOnes, 1, 0}},
      {{0, kAllOnes, 0, kAllOnes - 1},
       {kAllOnes, 0, kAllOnes, 0},
       {kAllOnes, kAllOnes, kAllOnes, kAllOnes - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.augend[0]);
    Big sum(c.augend);
    sum.Add(Big(c.addend));
    EXPECT_EQ(sum, Big(c.sum));
    Big back = sum;
    back.Subtract(Big(c.addend));
    EXPECT_EQ(back, Big(c.augend));
  }
}

TEST(BigUnsignedTest, DivideGivesQuotientAndRemainder) {
  const Limbs dividends[] = {
      {0, 0, 0, 0},
      {12345, 0, 0, 0},
      {0x0123456789ABCDEF, 0xFEDCBA9876543210, 0, 0},
      {kAllOnes, kAllOnes, kAllOnes, kAllOnes},
      {0, 0, 0, 0x8000000000000000},
      {0x9E3779B97F4A7C15, 0, 0xF39CC0605CEDC834, 0x1082276BF3A27251},
  };
  const std::uint64_t divisors[] = {
      1, 3, 10, 10'000'000'000'000'000'000u, std::uint64_t{1} << 63, kAllOnes};
  for (const Limbs& dividend : dividends) {
    for (std::uint64_t divisor : divisors) {
      SCOPED_TRACE(testing::Message() << dividend[3] << " " << dividend[0] << " / " << divisor);
      Big quotient(dividend);
      const std::uint64_t remainder = quotient.DivideBy(divisor);
      EXPECT_LT(remainder, divisor);
      Big rest(dividend);
      Big multiple = quotient;
      multiple.MultiplyBy(divisor);
      rest.Subtract(multiple);
      EXPECT_EQ(rest, Big(WideUnsigned{remainder}));
      if (dividend[2] == 0 && dividend[3] == 0) {
        EXPECT_EQ(quotient, Big(Wide(dividend[1], dividend[0]) / divisor));
      }
    }
  }
}

TEST(BigUnsignedTest, ComparisonOrdersByTheHighestDifferingLimb) {
  const std::vector<Big> ascending = {
      Big(),
      Big(Limbs{1, 0, 0, 0}),
      Big(Limbs{kAllOnes, 0, 0, 0}),
      Big(Limbs{0, 1, 0, 0}),
      Big(Limbs{kAllOnes, kAllOnes, kAllOnes, 0}),
      Big(Limbs{0, 0, 0, 1}),
      Big(Limbs{kAllOnes, 0, 0, 1}),
      Big(Limbs{0, 1, 0, 1}),
      Big(Limbs{kAllOnes, kAllOnes, kAllOnes, kAllOnes}),
  };
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      SCOPED_TRACE(testing::Message() << i << " vs " << j);
      EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j);
    }
  }
}

TEST(BigUnsignedTest, BitLength) {
  struct Case {
    Limbs value;
    int bits;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, 0},   {{1, 0, 0, 0}, 1},   {{kAllOnes, 0, 0, 0}, 64},
      {{0, 1, 0, 0}, 65},  {{5, 0, 2, 0}, 130}, {{0, 0, 0, kAllOnes}, 256},
      {{0, 0, 0, 1}, 193},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(Big(c.value).BitLength(), c.bits);
  }
}

TEST(BigUnsignedTest, PowersAgreeWithRepeatedMultiplication) {
  WideUnsigned powerOfFive = 1;
  for (int exponent = 0; exponent <= 55; ++exponent) {  // 5^55 < 2^128
    SCOPED_TRACE(exponent);
    Big power(WideUnsigned{1});
    power.MultiplyByPowerOf<5>(exponent);
    EXPECT_EQ(power, Big(powerOfFive));
    powerOfFive *= 5;
  }
  WideUnsigned powerOfTen = 1;
  for (int exponent = 0; exponent <= 38; ++exponent) {  // 10^38 < 2^128
    SCOPED_TRACE(exponent);
    Big power(WideUnsigned{3});
    power.MultiplyByPowerOf<10>(exponent);
    EXPECT_EQ(power, Big(3 * powerOfTen));
    powerOfTen *= 10;
  }
}

TEST(BigUnsignedTest, LargePowerDividesBackExactly) {
  BigUnsigned<7> power(WideUnsigned{1});
  power.MultiplyByPowerOf<5>(170);
  EXPECT_EQ(power.BitLength(), 395);  // 5^170 lies between 2^394 and 2^395
  for (int i = 0; i < 170; ++i) ASSERT_EQ(power.DivideBy(5), 0u) << i;
  EXPECT_EQ(power, BigUnsigned<7>(WideUnsigned{1}));
}

}  // namespace
