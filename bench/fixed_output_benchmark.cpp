#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/decimal_text.h"
#include "cash_lists/cash_list.h"
#include "cashsplit/fields.h"
#include "real/real_decimal.h"

namespace {

void FixedDecimalTextOf(benchmark::State& state, std::string_view text) {
  const Real value = RealFromText(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FixedDecimalText(value, 2));
  }
}

void FixedFieldOf(benchmark::State& state, std::string_view text) {
  const Real value = RealFromText(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FixedField(ShownHalere(value), 7));
  }
}

// Amounts as the report shows them: a typical one, a denomination the type holds inexactly, a
// negative one and the largest order of magnitude, with 2 decimals.
BENCHMARK_CAPTURE(FixedDecimalTextOf, 1234_56, std::string_view("1234.56"));
BENCHMARK_CAPTURE(FixedDecimalTextOf, 0_1, std::string_view("0.1"));
BENCHMARK_CAPTURE(FixedDecimalTextOf, negative_7, std::string_view("-7"));
BENCHMARK_CAPTURE(FixedDecimalTextOf, 1e38, std::string_view("1e38"));
BENCHMARK_CAPTURE(FixedFieldOf, 1234_56, std::string_view("1234.56"));
BENCHMARK_CAPTURE(FixedFieldOf, 0_1, std::string_view("0.1"));
BENCHMARK_CAPTURE(FixedFieldOf, negative_7, std::string_view("-7"));
BENCHMARK_CAPTURE(FixedFieldOf, 1e38, std::string_view("1e38"));

}  // namespace
