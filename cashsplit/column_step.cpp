#include "cashsplit/column_step.h"

#include <optional>

#include "base/counted_string.h"
#include "cashsplit/cash_list_writer.h"
#include "cashsplit/cash_totals.h"
#include "cashsplit/report_segment.h"
#include "column/column_driver.h"
#include "number_entry/number_entry.h"
#include "real/real.h"
#include "runtime/report_place.h"

namespace {

constexpr ReportPlace kAmountLineRead{kCashsplitSegment, 0x000B};
constexpr ReportPlace kMessageFlushed{kCashsplitSegment, 0x000C};

LineOutcome WriteListOfLine(const CountedString<255>& line, CashStyle style, CashTotals& totals) {
  if (line.Empty()) return LineOutcome::kHandled;
  const std::optional<Real> amount = ReadNumber(line);
  if (!amount) return LineOutcome::kNotANumber;
  WriteListOfAmount(style, *amount, &totals);
  return LineOutcome::kHandled;
}

}  // namespace

void WriteListsOfAmountLines(platform::Services& services, CashStyle style) {
  CashTotals totals;
  RunColumn(services, {.name = "cashsplit",
                       .lineRead = kAmountLineRead,
                       .outputFlushed = kMessageFlushed,
                       .step =
                           [style, &totals](const CountedString<255>& line) {
                             return WriteListOfLine(line, style, totals);
                           },
                       .end = [&totals] { WriteCashList(totals.List()); }});
}
