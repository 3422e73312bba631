#include "numwords/run_numwords.h"

#include <optional>

#include "base/counted_string.h"
#include "core/problem_table.h"
#include "csv/csv_options.h"
#include "number_entry/number_entry.h"
#include "number_entry/todays_number.h"
#include "numwords/column_step.h"
#include "numwords/csv_step.h"
#include "numwords/hundreds_style.h"
#include "numwords/result_line.h"
#include "numwords/usage.h"
#include "real/real.h"
#include "request/dos_number.h"
#include "request/number_to_words.h"
#include "request/option_table.h"
#include "request/request.h"
#include "runtime/console.h"
#include "startup/command_line_options.h"
#include "startup/input_mistake.h"
#include "startup/program_start.h"
#include "startup/usage_error.h"

namespace {

constexpr auto kNumwordsOptions = KnownOptionsOf<kNumwordsTakes>();

constexpr ProgramAbout kAbout{"numwords", kNumwordsUsage, kNumwordsOptions};

constexpr CountedString<255> kPrompt("\x80\xA1slo: ");  // Číslo:

Request RequestOfCommandLine(const OptionSet& options) {
  return RequestOf(options, kCommandLineFace);
}

// A column of numbers comes from standard input alone.
[[noreturn]] void SpellColumn(platform::Services& services, const CommandLineOptions& options) {
  if (!options.operands.empty()) {
    EndWithUsageError(services, kAbout.name, "--lines takes its numbers from standard input");
  }
  SpellColumnOfNumbers(services, RequestOfCommandLine(options.options));
}

// The words of the input line. Today's spellings read it exactly, as the Czech notation, and a
// line that is no number, or a number past the words, ends the program with a message rather than
// words; the DOS spelling reads it through the real type, a text that is no number as 0, and its
// plain words follow the hundreds style.
CountedString<255> WordsOfInputLine(platform::Services& services, const Request& request,
                                    bool plain) {
  if (request.reader == Reader::kCzechNotation) {
    const RequestAnswer answer = AnswerRequest(request, InputLine.Bytes(), SelectedNotationBytes());
    if (answer.problem) {
      EndWithInputMistake(services, kAbout.name, MessageOf(*answer.problem), InputLine.Bytes());
    }
    // Kamenický has a byte for each letter: the longest words, of 239 letters, fit.
    return CountedString<255>(answer.words);
  }
  const Real value = ExtractNumber(InputLine);
  return plain ? NumberToWords(value) : WordsOfValue(request, value);
}

}  // namespace

// The hundreds style is drawn only for the plain words of one number, before the input line is
// read, so it depends on nothing the user enters; every option leaves it out.
void RunNumwords(platform::Services& services) {
  const CommandLineOptions options = StartProgram(services, kAbout);
  if (const std::optional<CsvOptions> csv = ReadCsvOptions(services, kAbout.name, options)) {
    SpellCsvColumn(services, RequestOfCommandLine(options.options), *csv);
  }
  if (options.options.Has(Option::kLines)) SpellColumn(services, options);
  const bool plain = options.options == OptionSet();
  HundredsStyle = plain && DrawHundredsStyle(services.TimeOfDay());
  GetInputLine(kPrompt, options.operands);
  WriteResultLine(WordsOfInputLine(services, RequestOfCommandLine(options.options), plain));
  EndProgram();
}
