#include "numwords/column_of_numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/counted_string.h"
#include "console_alphabet/console_alphabet.h"
#include "number_entry/number_entry.h"
#include "real/real.h"
#include "runtime/console.h"
#include "runtime/report_place.h"
#include "startup/usage_error.h"

namespace {

// This module's segment in the run-time error report.
constexpr std::uint16_t kNumwordsSegment = 0x0003;

constexpr ReportPlace kColumnLineRead{kNumwordsSegment, 0x0002};
constexpr ReportPlace kColumnLineWritten{kNumwordsSegment, 0x0003};

// Writes the line of output for one line of input; false when that line is not a number.
bool WriteWordsOfLine(const CountedString<255>& line, SpellingStyle style) {
  std::optional<Real> value;
  if (!line.Empty()) {
    value = ReadNumber(line);
    WriteText(OutputText(SpellNumber(value.value_or(Real()), style)));
  }
  WriteLineEnd();
  CheckOutput(kColumnLineWritten);
  return line.Empty() || value.has_value();
}

// The output so far goes out first, so that where both streams meet the message follows its line.
void ReportNotANumber(platform::Services& services, std::size_t lineNumber) {
  FlushOutput();
  CheckOutput(kColumnLineWritten);
  WriteProgramMessage(services, "numwords",
                      "line " + std::to_string(lineNumber) + ": not a number");
}

}  // namespace

void SpellColumnOfNumbers(platform::Services& services, SpellingStyle style) {
  UseLargeBuffers();
  CountedString<255> line;
  std::size_t lineNumber = 0;
  bool allNumbers = true;
  while (ReadColumnLine(line)) {
    CheckInput(kColumnLineRead);
    ++lineNumber;
    if (!WriteWordsOfLine(line, style)) {
      ReportNotANumber(services, lineNumber);
      allNumbers = false;
    }
  }
  CheckInput(kColumnLineRead);
  EndProgramWith(allNumbers ? 0 : 1);
}
