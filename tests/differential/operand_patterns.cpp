/*
 * Supplies operands for differential tests in two ways: a fixed grid of exponent and fraction
 * patterns, and seeded random values and pairs shaped to cancel, align or round at a halfway
 * point. Fractions are handled without the hidden bit, and exponents are kept from 1 to 255 when
 * fields are put together. The random methods draw from one engine, so an added or reordered call
 * changes the operands that follow.
 */
#include "tests/differential/operand_patterns.h"

#include <algorithm>
#include <iterator>

#include "tests/support/real_parts.h"

namespace {

// The highest stored fraction bit, 2^38.
constexpr std::uint64_t kTopBit = kHiddenBit >> 1;

// count must stay below 64, the width of the shifted type.
std::uint64_t LowOnes(int count) {
  return (std::uint64_t{1} << count) - 1;
}

// Clears the bits below the run: HighOnes(2) clears the low 37 and leaves bits 38 and 37.
std::uint64_t HighOnes(int count) {
  return kFractionMask & ~LowOnes(kSignificandBits - 1 - count);
}

// An exponent byte of 0 would turn the operand into the value 0.
int ClampExponent(int exponent) {
  return std::clamp(exponent, 1, kLargestExponent);
}

}  // namespace

std::vector<std::uint64_t> FractionPatterns() {
  return {
      0,
      1,
      2,
      std::uint64_t{1} << 19,
      kTopBit >> 1,
      kTopBit,
      kTopBit | 1,
      HighOnes(2),
      HighOnes(20),
      LowOnes(20) << 10,
      LowOnes(2),
      LowOnes(20),
      LowOnes(38),
      kFractionMask - 1,
      kFractionMask,
      0x2AAAAAAAAA & kFractionMask,
      0x5555555555 & kFractionMask,
  };
}

std::vector<int> ExponentPatterns() {
  return {1,   2,   3,   40,  41,  64,  88,  89,  90,  127, 128,
          129, 130, 131, 168, 169, 170, 214, 253, 254, 255};
}

std::vector<Real> StructuredOperands() {
  // Zero goes in once by hand, since the exponent patterns start at 1; the grid adds 21 * 17 * 2 =
  // 714 values.
  std::vector<Real> operands{Real()};
  for (const int exponent : ExponentPatterns()) {
    for (const std::uint64_t fraction : FractionPatterns()) {
      operands.push_back(RealFromFields(false, exponent, fraction));
      operands.push_back(RealFromFields(true, exponent, fraction));
    }
  }
  return operands;
}

Real RandomOperands::AnyBytes() {
  Real::Bytes bytes;
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine_());
  return Real::FromBytes(bytes);
}

std::uint64_t RandomOperands::Fraction() {
  if (Coin()) return engine_() & kFractionMask;
  std::uint64_t fraction = 0;
  bool ones = Coin();
  // The inner loop advances filled and cuts the last run at 39 bits, so a first run of 39 gives
  // all ones or all zeros.
  for (int filled = 0; filled < kSignificandBits - 1;) {
    const int run = 1 + static_cast<int>(Below(kSignificandBits - 1));
    for (int i = 0; i < run && filled < kSignificandBits - 1; ++i, ++filled) {
      fraction = (fraction << 1) | (ones ? 1 : 0);
    }
    ones = !ones;
  }
  return fraction;
}

std::uint64_t RandomOperands::OddOfWidth(int bits) {
  // With one bit the top and the last bit coincide, and the shift count bits - 2 below would be
  // negative.
  if (bits == 1) return 1;
  const std::uint64_t middle = engine_() & LowOnes(bits - 2);
  return (std::uint64_t{1} << (bits - 1)) | (middle << 1) | 1;
}

std::pair<Real, Real> RandomOperands::NearbyExponents() {
  // Listing 0 and 1 twice makes them twice as likely. At distance 40 the smaller value's leading
  // bit is worth half the larger one's last bit, the edge of a rounding.
  static constexpr int kDistances[] = {0, 0, 1, 1, 2, 3, 39, 40, 41};
  const int exponentA = 1 + static_cast<int>(Below(kLargestExponent));
  int distance = kDistances[Below(std::size(kDistances))];
  if (Coin()) distance = -distance;
  // Near the ends of the range the clamp shortens the distance: 250 + 41 becomes 255, only 5 away.
  const int exponentB = ClampExponent(exponentA + distance);
  const std::uint64_t fractionA = Fraction();
  std::uint64_t fractionB = Fraction();
  if (Coin()) {
    // Nearly the same fraction: the two differ only in a few low bits.
    fractionB = fractionA ^ (engine_() & LowOnes(1 + static_cast<int>(Below(12))));
  }
  return {RealFromFields(Coin(), exponentA, fractionA),
          RealFromFields(Coin(), exponentB, fractionB)};
}

std::pair<Real, Real> RandomOperands::ShortProducts() {
  const int widthA = 2 + static_cast<int>(Below(kSignificandBits - 2));
  // The widths add up to 41 or 42. An odd product of 41 bits has a single 1 beyond the 40 kept, an
  // exact tie.
  const int widthB = kSignificandBits + 1 - widthA + static_cast<int>(Below(2));
  // Moves the leading 1 up to the hidden bit's place; the mask in the return statement then drops
  // it.
  const std::uint64_t significandA = OddOfWidth(widthA) << (kSignificandBits - widthA);
  const std::uint64_t significandB = OddOfWidth(widthB) << (kSignificandBits - widthB);
  const int exponentA = 1 + static_cast<int>(Below(kLargestExponent));
  int exponentB = 1 + static_cast<int>(Below(kLargestExponent));
  if (Below(4) != 0) {
    // The product's exponent byte is about exponentA + exponentB - 129.
    exponentB = ClampExponent(258 - exponentA + static_cast<int>(Below(5)) - 2);
  }
  return {RealFromFields(Coin(), exponentA, significandA & kFractionMask),
          RealFromFields(Coin(), exponentB, significandB & kFractionMask)};
}

std::uint64_t RandomOperands::SingleRunFraction() {
  if (Coin()) return engine_() & kFractionMask;
  const int start = static_cast<int>(Below(kSignificandBits - 1));
  // The length limit keeps the run inside the 39 bits: from start 38 only length 1 fits.
  const int length = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(39 - start)));
  return LowOnes(length) << start;
}

std::pair<Real, Real> RandomOperands::SingleRuns() {
  const int exponentA = 1 + static_cast<int>(Below(kLargestExponent));
  int exponentB = 1 + static_cast<int>(Below(kLargestExponent));
  if (Coin()) exponentB = ClampExponent(exponentA - 45 + static_cast<int>(Below(91)));
  return {RealFromFields(Coin(), exponentA, SingleRunFraction()),
          RealFromFields(Coin(), exponentB, SingleRunFraction())};
}
