// The four operations of the real type against MPFR at 40 bits, rounding to nearest with ties
// away from zero, compared bit for bit.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "real/real.h"
#include "real/real_arithmetic.h"
#include "tests/differential/mismatch_budget.h"
#include "tests/differential/mpfr_real.h"
#include "tests/differential/operand_patterns.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"

namespace {

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };
constexpr Operation kOperations[] = {Operation::kAdd, Operation::kSubtract, Operation::kMultiply,
                                     Operation::kDivide};

const char* Symbol(Operation operation) {
  switch (operation) {
    case Operation::kAdd:
      return "+";
    case Operation::kSubtract:
      return "-";
    case Operation::kMultiply:
      return "*";
    case Operation::kDivide:
      return "/";
  }
  return "?";
}

Real Apply(Operation operation, Real a, Real b) {
  switch (operation) {
    case Operation::kAdd:
      return a + b;
    case Operation::kSubtract:
      return a - b;
    case Operation::kMultiply:
      return a * b;
    case Operation::kDivide:
      return a / b;
  }
  return Real();
}

// The same operations done by MPFR on exact copies of the operands, rounded once with an
// unbounded exponent and then brought into the type: 0 below 2^-128, the largest magnitude
// with the sign at 2^127 or more. Division by 0 gives the largest magnitude with the
// dividend's sign, and 0 / 0 gives 0.
class ReferenceArithmetic {
 public:
  Real Apply(Operation operation, Real a, Real b) {
    if (operation == Operation::kDivide && b.IsZero()) {
      return a.IsZero() ? Real() : LargestReal(a.IsNegative());
    }
    a_.Set(a);
    b_.Set(b);
    switch (operation) {
      case Operation::kAdd:
        Round(mpfr_add);
        break;
      case Operation::kSubtract:
        Round(mpfr_sub);
        break;
      case Operation::kMultiply:
        Round(mpfr_mul);
        break;
      case Operation::kDivide:
        Round(mpfr_div);
        break;
    }
    return TypeValueOf(result_).value;
  }

 private:
  template <typename Function>
  void Round(Function function) {
    RoundNearestAway(result_, [&](mpfr_ptr result, mpfr_rnd_t rounding) {
      return function(result, a_.get(), b_.get(), rounding);
    });
  }

  Mpfr40 a_;
  Mpfr40 b_;
  Mpfr40 result_;
};

// Runs the four operations on pairs of operands against the reference.
class ArithmeticComparison {
 public:
  // False once enough mismatches have been reported.
  bool Compare(Real a, Real b) {
    for (const Operation operation : kOperations) {
      const Real expected = reference_.Apply(operation, a, b);
      const Real actual = ::Apply(operation, a, b);
      if (actual == expected) continue;
      std::string report = "[";
      report += HexBytes(a) + "] " + Symbol(operation) + " [" + HexBytes(b) + "] gives [" +
                HexBytes(actual) + "], MPFR gives [" + HexBytes(expected) + "]";
      if (!budget_.Report(report)) return false;
    }
    return true;
  }

 private:
  ReferenceArithmetic reference_;
  MismatchBudget budget_;
};

// Random operations per run, over all random sources and shards together.
constexpr std::uint64_t kRandomOperations = REAL_DIFFERENTIAL_OPERATIONS;
constexpr int kRandomSources = 4;
constexpr int kRandomShards = 4;
constexpr std::uint64_t kPairsPerShard =
    kRandomOperations / (std::size(kOperations) * kRandomSources * kRandomShards) + 1;

constexpr int kStructuredShards = 8;

class StructuredOperandPairs : public ::testing::TestWithParam<int> {};

// Each shard takes every kStructuredShards-th first operand against every second operand.
TEST_P(StructuredOperandPairs, AgreeWithMpfr) {
  const std::vector<Real> operands = StructuredOperands();
  ArithmeticComparison comparison;
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < operands.size();
       i += kStructuredShards) {
    for (const Real b : operands) {
      if (!comparison.Compare(operands[i], b)) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, StructuredOperandPairs, ::testing::Range(0, kStructuredShards));

// Every distance from 0 to 200 places between the operands, so that alignment, the sticky bits
// and the borrow of a much smaller operand are tried at each shift count.
TEST(OperandsAtEveryDistance, AgreeWithMpfr) {
  const std::uint64_t fractions[] = {0, 1, kFractionMask, 0x5555555555 & kFractionMask,
                                     kHiddenBit >> 1};
  ArithmeticComparison comparison;
  for (int distance = 0; distance <= 200; ++distance) {
    for (const std::uint64_t fractionA : fractions) {
      for (const std::uint64_t fractionB : fractions) {
        const Real a = RealFromFields(false, 230, fractionA);
        const Real b = RealFromFields(false, 230 - distance, fractionB);
        for (const auto& [x, y] : {std::pair{a, b}, {a, -b}, {b, a}, {-b, a}}) {
          if (!comparison.Compare(x, y)) return;
        }
      }
    }
  }
}

class RandomOperandPairs : public ::testing::TestWithParam<int> {
 protected:
  // A seed of its own for every source and shard.
  RandomOperands Source(int source) const {
    return RandomOperands(0x5EED'0000 + 0x100 * static_cast<std::uint64_t>(source) +
                          static_cast<std::uint64_t>(GetParam()));
  }
};

TEST_P(RandomOperandPairs, AnyBytesAgreeWithMpfr) {
  RandomOperands random = Source(0);
  ArithmeticComparison comparison;
  for (std::uint64_t i = 0; i < kPairsPerShard; ++i) {
    const Real a = random.AnyBytes();
    if (!comparison.Compare(a, random.AnyBytes())) return;
  }
}

TEST_P(RandomOperandPairs, NearbyExponentsAgreeWithMpfr) {
  RandomOperands random = Source(1);
  ArithmeticComparison comparison;
  for (std::uint64_t i = 0; i < kPairsPerShard; ++i) {
    const auto [a, b] = random.NearbyExponents();
    if (!comparison.Compare(a, b)) return;
  }
}

TEST_P(RandomOperandPairs, ShortProductsAgreeWithMpfr) {
  RandomOperands random = Source(2);
  ArithmeticComparison comparison;
  for (std::uint64_t i = 0; i < kPairsPerShard; ++i) {
    const auto [a, b] = random.ShortProducts();
    if (!comparison.Compare(a, b)) return;
  }
}

TEST_P(RandomOperandPairs, SingleRunsAgreeWithMpfr) {
  RandomOperands random = Source(3);
  ArithmeticComparison comparison;
  for (std::uint64_t i = 0; i < kPairsPerShard; ++i) {
    const auto [a, b] = random.SingleRuns();
    if (!comparison.Compare(a, b)) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomOperandPairs, ::testing::Range(0, kRandomShards));

}  // namespace
