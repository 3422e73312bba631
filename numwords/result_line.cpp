#include "numwords/result_line.h"

#include "console_alphabet/console_alphabet.h"
#include "numwords/report_segment.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

constexpr CountedString<7> kResultLabel("Slovy: ");

constexpr ReportPlace kResultLinePlace = {kNumwordsSegment, 0x0001};

}  // namespace

// The label is ASCII, the same in every output alphabet; the words go through the conversion.
void WriteResultLine(const CountedString<255>& words) {
  WriteText(kResultLabel);
  WriteText(OutputText(words));
  WriteLineEnd();
  CheckOutput(kResultLinePlace);
}
