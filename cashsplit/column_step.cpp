#include "cashsplit/column_step.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/counted_string.h"
#include "cash_lists/cash_totals.h"
#include "cash_lists/dos_cash_list.h"
#include "cashsplit/cash_list_writer.h"
#include "cashsplit/report_segment.h"
#include "column/column_driver.h"
#include "console_alphabet/console_alphabet.h"
#include "core/problem_table.h"
#include "real/real.h"
#include "request/dos_number.h"
#include "runtime/report_place.h"
#include "startup/quoted_input.h"

namespace {

constexpr ReportPlace kAmountLineRead{kCashsplitSegment, 0x000B};
constexpr ReportPlace kMessageFlushed{kCashsplitSegment, 0x000C};

// Writes the list of an amount and adds it to the totals.
template <typename Count>
LineOutcome Account(const BasicCashList<Count>& list, std::span<const std::uint8_t> label,
                    const CashListWriter& writer, CashTotals& totals) {
  writer.Write(list, label);
  totals.Add(list);
  return LineOutcome::kHandled;
}

// Writes the list of an amount, or tells why the line gets none. A negative amount has no pieces
// to fetch from the bank, so a column leaves it out rather than take it off the totals.
LineOutcome WriteListOfAmount(const CountedString<255>& amount, std::span<const std::uint8_t> label,
                              CashStyle style, const CashListWriter& writer, CashTotals& totals) {
  if (style == CashStyle::kCurrent) {
    const CurrentListOfLine current = ListOfLineInCurrentStyle(amount);
    if (current.problem == Problem::kNotANumber) return LineOutcome::kNotANumber;
    if (current.problem == Problem::kAmountTooLarge) return LineOutcome::kAmountTooLarge;
    if (current.problem == Problem::kWrongCurrency) return LineOutcome::kWrongCurrency;
    if (current.list.echoAmount.negative) return LineOutcome::kNegativeAmount;
    return Account(current.list, label, writer, totals);
  }
  const std::optional<Real> value = ReadNumber(amount);
  if (!value) return LineOutcome::kNotANumber;
  if (value->IsNegative()) return LineOutcome::kNegativeAmount;
  return Account(DosCashList(*value), label, writer, totals);
}

bool IsBlank(std::uint8_t byte) {
  return byte == ' ' || byte == '\t';
}

// Where a line's label and amount part: at its last TAB, when the text before it and the text
// after it both hold more than blanks and TABs ("Novák Jan<TAB>23456"). None when the whole line
// is the amount, as in a line without a label.
std::optional<std::size_t> LabelTab(std::span<const std::uint8_t> bytes) {
  for (std::size_t tab = bytes.size(); tab-- > 0;) {
    if (bytes[tab] != '\t') continue;
    if (std::ranges::all_of(bytes.subspan(tab + 1), IsBlank)) continue;
    if (std::ranges::all_of(bytes.first(tab), IsBlank)) break;
    return tab;
  }
  return std::nullopt;
}

// A label as it goes to a terminal, which would take a control in it as a command: with its
// controls escaped, as the alphabet's text has them.
std::string LabelOnTerminal(std::span<const std::uint8_t> label) {
  return Utf8TextSelected() ? EscapedUtf8Text(label) : EscapedEightBitText(label);
}

// A line too long has no label: its last TAB may lie past the bytes kept of it.
LineOutcome WriteListOfLine(const ColumnLine& line, CashStyle style, bool toTerminal,
                            const CashListWriter& writer, CashTotals& totals) {
  if (line.tooLong) {
    writer.WriteLeftOutLine(line.number, LineOutcome::kLineTooLong);
    return LineOutcome::kLineTooLong;
  }
  if (line.text.Empty()) return LineOutcome::kHandled;
  const std::span<const std::uint8_t> bytes = line.text.Bytes();
  const std::optional<std::size_t> tab = LabelTab(bytes);
  std::span<const std::uint8_t> label = tab ? bytes.first(*tab) : std::span<const std::uint8_t>();
  std::string escapedLabel;
  if (toTerminal && !label.empty()) {
    escapedLabel = LabelOnTerminal(label);
    label =
        std::span(reinterpret_cast<const std::uint8_t*>(escapedLabel.data()), escapedLabel.size());
  }
  LineOutcome outcome = LineOutcome::kHandled;
  if (tab) {
    CountedString<255> amount;
    amount.Append(bytes.subspan(*tab + 1));
    outcome = WriteListOfAmount(amount, label, style, writer, totals);
  } else {
    outcome = WriteListOfAmount(line.text, {}, style, writer, totals);
  }
  if (outcome != LineOutcome::kHandled) writer.WriteLeftOutLine(line.number, outcome, label);
  return outcome;
}

}  // namespace

void WriteListsOfAmountLines(platform::Services& services, CashStyle style) {
  const CashListWriter writer(CashListWriter::Lists::kMany);
  const bool toTerminal = services.IsTerminal(platform::kStandardOutput);
  CashTotals totals;
  RunColumn(services, {.name = "cashsplit",
                       .lineRead = kAmountLineRead,
                       .outputFlushed = kMessageFlushed,
                       .step =
                           [style, toTerminal, &writer, &totals](const ColumnLine& line) {
                             return WriteListOfLine(line, style, toTerminal, writer, totals);
                           },
                       .end =
                           [&writer, &totals](std::uint64_t linesLeftOut) {
                             writer.Write(totals.List());
                             if (linesLeftOut != 0) writer.WriteLinesLeftOut(linesLeftOut);
                           }});
}
