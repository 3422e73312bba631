#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/spelling_list.h"
#include "libslovy/slovy.h"

// The library's calls as another program makes them, through the shared library, over the list
// the spellers are timed on; each iteration takes the whole list once, so the time of an
// iteration in milliseconds is the time per call in nanoseconds. ICU's spellout of the same list
// is SpellList/IcuSpellout, in the same run.

namespace {

void SlovyWordsOfIntegers(benchmark::State& state) {
  const auto list = SpellingListAsIntegers();
  char buf[SLOVY_WORDS_SIZE];
  for (auto _ : state) {
    for (const std::int32_t n : list) {
      benchmark::DoNotOptimize(slovy_words(n, 0, buf, sizeof buf, nullptr));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}

// The list as amounts of n / 100 crowns, written as a Czech user writes them: "12 345,67".
std::vector<std::string> AmountTexts() {
  std::vector<std::string> texts;
  texts.reserve(kSpellingListLength);
  for (const std::int32_t n : SpellingListAsIntegers()) {
    char text[32];
    const int crowns = n / 100;
    if (crowns >= 1000) {
      std::snprintf(text, sizeof text, "%d %03d,%02d", crowns / 1000, crowns % 1000, n % 100);
    } else {
      std::snprintf(text, sizeof text, "%d,%02d", crowns, n % 100);
    }
    texts.emplace_back(text);
  }
  return texts;
}

void SlovyMoneyOfTexts(benchmark::State& state) {
  const std::vector<std::string> texts = AmountTexts();
  char buf[SLOVY_WORDS_SIZE];
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(
          slovy_money(text.data(), text.size(), 0, buf, sizeof buf, nullptr, nullptr));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void SlovyBreakdownOfTexts(benchmark::State& state) {
  const std::vector<std::string> texts = AmountTexts();
  slovy_cash cash;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(slovy_breakdown(text.data(), text.size(), 0, &cash, nullptr));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

BENCHMARK(SlovyWordsOfIntegers)->Name("Slovy/WordsOfIntegers")->Unit(benchmark::kMillisecond);
BENCHMARK(SlovyMoneyOfTexts)->Name("Slovy/MoneyOfTexts")->Unit(benchmark::kMillisecond);
BENCHMARK(SlovyBreakdownOfTexts)->Name("Slovy/BreakdownOfTexts")->Unit(benchmark::kMillisecond);

}  // namespace
