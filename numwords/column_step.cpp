#include "numwords/column_step.h"

#include "base/counted_string.h"
#include "column/column_driver.h"
#include "console_alphabet/console_alphabet.h"
#include "core/problem_table.h"
#include "number_entry/todays_number.h"
#include "numwords/report_segment.h"
#include "request/request.h"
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
void WriteWords(const WordsText& words, WordEncoding encoding) {
  if (encoding == WordEncoding::kUtf8) {
    WriteBytes(words.Bytes());
  } else {
    WriteText(words);
  }
}

// What a problem of a line's number leaves the line as.
LineOutcome OutcomeOf(Problem problem) {
  switch (problem) {
    case Problem::kNumberTooLarge:
      return LineOutcome::kNumberTooLarge;
    case Problem::kAmountTooLarge:
      return LineOutcome::kAmountTooLarge;
    case Problem::kWrongCurrency:
      return LineOutcome::kWrongCurrency;
    default:
      return LineOutcome::kNotANumber;
  }
}

// Writes the words of a line that is not empty; nothing when it has none.
LineOutcome WriteWordsOfLine(const CountedString<255>& line, const Request& request) {
  const RequestAnswer answer = AnswerRequest(request, line.Bytes(), SelectedNotationBytes());
  if (answer.problem) return OutcomeOf(*answer.problem);
  WriteWords(answer.words, request.style.encoding);
  return LineOutcome::kHandled;
}

LineOutcome SpellLine(const ColumnLine& line, const Request& request) {
  LineOutcome outcome = LineOutcome::kHandled;
  if (line.tooLong) {
    outcome = LineOutcome::kLineTooLong;
  } else if (!line.text.Empty()) {
    outcome = WriteWordsOfLine(line.text, request);
  }
  WriteLineEnd();
  CheckOutput(kColumnLineWritten);
  return outcome;
}

}  // namespace

// The message after a line that is left out follows that line's own empty line, so the output is
// tested at the same place after it goes out.
void SpellColumnOfNumbers(platform::Services& services, Request request) {
  // The speller makes the words in the output's encoding, with no pass over them after it.
  request.style.encoding = OutputEncoding();
  RunColumn(services,
            {.name = "numwords",
             .lineRead = kColumnLineRead,
             .outputFlushed = kColumnLineWritten,
             .step = [request](const ColumnLine& line) { return SpellLine(line, request); }});
}
