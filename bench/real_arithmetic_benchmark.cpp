#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

#include "real/real.h"
#include "real/real_arithmetic.h"

namespace {

// Pairs of operands from a fixed seed: random signs and fractions, exponents within 2^±40 of 1,
// so that sums keep bits of both operands and few results overflow.
constexpr std::size_t kOperandPairs = 4096;
struct OperandPair {
  Real a;
  Real b;
};

std::array<OperandPair, kOperandPairs> MakeOperands() {
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int> exponent(Real::kExponentBias - 40, Real::kExponentBias + 40);
  const auto draw = [&] {
    const std::uint64_t bits = random();
    return Real::FromFields((bits >> 63) != 0, static_cast<std::uint8_t>(exponent(random)),
                            bits & Real::kFractionMask);
  };
  std::array<OperandPair, kOperandPairs> pairs{};
  for (OperandPair& pair : pairs) pair = {draw(), draw()};
  return pairs;
}

const std::array<OperandPair, kOperandPairs> kOperands = MakeOperands();

template <typename Operation>
void TimeOperation(benchmark::State& state, Operation operation) {
  std::size_t i = 0;
  for (auto _ : state) {
    const OperandPair& pair = kOperands[i];
    benchmark::DoNotOptimize(operation(pair.a, pair.b));
    i = (i + 1) % kOperandPairs;
  }
}

void Add(benchmark::State& state) {
  TimeOperation(state, [](Real a, Real b) { return a + b; });
}
void Subtract(benchmark::State& state) {
  TimeOperation(state, [](Real a, Real b) { return a - b; });
}
void Multiply(benchmark::State& state) {
  TimeOperation(state, [](Real a, Real b) { return a * b; });
}
void Divide(benchmark::State& state) {
  TimeOperation(state, [](Real a, Real b) { return a / b; });
}

BENCHMARK(Add)->Name("Real/Add");
BENCHMARK(Subtract)->Name("Real/Subtract");
BENCHMARK(Multiply)->Name("Real/Multiply");
BENCHMARK(Divide)->Name("Real/Divide");

}  // namespace
