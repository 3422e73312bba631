#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "base/counted_string.h"
#include "request/dos_number.h"

namespace {

// 255 digits, far beyond the range of the type.
std::string LongInteger() {
  std::string line;
  while (line.size() < 255) line += static_cast<char>('0' + (line.size() + 1) % 10);
  return line;
}

// "0." and 253 digits.
std::string LongFraction() {
  std::string line = "0.";
  while (line.size() < 255) line += '3';
  return line;
}

void ExtractNumberFrom(benchmark::State& state, const std::string& text) {
  const CountedString<255> line(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(ExtractNumber(line));
  }
}

BENCHMARK_CAPTURE(ExtractNumberFrom, decimal_1234_56, std::string("1234.56"));
BENCHMARK_CAPTURE(ExtractNumberFrom, negative_7, std::string("-7"));
BENCHMARK_CAPTURE(ExtractNumberFrom, exponent_1e3, std::string("1e3"));
BENCHMARK_CAPTURE(ExtractNumberFrom, tenth_0_1, std::string("0.1"));
BENCHMARK_CAPTURE(ExtractNumberFrom, hex_exponent_1eA, std::string("1e$A"));
// Each pair straddles an edge of the short numbers, read by one 128-bit operation: up to 19
// digits at a scale from -19 to +19. Past it the exact division of wide integers takes over.
BENCHMARK_CAPTURE(ExtractNumberFrom, nineteen_digits, std::string("1234567890123456789"));
BENCHMARK_CAPTURE(ExtractNumberFrom, twenty_digits, std::string("12345678901234567890"));
BENCHMARK_CAPTURE(ExtractNumberFrom, scale_minus_19, std::string("1e-19"));
BENCHMARK_CAPTURE(ExtractNumberFrom, scale_minus_20, std::string("1e-20"));
BENCHMARK_CAPTURE(ExtractNumberFrom, scale_19, std::string("1e19"));
BENCHMARK_CAPTURE(ExtractNumberFrom, scale_20, std::string("1e20"));
BENCHMARK_CAPTURE(ExtractNumberFrom, integer_of_255_digits, LongInteger());
BENCHMARK_CAPTURE(ExtractNumberFrom, fraction_of_253_digits, LongFraction());

}  // namespace
