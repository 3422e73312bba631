#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "bench/spelling_list.h"
#include "request/number_to_words.h"

// SpellNumber in each style over the benchmark list, one pass per iteration as for
// NumberToWords, so that the times per number compare directly; the money words over the same
// list read as amounts in haléře.

namespace {

void SpellListInStyle(benchmark::State& state, std::span<const Real> list, SpellingStyle style) {
  for (auto _ : state) {
    for (const Real value : list) benchmark::DoNotOptimize(SpellNumber(value, style));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}

void Register(std::string_view name, bool amounts, SpellingStyle style) {
  benchmark::RegisterBenchmark(
      std::string(kSpellListPrefix).append(name).c_str(),
      [amounts, style](benchmark::State& state) {
        SpellListInStyle(state, amounts ? SpellingListAsAmounts() : SpellingListAsReals(), style);
      })
      ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  constexpr Spelling kToday = Spelling::kToday;
  Register("Joined", false, {.joined = true});
  Register("Modern", false, {.spelling = kToday});
  Register("ModernJoined", false, {.spelling = kToday, .joined = true});
  Register("Money", true, {.spelling = kToday, .money = MoneyWording{}});
  Register("MoneyJoined", true, {.spelling = kToday, .joined = true, .money = MoneyWording{}});
  return true;
}();

}  // namespace
