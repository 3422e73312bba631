#include "numwords/column_step.h"

#include <optional>

#include "base/counted_string.h"
#include "column/column_driver.h"
#include "console_alphabet/console_alphabet.h"
#include "number_entry/number_entry.h"
#include "number_entry/todays_number.h"
#include "numwords/report_segment.h"
#include "real/real.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

constexpr ReportPlace kColumnLineRead{kNumwordsSegment, 0x0002};
constexpr ReportPlace kColumnLineWritten{kNumwordsSegment, 0x0003};

// Writes the words of a line that is not empty; false, and nothing written, when it is not a
// number.
bool WriteWordsOfLine(const CountedString<255>& line, const SpellingStyle& style) {
  if (style.spelling == Spelling::kToday) {
    const NotationReading reading = ReadTodaysNumber(line);
    if (!reading.value) return false;
    WriteText(OutputText(SpellExactNumber(*reading.value, style)));
    return true;
  }
  const std::optional<Real> value = ReadNumber(line);
  if (!value) return false;
  WriteText(OutputText(SpellNumber(*value, style)));
  return true;
}

LineOutcome SpellLine(const ColumnLine& line, const SpellingStyle& style) {
  LineOutcome outcome = LineOutcome::kHandled;
  if (line.tooLong) {
    outcome = LineOutcome::kLineTooLong;
  } else if (!line.text.Empty() && !WriteWordsOfLine(line.text, style)) {
    outcome = LineOutcome::kNotANumber;
  }
  WriteLineEnd();
  CheckOutput(kColumnLineWritten);
  return outcome;
}

}  // namespace

// The message after a line that is left out follows that line's own empty line, so the output is
// tested at the same place after it goes out.
void SpellColumnOfNumbers(platform::Services& services, SpellingStyle style) {
  RunColumn(services, {.name = "numwords",
                       .lineRead = kColumnLineRead,
                       .outputFlushed = kColumnLineWritten,
                       .step = [style](const ColumnLine& line) { return SpellLine(line, style); }});
}
