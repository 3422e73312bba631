// ExtractNumber on texts within the input syntax, against their exact values rounded once and
// against the midpoints of neighbouring values.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "base/counted_string.h"
#include "base/wide_integer.h"
#include "real/real.h"
#include "real/real_decimal.h"
#include "request/dos_number.h"
#include "tests/differential/decimal_text.h"
#include "tests/differential/mismatch_budget.h"
#include "tests/differential/operand_patterns.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"

namespace {

constexpr int kLowestScale = -74;
constexpr int kHighestScale = 38;

Real Extract(const std::string& text) {
  return ExtractNumber(CountedString<255>(std::string_view(text)));
}

// What a number of the syntax is worth: m * 10^s rounded once to nearest, ties away from zero,
// which gives 0 below 2^-128 and 0 again when it reaches 2^127, however many digits m has and
// whatever the scale s.
Real ReferenceValue(const DecimalNumber& number) {
  const mpz_class mantissa(number.digits, 10);
  const mpq_class value = mpq_class(mantissa) * ExactPowerOfTen(number.scale);
  return RoundedToReal(number.negative ? mpq_class(-value) : value).value_or(Real());
}

// Random numbers for the syntax: digits of any kind, or the leading digits of a value of the type.
class RandomDecimals {
 public:
  explicit RandomDecimals(std::uint64_t seed) : random_(seed), operands_(~seed) {}

  std::mt19937_64& Engine() { return random_; }

  // 1 to 60 random digits at a scale from -80 to +45: many lie outside the type's range, and
  // many are long mantissas whose value is within it.
  DecimalNumber AnyDigits() {
    DecimalNumber number{Coin(), "", Between(-80, 45)};
    const int count = Between(1, 60);
    for (int i = 0; i < count; ++i) number.digits += static_cast<char>('0' + Between(0, 9));
    return number;
  }

  // A random value of the type, of any exponent, to 1 to 39 significant digits at the finest
  // scale the syntax allows, rounded or one unit off in the last digit. One time in eight the
  // value is the smallest or the largest of the type, whose 39 digits are the largest mantissa.
  DecimalNumber NearAValue() {
    Real target = operands_.AnyBytes();
    if (Between(0, 7) == 0) {
      target = Coin() ? LargestReal(false) : RealFromFields(false, 1, 0);
    }
    const mpq_class magnitude = abs(ExactValue(target));
    DecimalNumber number{Coin(), "0", 0};
    if (magnitude == 0) return number;
    const int digits = Between(1, 39);
    number.scale = std::max(kLowestScale, DecimalExponent(magnitude) - digits + 1);
    const mpq_class scaled = magnitude / ExactPowerOfTen(number.scale) + mpq_class(1, 2);
    mpz_class mantissa;
    mpz_fdiv_q(mantissa.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    mantissa += Between(-1, 1);
    number.digits = mantissa.get_str();
    return number;
  }

 private:
  bool Coin() { return (random_() & 1) != 0; }
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }

  std::mt19937_64 random_;
  RandomOperands operands_;
};

// Compares ExtractNumber with the expectation; false once the case should stop.
bool ExtractsAs(const std::string& text, Real expected, MismatchBudget& budget) {
  const Real actual = Extract(text);
  if (actual == expected) return true;
  return budget.Report("ExtractNumber(\"" + text + "\") gives [" + HexBytes(actual) +
                       "], expected [" + HexBytes(expected) + "]");
}

constexpr int kRandomShards = 4;
// Texts per shard and source; together an eighth as many as the random arithmetic operations.
constexpr std::uint64_t kTextsPerShard = REAL_DIFFERENTIAL_OPERATIONS / (8 * kRandomShards * 2) + 1;

class RandomDecimalTexts : public ::testing::TestWithParam<int> {};

TEST_P(RandomDecimalTexts, ReadAsTheirExactValueRoundedOnce) {
  RandomDecimals random(0xDEC0'0000 + static_cast<std::uint64_t>(GetParam()));
  MismatchBudget budget;
  for (std::uint64_t i = 0; i < kTextsPerShard; ++i) {
    for (const DecimalNumber& number : {random.AnyDigits(), random.NearAValue()}) {
      const std::string text = SpellDecimal(number, random.Engine());
      if (!ExtractsAs(text, ReferenceValue(number), budget)) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomDecimalTexts, ::testing::Range(0, kRandomShards));

// Two neighbouring values with an unbounded exponent: the lower one is
// (2^39 + fraction) * 2^(exponent - kUnitExponent), the upper one a unit of its last place above.
// An exponent of 0 stands for the values just below the smallest magnitude, and the upper
// neighbour of the largest value is 2^127.
struct Neighbours {
  int exponent;
  std::uint64_t fraction;
};

// What ExtractNumber gives for a number that rounds to these fields: 0 outside the type's range.
Real InRange(bool negative, int exponent, std::uint64_t fraction) {
  if (exponent < 1 || exponent > kLargestExponent) return Real();
  return RealFromFields(negative, exponent, fraction);
}

Real Lower(const Neighbours& pair, bool negative) {
  return InRange(negative, pair.exponent, pair.fraction);
}

Real Upper(const Neighbours& pair, bool negative) {
  if (pair.fraction == kFractionMask) return InRange(negative, pair.exponent + 1, 0);
  return InRange(negative, pair.exponent, pair.fraction + 1);
}

mpq_class Midpoint(const Neighbours& pair) {
  mpq_class midpoint(mpz_class(static_cast<unsigned long>(2 * (kHiddenBit | pair.fraction) + 1)));
  const int power = pair.exponent - kUnitExponent - 1;
  if (power >= 0) {
    mpq_mul_2exp(midpoint.get_mpq_t(), midpoint.get_mpq_t(), static_cast<mp_bitcnt_t>(power));
  } else {
    mpq_div_2exp(midpoint.get_mpq_t(), midpoint.get_mpq_t(), static_cast<mp_bitcnt_t>(-power));
  }
  return midpoint;
}

// The numbers of the syntax closest to a midpoint: at the finest scale at which the mantissa
// stays within the largest value, the one just below, the midpoint itself when that scale
// writes it exactly, and the one just above.
struct MidpointTexts {
  int scale;
  mpz_class below;
  std::optional<mpz_class> at;
  mpz_class above;
};

MidpointTexts NumbersAround(const mpq_class& midpoint) {
  const mpz_class largest = LargestWholeValue();
  MidpointTexts texts;
  texts.scale = std::max(kLowestScale, DecimalExponent(midpoint) - 38);
  mpq_class scaled;
  mpz_class ceiling;
  for (;; ++texts.scale) {
    scaled = midpoint / ExactPowerOfTen(texts.scale);
    mpz_cdiv_q(ceiling.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    if (ceiling <= largest) break;
  }
  texts.below = ceiling - 1;
  if (scaled.get_den() == 1) texts.at = scaled.get_num();
  mpz_fdiv_q(texts.above.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  texts.above += 1;
  return texts;
}

// The text just below a midpoint gives the lower neighbour; the midpoint itself and the text
// just above give the upper one, the neighbour away from zero. Both signs.
bool MidpointSplits(const Neighbours& pair, std::mt19937_64& random, MismatchBudget& budget) {
  const MidpointTexts texts = NumbersAround(Midpoint(pair));
  for (const bool negative : {false, true}) {
    const auto spell = [&](const mpz_class& mantissa) {
      return SpellDecimal({negative, mantissa.get_str(), texts.scale}, random);
    };
    if (!ExtractsAs(spell(texts.below), Lower(pair, negative), budget)) return false;
    if (texts.at && !ExtractsAs(spell(*texts.at), Upper(pair, negative), budget)) return false;
    if (!ExtractsAs(spell(texts.above), Upper(pair, negative), budget)) return false;
  }
  return true;
}

TEST(DecimalInputHalfway, StructuredNeighboursSplitAtTheirMidpoint) {
  std::mt19937_64 random(0x4A1F'0001);
  MismatchBudget budget;
  // Across the smallest magnitude: the midpoint below it is the boundary of the flush to 0.
  if (!MidpointSplits({0, kFractionMask}, random, budget)) return;
  for (int exponent = 1; exponent <= kLargestExponent; ++exponent) {
    for (const std::uint64_t fraction : FractionPatterns()) {
      if (!MidpointSplits({exponent, fraction}, random, budget)) return;
    }
  }
}

// RealFromDecimal itself, on mantissas of 1 to 38 digits at every scale it takes.
TEST(RealFromDecimalDirectly, RandomInputsAreTheirExactValueRoundedOnce) {
  std::mt19937_64 random(12345);
  MismatchBudget budget;
  for (int i = 0; i < 4000; ++i) {
    const WideUnsigned bits = (WideUnsigned{random()} << 64) | random();
    const int digits = 1 + static_cast<int>(random() % 38);
    const WideUnsigned mantissa = bits % WholePowerOfTen(digits);
    const int scale =
        kLowestScale + static_cast<int>(random() % (kHighestScale - kLowestScale + 1));
    const std::optional<Real> actual = RealFromDecimal(mantissa, scale);
    const std::optional<Real> expected =
        RoundedToReal(ExactWhole(mantissa) * ExactPowerOfTen(scale));
    if (actual == expected) continue;
    const std::string shown = ExactWhole(mantissa).get_str() + "e" + std::to_string(scale);
    if (!budget.Report("RealFromDecimal(" + shown + ") gives " +
                       (actual ? HexBytes(*actual) : "nothing") + ", expected " +
                       (expected ? HexBytes(*expected) : "nothing"))) {
      return;
    }
  }
}

TEST(DecimalInputHalfway, RandomNeighboursSplitAtTheirMidpoint) {
  std::mt19937_64 random(0x4A1F'0002);
  MismatchBudget budget;
  for (int i = 0; i < 4000; ++i) {
    const int exponent = 1 + static_cast<int>(random() % kLargestExponent);
    if (!MidpointSplits({exponent, random() & kFractionMask}, random, budget)) return;
  }
}

// A midpoint written with a given number of significant digits, cut just below it and just above
// it, each read as its exact value rounded once. Up to 19 digits at a scale from -19 to +19 a
// mantissa is read by one 128-bit operation, beyond that by wide integers: the texts around each
// midpoint cross both edges.
bool MidpointSplitsAtEveryLength(const Neighbours& pair, std::mt19937_64& random,
                                 MismatchBudget& budget) {
  const mpq_class midpoint = Midpoint(pair);
  for (const int digits : {12, 17, 18, 19, 20, 21, 38, 39, 40, 60, 120}) {
    const int scale = DecimalExponent(midpoint) - digits + 1;
    const mpq_class scaled = midpoint / ExactPowerOfTen(scale);
    mpz_class below;
    mpz_class above;
    mpz_cdiv_q(below.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    mpz_fdiv_q(above.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    below -= 1;
    above += 1;
    for (const bool negative : {false, true}) {
      for (const mpz_class& mantissa : {below, above}) {
        const DecimalNumber number{negative, mantissa.get_str(), scale};
        if (!ExtractsAs(SpellDecimal(number, random), ReferenceValue(number), budget)) {
          return false;
        }
      }
    }
  }
  return true;
}

TEST(DecimalInputHalfway, MidpointsSplitWhateverTheNumberOfDigits) {
  std::mt19937_64 random(0x4A1F'0003);
  MismatchBudget budget;
  for (int i = 0; i < 2000; ++i) {
    // Half of them where short mantissas at small scales reach: 10^-19 to 10^38.
    const int exponent = i % 2 == 0 ? 66 + static_cast<int>(random() % 190)
                                    : 1 + static_cast<int>(random() % kLargestExponent);
    if (!MidpointSplitsAtEveryLength({exponent, random() & kFractionMask}, random, budget)) {
      return;
    }
  }
}

}  // namespace
