#include "numwords/run_numwords.h"

#include "base/counted_string.h"
#include "number_entry/number_entry.h"
#include "numwords/hundreds_style.h"
#include "numwords/number_to_words.h"
#include "numwords/result_line.h"
#include "numwords/usage.h"
#include "real/real.h"
#include "runtime/console.h"
#include "startup/program_start.h"

namespace {

constexpr ProgramAbout kAbout{"numwords", kNumwordsUsage};

constexpr CountedString<255> kPrompt("\x80\xA1slo: ");  // Číslo:

}  // namespace

// The style is drawn before the input line is read, so it depends on nothing the user enters.
void RunNumwords(platform::Services& services) {
  const CommandLineOptions options = StartProgram(services, kAbout);
  HundredsStyle = DrawHundredsStyle(services.TimeOfDay());
  GetInputLine(kPrompt, options.inputStart + 1);
  const Real value = ExtractNumber(InputLine);
  const CountedString<255> words = NumberToWords(value);
  WriteResultLine(words);
  EndProgram();
}
