#include "cashsplit/amount_lines.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/counted_string.h"
#include "cashsplit/cash_list_writer.h"
#include "cashsplit/cash_totals.h"
#include "cashsplit/report_segment.h"
#include "number_entry/number_entry.h"
#include "platform/services.h"
#include "runtime/console.h"
#include "runtime/report_place.h"
#include "startup/usage_error.h"

namespace {

constexpr ReportPlace kAmountLineRead{kCashsplitSegment, 0x000B};
constexpr ReportPlace kMessageFlushed{kCashsplitSegment, 0x000C};

// "cashsplit: line N: not a number" on standard error. The lists so far go out first, so that
// where both streams meet the message follows the list of the line before.
void ReportNotANumber(std::uint64_t lineNumber) {
  FlushOutput();
  CheckOutput(kMessageFlushed);
  WriteProgramMessage(platform::CurrentServices(), "cashsplit",
                      "line " + std::to_string(lineNumber) + ": not a number");
}

}  // namespace

bool WriteListsOfAmountLines(CashStyle style) {
  UseLargeBuffers();
  CashTotals totals;
  bool everyLineANumber = true;
  CountedString<255> line;
  for (std::uint64_t lineNumber = 1; ReadColumnLine(line); ++lineNumber) {
    CheckInput(kAmountLineRead);
    if (line.Empty()) continue;
    const std::optional<Real> amount = ReadNumber(line);
    if (amount) {
      WriteListOfAmount(style, *amount, &totals);
    } else {
      ReportNotANumber(lineNumber);
      everyLineANumber = false;
    }
  }
  CheckInput(kAmountLineRead);
  WriteCashList(totals.List());
  return everyLineANumber;
}
