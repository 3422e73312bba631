// FixedDecimalText, the digits of every fixed-point number field, against an exact rational
// reference.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/wide_integer.h"
#include "real/real.h"
#include "real/real_decimal.h"
#include "tests/differential/mismatch_budget.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"
#include "tests/support/reference_fixed_text.h"
#include "tests/support/text_of.h"

namespace {

// Significant digits a fixed-point text shows at most; positions below them are written as 0.
constexpr int kSignificantDigits = 11;

mpz_class WholePowerOfTen(int power) {
  mpz_class result;
  mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(power));
  return result;
}

// Compares FixedDecimalText with the reference; false once the case should stop.
bool WritesAsReference(Real x, int decimals, MismatchBudget& budget) {
  const std::string actual = TextOf(FixedDecimalText(x, decimals));
  const std::string expected = ReferenceFixedText(x, decimals);
  if (actual == expected) return true;
  return budget.Report("FixedDecimalText([" + HexBytes(x) + "], " + std::to_string(decimals) +
                       ") gives \"" + actual + "\", expected \"" + expected + "\"");
}

// A halfway point of the rounding at `decimals`: (n + 1/2) * 10^position for a value whose
// leading digit has the place 10^leading, where position is the coarser of 10^-decimals and
// the 11th significant digit and n has the digits between. n is random, or all nines (the
// rounding carries into a new digit), or chosen so that the halfway point is a binary fraction
// that the type may hold exactly.
class RandomTies {
 public:
  explicit RandomTies(std::uint64_t seed) : random_(seed) {}

  mpq_class Next(int decimals) {
    const int leading = Between(-38, 37);
    const int position = std::max(-decimals, leading - (kSignificantDigits - 1));
    const int width = std::max(0, leading - position + 1);
    const mpz_class limit = WholePowerOfTen(width);
    mpz_class n;
    switch (Between(0, 2)) {
      case 0:
        n = RandomBelow(limit);
        break;
      case 1:
        n = limit - 1;
        break;
      default: {
        // 2n + 1 = 5^(-position) * k for an odd k: the halfway point is k / 2^(1 - position).
        const mpz_class five = position < 0 ? FivePower(-position) : mpz_class(1);
        const mpz_class k = 2 * RandomBelow(std::max(mpz_class(1), mpz_class(limit / five))) + 1;
        n = (five * k - 1) / 2;
        break;
      }
    }
    return (mpq_class(n) + mpq_class(1, 2)) * ExactPowerOfTen(position);
  }

 private:
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  mpz_class RandomBelow(const mpz_class& bound) {
    mpz_class draw(static_cast<unsigned long>(random_()));
    draw = (draw << 64) + static_cast<unsigned long>(random_());
    return draw % bound;
  }
  static mpz_class FivePower(int power) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 5, static_cast<unsigned long>(power));
    return result;
  }

  std::mt19937_64 random_;
};

class FixedOutput : public ::testing::TestWithParam<int> {};

TEST_P(FixedOutput, ValuesOfEveryExponentAgreeWithTheExactReference) {
  const int decimals = GetParam();
  std::mt19937_64 random(0xF1ED'0000 + static_cast<std::uint64_t>(decimals));
  MismatchBudget budget;
  if (!WritesAsReference(Real(), decimals, budget)) return;
  for (int exponent = 1; exponent <= kLargestExponent; ++exponent) {
    for (int i = 0; i < 24; ++i) {
      const std::uint64_t fraction = random() & kFractionMask;
      for (const bool negative : {false, true}) {
        if (!WritesAsReference(RealFromFields(negative, exponent, fraction), decimals, budget)) {
          return;
        }
      }
    }
  }
}

// Fractions of single bits, runs of ones from the top and runs from the bottom, every third place.
std::vector<std::uint64_t> StructuredFractions() {
  std::vector<std::uint64_t> fractions = {0, 1, kFractionMask, kFractionMask - 1};
  for (int bit = 0; bit < kSignificandBits - 1; bit += 3) {
    fractions.push_back(std::uint64_t{1} << bit);
    fractions.push_back(kFractionMask >> bit);
    fractions.push_back(kFractionMask & ~((std::uint64_t{1} << bit) - 1));
  }
  return fractions;
}

TEST_P(FixedOutput, StructuredFractionsOfEveryExponentAgreeWithTheExactReference) {
  const int decimals = GetParam();
  MismatchBudget budget;
  for (int exponent = 1; exponent <= kLargestExponent; ++exponent) {
    for (const std::uint64_t fraction : StructuredFractions()) {
      for (const bool negative : {false, true}) {
        if (!WritesAsReference(RealFromFields(negative, exponent, fraction), decimals, budget)) {
          return;
        }
      }
    }
  }
}

// The values on both sides of a halfway point, or on it, round apart as the exact value says.
TEST_P(FixedOutput, ValuesBesideHalfwayPointsAgreeWithTheExactReference) {
  const int decimals = GetParam();
  RandomTies ties(0x71E5'0000 + static_cast<std::uint64_t>(decimals));
  MismatchBudget budget;
  for (int i = 0; i < 3000; ++i) {
    const mpq_class tie = ties.Next(decimals);
    for (const Side side : {Side::kBelow, Side::kAbove}) {
      const Real x = NeighbourOf(tie, side);
      if (!WritesAsReference(x, decimals, budget)) return;
      if (!WritesAsReference(-x, decimals, budget)) return;
    }
  }
}

// The programs use 2 decimals; the others check that nothing depends on that.
INSTANTIATE_TEST_SUITE_P(Decimals, FixedOutput,
                         ::testing::Values(0, 1, 2, 3, 4, 6, 10, 11, 16, 32, 40, kMaximumDecimals));

// Random values, half of them of everyday size (about 10^-6 to 10^13), with any count of decimals
// and most often a few.
TEST(FixedOutputAnyDecimals, RandomValuesAgreeWithTheExactReference) {
  std::mt19937_64 random(20240601);
  MismatchBudget budget;
  for (int i = 0; i < 20000; ++i) {
    const int exponent =
        i % 2 == 0 ? 1 + static_cast<int>(random() % 255) : 110 + static_cast<int>(random() % 66);
    const Real x = RealFromFields((random() & 1) != 0, exponent, random() & kFractionMask);
    const int decimals = i % 4 == 0 ? static_cast<int>(random() % (kMaximumDecimals + 1))
                                    : static_cast<int>(random() % 13);
    if (!WritesAsReference(x, decimals, budget)) return;
  }
}

// An odd multiple of 2^-(d+1) ends in a 5 at the place d+1 decimals down: held exactly, it is a
// tie with d decimals, unless the 11 significant digits cut earlier.
TEST(FixedOutputAnyDecimals, ExactHalvesAgreeWithTheExactReference) {
  std::mt19937_64 random(7);
  MismatchBudget budget;
  for (int decimals = 0; decimals <= 12; ++decimals) {
    for (int bits = 1; bits <= kSignificandBits; ++bits) {
      const WideUnsigned odd = (random() >> (64 - bits)) | 1;
      for (const bool negative : {false, true}) {
        const Real x = RealFromParts(negative, odd, -(decimals + 1));
        if (!WritesAsReference(x, decimals, budget)) return;
      }
    }
  }
}

}  // namespace
