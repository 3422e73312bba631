#include "cashsplit/run_cashsplit.h"

#include "base/counted_string.h"
#include "cashsplit/breakdown.h"
#include "cashsplit/cash_list.h"
#include "cashsplit/usage.h"
#include "number_entry/number_entry.h"
#include "real/real.h"
#include "runtime/console.h"
#include "startup/program_start.h"

namespace {

constexpr ProgramAbout kAbout{"cashsplit", kCashsplitUsage};

// "Celková částka: " in Kamenický.
constexpr CountedString<255> kPrompt("Celkov\xA0 \x87\xA0stka: ");

}  // namespace

void RunCashsplit(platform::Services& services) {
  const CommandLineOptions options = StartProgram(services, kAbout);
  GetInputLine(kPrompt, options.inputStart + 1);
  const Real amount = ExtractNumber(InputLine);
  const CashBreakdown breakdown = BreakDownAmount(amount);
  WriteCashList(breakdown);
  EndProgram();
}
