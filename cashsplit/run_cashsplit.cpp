#include "cashsplit/run_cashsplit.h"

#include <optional>

#include "base/counted_string.h"
#include "cash_lists/dos_cash_list.h"
#include "cashsplit/cash_list_writer.h"
#include "cashsplit/cash_style.h"
#include "cashsplit/column_step.h"
#include "cashsplit/csv_step.h"
#include "cashsplit/usage.h"
#include "core/problem_table.h"
#include "csv/csv_options.h"
#include "number_entry/number_entry.h"
#include "request/dos_number.h"
#include "request/option_table.h"
#include "runtime/console.h"
#include "startup/command_line_options.h"
#include "startup/input_mistake.h"
#include "startup/program_start.h"
#include "startup/usage_error.h"

namespace {

constexpr auto kCashsplitOptions = KnownOptionsOf<kCashsplitTakes>();
constexpr ProgramAbout kAbout{"cashsplit", kCashsplitUsage, kCashsplitOptions};

// "Celková částka: " in Kamenický.
constexpr CountedString<255> kPrompt("Celkov\xA0 \x87\xA0stka: ");

// Today's list of the input line; a line that is no number, or an amount too large, ends the
// program with a message rather than a list.
TodaysCashList CurrentListOfInputLine(platform::Services& services) {
  const CurrentListOfLine current = ListOfLineInCurrentStyle(InputLine);
  if (current.problem) {
    EndWithInputMistake(services, kAbout.name, MessageOf(*current.problem), InputLine.Bytes());
  }
  return current.list;
}

}  // namespace

void RunCashsplit(platform::Services& services) {
  const CommandLineOptions read = StartProgram(services, kAbout);
  const CashStyle style =
      read.options.Has(Option::kCurrent) ? CashStyle::kCurrent : CashStyle::kDos;
  if (const std::optional<CsvOptions> csv = ReadCsvOptions(services, kAbout.name, read)) {
    WriteCsvCashColumns(services, style, *csv);
  }
  if (read.options.Has(Option::kLines)) {
    if (!read.operands.empty()) {
      EndWithUsageError(services, kAbout.name, "--lines takes its amounts from standard input");
    }
    WriteListsOfAmountLines(services, style);
  }
  GetInputLine(kPrompt, read.operands);
  const CashListWriter writer(CashListWriter::Lists::kOne);
  if (style == CashStyle::kCurrent) {
    writer.Write(CurrentListOfInputLine(services));
  } else {
    writer.Write(DosCashList(ExtractNumber(InputLine)));
  }
  EndProgram();
}
