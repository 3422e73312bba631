#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "base/big_unsigned.h"
#include "base/wide_integer.h"
#include "real/real.h"
#include "real/real_decimal.h"

namespace {

// A value with a negative binary exponent -k is significand * 5^k / 10^k, so its exact decimal
// digits are those of the integer significand * 5^k. An upper bound on the bits of 5^k follows
// from 5^3 = 125 < 128 = 2^7 and 5 < 2^3.
constexpr int PowerOfFiveBitsBound(int k) {
  return 7 * (k / 3) + 3 * (k % 3);
}
static_assert(5 * 5 * 5 < 128);

// The widest exact integer: the significand shifted by the highest exponent, or multiplied by
// 5 to the power of the lowest.
constexpr int kExactBits =
    std::max(Real::kSignificandBits + Real::kHighestExponent,
             Real::kSignificandBits + PowerOfFiveBitsBound(-Real::kLowestExponent));
constexpr int kExactLimbs = LimbsForBits(kExactBits);
static_assert(kExactBits == 431 && kExactLimbs == 7);
using ExactInteger = BigUnsigned<kExactLimbs>;

// The exact expansion is taken in chunks of 19 decimal digits, 10^19 being the largest power of
// ten in a limb. As 10^19 > 2^63, each chunk taken off removes at least 63 bits, so kChunkCount
// chunks hold every exact integer.
constexpr int kChunkDigits = 19;
constexpr std::array<std::uint64_t, kChunkDigits + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kChunkDigits + 1> powers{1};
  for (int i = 1; i <= kChunkDigits; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();
constexpr std::uint64_t kChunk = kPowersOfTen[kChunkDigits];
static_assert(kChunk > (std::uint64_t{1} << 63));
constexpr int kChunkCount = (kExactBits + 62) / 63;

constexpr int kSignificantDigits = 11;

// The number of decimal digits of the integer part of the largest magnitude.
constexpr int LargestIntegerDigits() {
  WideUnsigned largest = Real::kLargestWhole;
  int digits = 0;
  for (; largest != 0; largest /= 10) ++digits;
  return digits;
}

// The longest text: the sign, the integer part of the largest magnitude with a digit more from a
// carry of the rounding, the point and the decimals.
static_assert(1 + LargestIntegerDigits() + 1 + 1 + kMaximumDecimals <= CountedString<>::kMaximum);

// The number of decimal digits of n, for n < 10^19.
int DigitCount(std::uint64_t n) {
  int count = 1;
  while (count < kChunkDigits && n >= kPowersOfTen[count]) ++count;
  return count;
}

// The exact decimal expansion of a nonzero magnitude significand * 2^exponent.
class ExactDecimal {
 public:
  ExactDecimal(std::uint64_t significand, int exponent) {
    ExactInteger digits{WideUnsigned{significand}};
    if (exponent >= 0) {
      digits.ShiftLeft(exponent);
    } else {
      digits.MultiplyByPowerOf<5>(-exponent);
      fractionDigits_ = -exponent;
    }
    while (!digits.IsZero()) chunks_[chunkCount_++] = digits.DivideBy(kChunk);
  }

  // The position p of the leading digit: 10^p <= value < 10^(p + 1).
  int LeadingPosition() const {
    return kChunkDigits * (chunkCount_ - 1) + DigitCount(chunks_[chunkCount_ - 1]) - 1 -
           fractionDigits_;
  }

  // The digits from position `lowest` up, as a whole number: value / 10^lowest rounded down. The
  // lowest position must not lie below the last digit, nor more than 18 below the leading digit,
  // so that the digits fit in 19.
  std::uint64_t DigitsFrom(int lowest) const {
    const int index = lowest + fractionDigits_;  // of the lowest digit in the expansion
    assert(index >= 0 && lowest >= LeadingPosition() - 18);
    const int chunk = index / kChunkDigits;
    const int offset = index % kChunkDigits;
    if (chunk >= chunkCount_) return 0;
    assert(chunk + (offset == 0 ? 1 : 2) >= chunkCount_);
    std::uint64_t digits = chunks_[chunk] / kPowersOfTen[offset];
    if (chunk + 1 < chunkCount_) digits += chunks_[chunk + 1] * kPowersOfTen[kChunkDigits - offset];
    return digits;
  }

 private:
  std::array<std::uint64_t, kChunkCount> chunks_;  // base 10^19, the least significant first
  int chunkCount_ = 0;
  int fractionDigits_ = 0;
};

// Rounds a magnitude at the coarser of the 11th significant digit and the last decimal, half away
// from zero: the first digit dropped decides alone, as every digit below it is exact.
//
// The digit below the 11th significant one always lies within the expansion: a value of
// significand * 2^-k with k > 0 is at least 2^(39 - k) = 5.49... * 5^k * 10^(11 - k), so its
// leading digit stands at 11 - k or higher while its expansion ends at -k; with a binary
// exponent of 0 or more, the value is at least 2^39 > 10^11 and the expansion ends at 0.
FixedDecimal RoundAtSignificantOrDecimals(const ExactDecimal& exact, int decimals) {
  const int rounding = std::max(-decimals, exact.LeadingPosition() - (kSignificantDigits - 1));
  const std::uint64_t keptAndFirstDropped = exact.DigitsFrom(rounding - 1);
  return {false, keptAndFirstDropped / 10 + (keptAndFirstDropped % 10 >= 5 ? 1 : 0), rounding};
}

}  // namespace

FixedDecimal FixedDecimalDigits(Real x, int decimals) {
  assert(0 <= decimals && decimals <= kMaximumDecimals);
  const Real::Parts parts = x.Decompose();
  FixedDecimal rounded{false, 0, -decimals};
  if (parts.significand != 0) {
    rounded =
        RoundAtSignificantOrDecimals(ExactDecimal(parts.significand, parts.exponent), decimals);
  }
  rounded.negative = parts.negative;
  return rounded;
}

CountedString<> FixedDecimalText(Real x, int decimals) {
  const FixedDecimal rounded = FixedDecimalDigits(x, decimals);
  // At most 11 digits, and one more from a carry.
  std::array<std::uint8_t, kSignificantDigits + 1> digits{};  // the lowest first
  int count = 0;
  for (std::uint64_t rest = rounded.digits; rest != 0; rest /= 10) {
    digits[count++] = static_cast<std::uint8_t>(rest % 10);
  }

  CountedString<> text;
  if (rounded.negative) text.Append(std::uint8_t{'-'});
  for (int position = std::max(rounded.scale + count - 1, 0); position >= -decimals; --position) {
    if (position == -1) text.Append(std::uint8_t{'.'});
    const int index = position - rounded.scale;
    text.Append(static_cast<std::uint8_t>('0' + (index >= 0 && index < count ? digits[index] : 0)));
  }
  return text;
}
