#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The console report, followed by summary lines: the time per number of NumberToWords and of
// ICU's spellout over the same list, when both ran, and of each other style that ran beside
// NumberToWords, with its ratio to it.
class SpellerRatioReporter : public benchmark::ConsoleReporter {
 public:
  SpellerRatioReporter();

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct ListTime {
    double seconds = 0;
    double passes = 0;

    bool Measured() const { return passes > 0; }
    double NanosecondsPerNumber() const;
  };

  static void Add(ListTime& time, const Run& run);

  void WriteStyleLines();

  ListTime numberToWords_;
  ListTime icuSpellout_;
  std::map<std::string, ListTime> otherStyles_;
};
