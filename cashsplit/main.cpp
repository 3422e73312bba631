#include <string_view>

#include "base/counted_string.h"
#include "cashsplit/report.h"
#include "cashsplit/usage.h"
#include "number_entry/number_entry.h"
#include "runtime/console.h"
#include "startup/program_start.h"

namespace {

// "Celková částka: " in Kamenický.
constexpr std::string_view kPrompt = "Celkov\xA0 \x87\xA0stka: ";

}  // namespace

int main(int argc, char** argv) {
  StartProgram(argc, argv, {"cashsplit", kCashsplitUsage});
  GetInputLine(CountedString<255>(kPrompt));
  WriteCashReport(InputLine);
  EndProgram();
}
