#include <benchmark/benchmark.h>

#include <string_view>

#include "base/counted_string.h"
#include "bench/discarding_services.h"
#include "cash_lists/dos_cash_list.h"
#include "cashsplit/cash_list_writer.h"
#include "request/dos_number.h"
#include "runtime/console.h"

namespace {

// All cashsplit does with one input line, from reading the number to the remainder line of the
// cash list, written to an output that throws the bytes away. It takes about the same time
// for any amount: the pieces of 5000 Kč are counted at once, and every other denomination takes
// at most two.
void CashReportFor(benchmark::State& state, std::string_view text) {
  StartDiscardingConsole();
  const CountedString<255> line(text);
  const CashListWriter writer(CashListWriter::Lists::kOne);
  for (auto _ : state) {
    writer.Write(DosCashList(ExtractNumber(line)));
    FlushOutput();
  }
}

BENCHMARK_CAPTURE(CashReportFor, 1234_56, std::string_view("1234.56"));
BENCHMARK_CAPTURE(CashReportFor, 1e38, std::string_view("1e38"));

}  // namespace
