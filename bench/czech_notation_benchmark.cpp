#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "core/czech_notation.h"

namespace {

// The reader on one text, as a console line gives it: the same plain amount as the DOS reader's
// benchmark, and an amount written in groups with a decimal comma.
void ReadCzechNotationFrom(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::string_view line = text;
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(ReadCzechNotation(line, kKamenickyNotationBytes));
  }
}

BENCHMARK_CAPTURE(ReadCzechNotationFrom, plain_1234_56, std::string("1234.56"));
BENCHMARK_CAPTURE(ReadCzechNotationFrom, grouped_comma_1_234_567_89, std::string("1 234 567,89"));

}  // namespace
