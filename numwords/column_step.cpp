#include "numwords/column_step.h"

#include <optional>

#include "base/counted_string.h"
#include "column/column_driver.h"
#include "console_alphabet/console_alphabet.h"
#include "number_entry/number_entry.h"
#include "numwords/report_segment.h"
#include "real/real.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

constexpr ReportPlace kColumnLineRead{kNumwordsSegment, 0x0002};
constexpr ReportPlace kColumnLineWritten{kNumwordsSegment, 0x0003};

LineOutcome SpellLine(const CountedString<255>& line, SpellingStyle style) {
  bool isNumber = true;
  if (!line.Empty()) {
    const std::optional<Real> value = ReadNumber(line);
    isNumber = value.has_value();
    WriteText(OutputText(SpellNumber(value.value_or(Real()), style)));
  }
  WriteLineEnd();
  CheckOutput(kColumnLineWritten);
  return isNumber ? LineOutcome::kHandled : LineOutcome::kNotANumber;
}

}  // namespace

// The message after a line that is not a number follows that line's own words, so the output is
// tested at the same place after it goes out.
void SpellColumnOfNumbers(platform::Services& services, SpellingStyle style) {
  RunColumn(services,
            {.name = "numwords",
             .lineRead = kColumnLineRead,
             .outputFlushed = kColumnLineWritten,
             .step = [style](const CountedString<255>& line) { return SpellLine(line, style); }});
}
