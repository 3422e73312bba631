#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashsplit/run_cashsplit.h"
#include "platform/error_numbers.h"
#include "platform/services.h"
#include "tests/support/cash_list_text.h"
#include "tests/support/czech_text.h"
#include "tests/support/fake_services.h"
#include "tests/support/in_process_run.h"

namespace {

// The whole list for an amount, in one alphabet: the echoed amount field, the rows, and the
// remainder field, or nothing when no remainder line is written.
std::string CashList(TestAlphabet alphabet, const std::string& echoed,
                     const std::vector<std::string>& rows, const std::string& remainder) {
  return CzechText(CashListText({echoed, "", rows, remainder}), alphabet);
}

std::string Prompt(TestAlphabet alphabet) {
  return CzechText("Celková částka: ", alphabet);
}

TEST(CashsplitInProcess, WritesTheCashListOfTheAmount) {
  const std::vector<std::string> workedRows = {
      "1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
      "  10.00    1    10.00", "   2.00    2     4.00", "   0.50    1     0.50",
  };
  const InProcessRun cases[] = {
      {.label = "the worked example",
       .commandTail = "1234.56",
       .standardOutput = CashList(TestAlphabet::kCp437, "1234.56", workedRows, "0.06")},
      {.label = "from the prompt, in Latin 2 by the code page",
       .input = "\r\n0.30\r\n",
       .codePage = 852,
       .standardOutput = Prompt(TestAlphabet::kLatin2) + Prompt(TestAlphabet::kLatin2) +
                         CashList(TestAlphabet::kLatin2, "   0.30",
                                  {"   0.20    1     0.20", "   0.10    1     0.10"}, "")},
      {.label = "ALPHABET overrides the code page",
       .commandTail = "1.999",
       .environment = {"ALPHABET=w"},
       .codePage = 852,
       .standardOutput = CashList(
           TestAlphabet::kWindowsCz, "   2.00",
           {"   1.00    1     1.00", "   0.50    1     0.50", "   0.20    2     0.40"}, "0.10")},
      {.label = "a negative amount",
       .commandTail = "-7",
       .environment = {"ALPHABET=K"},
       .standardOutput = CashList(TestAlphabet::kKamenicky, "  -7.00", {}, "")},
      {.label = "no number",
       .commandTail = "12,50",
       .environment = {"ALPHABET=A"},
       .standardOutput = CashList(TestAlphabet::kAscii, "   0.00", {}, "")},
      {.label = "a remainder alone",
       .commandTail = "0.05",
       .standardOutput = CashList(TestAlphabet::kCp437, "   0.05", {}, "0.05")},
      {.label = "fields wider than their width",
       .commandTail = "50000000",
       .standardOutput =
           CashList(TestAlphabet::kCp437, "50000000.00", {"5000.00  10000 50000000.00"}, "")},
  };
  for (const InProcessRun& run : cases) ExpectInProcessRun(RunCashsplit, run);
}

TEST(CashsplitInProcess, EndsWithTheRunTimeErrorWhenOutputFails) {
  const InProcessRun cases[] = {
      {.label = "a full device: found after the empty line",
       .commandTail = "1",
       .outputIsDevice = true,
       .writeFailure = WriteFailure{0, 0},
       .console = "Runtime error 101 at 0004:0001.\r\n",
       .exitCode = 101},
      {.label = "a device that fails in the echo line",
       .commandTail = "1",
       .outputIsDevice = true,
       .writeFailure = WriteFailure{4, platform::kGeneralFailure},
       .standardOutput = "\r\n" + CzechText("Čá", TestAlphabet::kCp437),
       .console = "Runtime error 031 at 0004:0002.\r\n",
       .exitCode = 31},
      {.label = "a file that fails: found by the final write",
       .commandTail = "1",
       .writeFailure = WriteFailure{2, platform::kAccessDenied},
       .standardOutput = "\r\n",
       .console = "Runtime error 005 at 0001:0001.\r\n",
       .exitCode = 5},
  };
  for (const InProcessRun& run : cases) ExpectInProcessRun(RunCashsplit, run);
}

}  // namespace
