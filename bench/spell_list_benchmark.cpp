#include <benchmark/benchmark.h>
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <string>

#include "bench/spelling_list.h"
#include "request/number_to_words.h"

// Each iteration spells the whole list once, so the time of an iteration in milliseconds is the
// time per number in nanoseconds.

namespace {

void SpellListWithNumberToWords(benchmark::State& state) {
  const auto list = SpellingListAsReals();
  for (auto _ : state) {
    for (const Real value : list) benchmark::DoNotOptimize(NumberToWords(value));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}

void SpellListWithIcu(benchmark::State& state) {
  const auto list = SpellingListAsIntegers();
  UErrorCode status = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("cs"), status);
  if (U_FAILURE(status)) {
    state.SkipWithError(u_errorName(status));
    return;
  }
  icu::UnicodeString words;
  icu::FieldPosition position;
  for (auto _ : state) {
    for (const std::int32_t n : list) {
      words.remove();
      format.format(n, words, position);
      benchmark::DoNotOptimize(words);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}

BENCHMARK(SpellListWithNumberToWords)
    ->Name(std::string(kNumberToWordsListBenchmark))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SpellListWithIcu)
    ->Name(std::string(kIcuSpelloutListBenchmark))
    ->Unit(benchmark::kMillisecond);

}  // namespace
