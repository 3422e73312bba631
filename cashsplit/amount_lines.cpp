#include "cashsplit/amount_lines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/counted_string.h"
#include "cashsplit/cash_totals.h"
#include "cashsplit/denominations.h"
#include "cashsplit/report_segment.h"
#include "cashsplit/totals_list.h"
#include "cashsplit/whole_crowns.h"
#include "number_entry/number_entry.h"
#include "platform/services.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

namespace {

constexpr ReportPlace kAmountLineRead{kCashsplitSegment, 0x000B};

// "cashsplit: line N: not a number" and LF on standard error. The lists so far go out first, so
// that the message stands among them where its line stood. Nothing is left to tell the user when
// standard error fails too; the exit status still tells.
void ReportNotANumber(std::uint64_t lineNumber) {
  FlushOutput();
  std::array<std::uint8_t, 20> digits{};
  std::size_t start = digits.size();
  do {
    digits[--start] = static_cast<std::uint8_t>('0' + lineNumber % 10);
    lineNumber /= 10;
  } while (lineNumber != 0);
  CountedString<64> message(std::string_view("cashsplit: line "));
  message.Append(std::span<const std::uint8_t>(digits).subspan(start));
  message.Append(std::string_view(": not a number\n"));
  platform::CurrentServices().Write(platform::kStandardError, message.Bytes());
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
  if (style == CashStyle::kCurrent) {
    WriteTotalsList(totals, kCurrentDenominationHalere);
  } else {
    WriteTotalsList(totals, kDenominationHalere);
  }
  return everyLineANumber;
}
