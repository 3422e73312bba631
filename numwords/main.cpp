#include "base/counted_string.h"
#include "number_entry/number_entry.h"
#include "numwords/hundreds_style.h"
#include "numwords/number_to_words.h"
#include "numwords/report.h"
#include "numwords/usage.h"
#include "platform/services.h"
#include "real/real.h"
#include "runtime/console.h"
#include "startup/program_start.h"

namespace {

constexpr CountedString<255> kPrompt("\x80\xA1slo: ");  // Číslo:

}  // namespace

int main(int argc, char** argv) {
  StartProgram(argc, argv, {"numwords", kNumwordsUsage});
  HundredsStyle = DrawHundredsStyle(platform::CurrentServices().TimeOfDay());
  GetInputLine(kPrompt);
  const Real value = ExtractNumber(InputLine);
  WriteNumberInWords(value);
  EndProgram();
}
