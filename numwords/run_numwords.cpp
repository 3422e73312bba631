#include "numwords/run_numwords.h"

#include <optional>

#include "base/counted_string.h"
#include "csv/csv_options.h"
#include "number_entry/number_entry.h"
#include "number_entry/todays_number.h"
#include "numwords/column_step.h"
#include "numwords/csv_step.h"
#include "numwords/hundreds_style.h"
#include "numwords/number_to_words.h"
#include "numwords/result_line.h"
#include "numwords/usage.h"
#include "real/real.h"
#include "runtime/console.h"
#include "startup/command_line_options.h"
#include "startup/input_mistake.h"
#include "startup/program_start.h"
#include "startup/usage_error.h"

namespace {

constexpr KnownOption kNumwordsOptions[] = {
    {"--modern", Option::kModern},
    {"--money", Option::kMoney},
    {"--joined", Option::kJoined},
    {"--lines", Option::kLines},
    {"--full-name", Option::kFullName},
    {"--fraction", Option::kFraction},
    {"--capital", Option::kCapital},
    {"--currency=CZK", Option::kCurrencyCzk},
    {"--currency=EUR", Option::kCurrencyEur},
};

constexpr auto kAllOptions = WithCsvOptions(kNumwordsOptions);

constexpr ProgramAbout kAbout{"numwords", kNumwordsUsage, kAllOptions};

constexpr CountedString<255> kPrompt("\x80\xA1slo: ");  // Číslo:

// The wording options are money options: each asks for an amount, and so for today's spelling.
SpellingStyle StyleOf(const OptionSet& options) {
  const MoneyWording wording{
      .currency = options.Has(Option::kCurrencyEur) ? Currency::kEur : Currency::kCzk,
      .fullName = options.Has(Option::kFullName),
      .fraction = options.Has(Option::kFraction)};
  const bool money = options.Has(Option::kMoney) || wording.fullName || wording.fraction ||
                     options.Has(Option::kCurrencyCzk) || options.Has(Option::kCurrencyEur);
  const bool today = money || options.Has(Option::kModern);
  return {.spelling = today ? Spelling::kToday : Spelling::kDos,
          .joined = options.Has(Option::kJoined),
          .capital = options.Has(Option::kCapital),
          .money = money ? std::optional(wording) : std::nullopt};
}

// A column of numbers comes from standard input alone.
[[noreturn]] void SpellColumn(platform::Services& services, const CommandLineOptions& options) {
  if (!options.operands.empty()) {
    EndWithUsageError(services, kAbout.name, "--lines takes its numbers from standard input");
  }
  SpellColumnOfNumbers(services, StyleOf(options.options));
}

// The words of the input line. Today's spellings read it exactly, as the Czech notation, and a
// line that is no number ends the program with a message rather than words; the DOS spelling
// reads it through the real type, and its plain words follow the hundreds style.
CountedString<255> WordsOfInputLine(platform::Services& services, const SpellingStyle& style,
                                    bool plain) {
  if (style.spelling == Spelling::kToday) {
    const NotationReading reading = ReadTodaysNumber(InputLine);
    if (reading.tooLarge) return WordsPastTheLimit();
    if (!reading.value) {
      EndWithInputMistake(services, kAbout.name, "not a number", InputLine.Bytes());
    }
    return SpellExactNumber(*reading.value, style);
  }
  const Real value = ExtractNumber(InputLine);
  return plain ? NumberToWords(value) : SpellNumber(value, style);
}

}  // namespace

// The hundreds style is drawn only for the plain words of one number, before the input line is
// read, so it depends on nothing the user enters; every option leaves it out.
void RunNumwords(platform::Services& services) {
  const CommandLineOptions options = StartProgram(services, kAbout);
  if (const std::optional<CsvOptions> csv = ReadCsvOptions(services, kAbout.name, options)) {
    SpellCsvColumn(services, StyleOf(options.options), *csv);
  }
  if (options.options.Has(Option::kLines)) SpellColumn(services, options);
  const bool plain = options.options == OptionSet();
  HundredsStyle = plain && DrawHundredsStyle(services.TimeOfDay());
  GetInputLine(kPrompt, options.operands);
  WriteResultLine(WordsOfInputLine(services, StyleOf(options.options), plain));
  EndProgram();
}
