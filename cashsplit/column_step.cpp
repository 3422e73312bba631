#include "cashsplit/column_step.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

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

bool IsBlank(std::uint8_t byte) {
  return byte == ' ' || byte == '\t';
}

// A line's label and amount: the text before its last TAB and the text after it, when both hold
// more than blanks and TABs ("Novák Jan<TAB>23456"); otherwise the whole line is the amount, as
// in a line without a label.
struct LabelledLine {
  std::span<const std::uint8_t> label;
  CountedString<255> amount;
};

LabelledLine SplitLabel(const CountedString<255>& line) {
  const std::span<const std::uint8_t> bytes = line.Bytes();
  for (std::size_t tab = bytes.size(); tab-- > 0;) {
    if (bytes[tab] != '\t') continue;
    const std::span<const std::uint8_t> label = bytes.first(tab);
    const std::span<const std::uint8_t> amount = bytes.subspan(tab + 1);
    if (std::ranges::all_of(amount, IsBlank)) continue;
    if (std::ranges::all_of(label, IsBlank)) break;
    LabelledLine split{label, {}};
    split.amount.Append(amount);
    return split;
  }
  return {{}, line};
}

LineOutcome WriteListOfLine(const ColumnLine& line, CashStyle style, CashTotals& totals) {
  if (!line.tooLong && line.text.Empty()) return LineOutcome::kHandled;
  CashList list;
  const LabelledLine labelled = SplitLabel(line.text);
  const LineOutcome outcome =
      line.tooLong ? LineOutcome::kLineTooLong : ListOfLine(labelled.amount, style, list);
  if (outcome != LineOutcome::kHandled) {
    WriteLeftOutLine(line.number, outcome);
    return outcome;
  }
  WriteCashList(list, labelled.label);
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
