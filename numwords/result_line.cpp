#include "numwords/result_line.h"

#include <cstdint>

#include "console_alphabet/console_alphabet.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

constexpr CountedString<7> kResultLabel("Slovy: ");

// This module's segment in the run-time error report.
constexpr std::uint16_t kNumwordsSegment = 0x0003;

constexpr ReportPlace kResultLinePlace = {kNumwordsSegment, 0x0001};

}  // namespace

// The label is ASCII, the same in every output alphabet; the words go through the conversion.
void WriteResultLine(const CountedString<255>& words) {
  WriteText(kResultLabel);
  WriteText(OutputText(words));
  WriteLineEnd();
  CheckOutput(kResultLinePlace);
}
