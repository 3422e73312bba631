#include "cashsplit/column_step.h"

#include <cstdint>
#include <optional>

#include "base/counted_string.h"
#include "cashsplit/cash_list_writer.h"
#include "cashsplit/cash_totals.h"
#include "cashsplit/dos_cash_list.h"
#include "cashsplit/report_segment.h"
#include "column/column_driver.h"
#include "number_entry/number_entry.h"
#include "real/real.h"
#include "runtime/report_place.h"

namespace {

constexpr ReportPlace kAmountLineRead{kCashsplitSegment, 0x000B};
constexpr ReportPlace kMessageFlushed{kCashsplitSegment, 0x000C};

// The list of a line, or why the line gets none. A negative amount has no pieces to fetch from
// the bank, so a column leaves it out rather than take it off the totals.
LineOutcome ListOfLine(const CountedString<255>& line, CashStyle style, CashList& list) {
  if (style == CashStyle::kCurrent) {
    const CurrentListOfLine current = ListOfLineInCurrentStyle(line);
    if (current.problem == AmountProblem::kNotANumber) return LineOutcome::kNotANumber;
    if (current.problem == AmountProblem::kTooLarge) return LineOutcome::kAmountTooLarge;
    if (current.list.echoAmount.negative) return LineOutcome::kNegativeAmount;
    list = current.list;
    return LineOutcome::kHandled;
  }
  const std::optional<Real> amount = ReadNumber(line);
  if (!amount) return LineOutcome::kNotANumber;
  if (amount->IsNegative()) return LineOutcome::kNegativeAmount;
  list = DosCashList(*amount);
  return LineOutcome::kHandled;
}

LineOutcome WriteListOfLine(const ColumnLine& line, CashStyle style, CashTotals& totals) {
  if (!line.tooLong && line.text.Empty()) return LineOutcome::kHandled;
  CashList list;
  const LineOutcome outcome =
      line.tooLong ? LineOutcome::kLineTooLong : ListOfLine(line.text, style, list);
  if (outcome != LineOutcome::kHandled) {
    WriteLeftOutLine(line.number, outcome);
    return outcome;
  }
  WriteCashList(list);
  totals.Add(list);
  return LineOutcome::kHandled;
}

}  // namespace

void WriteListsOfAmountLines(platform::Services& services, CashStyle style) {
  CashTotals totals;
  RunColumn(services,
            {.name = "cashsplit",
             .lineRead = kAmountLineRead,
             .outputFlushed = kMessageFlushed,
             .step = [style, &totals](
                         const ColumnLine& line) { return WriteListOfLine(line, style, totals); },
             .end =
                 [&totals](std::uint64_t linesLeftOut) {
                   WriteCashList(totals.List());
                   if (linesLeftOut != 0) WriteLinesLeftOut(linesLeftOut);
                 }});
}
