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

// The encoding the words of a column are made in, so that no conversion follows them: UTF-8 for
// UTF-8 text, else the selected alphabet's own.
WordEncoding OutputEncoding() {
  if (Utf8TextSelected()) return WordEncoding::kUtf8;
  if (OutputText == AsciiText) return WordEncoding::kAscii;
  if (OutputText == Cp437Text) return WordEncoding::kCp437;
  if (OutputText == Latin2Text) return WordEncoding::kLatin2;
  if (OutputText == WindowsCzText) return WordEncoding::kWindowsCz;
  return WordEncoding::kKamenicky;
}

// The words, made in the output's encoding, as the output takes them: UTF-8 text as it is, the
// bytes of an 8-bit alphabet as the console writes its texts (on a UTF-8 terminal, as the
// characters they show).
void WriteWords(const CountedString<255>& words, const SpellingStyle& style) {
  if (style.encoding == WordEncoding::kUtf8) {
    WriteBytes(words.Bytes());
  } else {
    WriteText(words);
  }
}

// Writes the words of a line that is not empty; false, and nothing written, when it is not a
// number.
bool WriteWordsOfLine(const CountedString<255>& line, const SpellingStyle& style) {
  if (style.spelling == Spelling::kToday) {
    const NotationReading reading = ReadTodaysNumber(line);
    if (!reading.value && !reading.tooLarge) return false;
    WriteWords(reading.tooLarge ? WordsPastTheLimit() : SpellExactNumber(*reading.value, style),
               style);
    return true;
  }
  const std::optional<Real> value = ReadNumber(line);
  if (!value) return false;
  WriteWords(SpellNumber(*value, style), style);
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
  // The speller makes the words in the output's encoding, with no pass over them after it.
  style.encoding = OutputEncoding();
  RunColumn(services, {.name = "numwords",
                       .lineRead = kColumnLineRead,
                       .outputFlushed = kColumnLineWritten,
                       .step = [style](const ColumnLine& line) { return SpellLine(line, style); }});
}
