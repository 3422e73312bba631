#include "bench/speller_ratio_reporter.h"

#include <cstdio>
#include <ostream>

#include "bench/spelling_list.h"

SpellerRatioReporter::SpellerRatioReporter() : ConsoleReporter(OO_Tabular) {}

double SpellerRatioReporter::ListTime::NanosecondsPerNumber() const {
  return seconds * 1e9 / (passes * static_cast<double>(kSpellingListLength));
}

// Repetitions add up; aggregates (mean, median) only restate them.
void SpellerRatioReporter::Add(ListTime& time, const Run& run) {
  if (run.run_type != Run::RT_Iteration || run.error_occurred) return;
  time.seconds += run.real_accumulated_time;
  time.passes += static_cast<double>(run.iterations);
}

void SpellerRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const std::string_view name = run.run_name.function_name;
    if (name == kNumberToWordsListBenchmark) {
      Add(numberToWords_, run);
    } else if (name == kIcuSpelloutListBenchmark) {
      Add(icuSpellout_, run);
    } else if (name.starts_with(kSpellListPrefix)) {
      Add(otherStyles_[std::string(name)], run);
    }
  }
}

void SpellerRatioReporter::WriteStyleLines() {
  for (const auto& [name, time] : otherStyles_) {
    if (!time.Measured()) continue;
    char line[160];
    std::snprintf(line, sizeof line, "%s: %.1f ns per number, %.2f times NumberToWords\n",
                  name.c_str(), time.NanosecondsPerNumber(),
                  time.NanosecondsPerNumber() / numberToWords_.NanosecondsPerNumber());
    GetOutputStream() << line;
  }
}

void SpellerRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  if (!numberToWords_.Measured()) return;
  WriteStyleLines();
  if (!icuSpellout_.Measured()) return;
  const double own = numberToWords_.NanosecondsPerNumber();
  const double icu = icuSpellout_.NanosecondsPerNumber();
  char line[160];
  std::snprintf(line, sizeof line,
                "Spelling the list: NumberToWords %.1f ns per number, ICU spellout %.1f ns per "
                "number, NumberToWords %.1f times faster\n",
                own, icu, icu / own);
  GetOutputStream() << line;
}
