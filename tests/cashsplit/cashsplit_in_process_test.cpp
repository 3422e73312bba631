/*
 * Checks the cashsplit command by calling RunCashsplit inside the test process, so that a case can
 * set the code page or make output fail partway through, which a real run could not easily do.
 * Each test fills a table of InProcessRun cases, giving the command tail, input and environment
 * next to the expected output, console text and exit code, and a loop hands every case to
 * ExpectInProcessRun. The expected lists come from CashListText, and CzechText puts them into the
 * alphabet the case should select. The tables cover the choice of alphabet, the place of options
 * among operands, and the errors reported when writing fails.
 */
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
#include "tests/support/usage_error_text.h"

namespace {

// The whole list for an amount, in one alphabet: the echoed amount field, the rows, and the
// remainder field, or nothing when no remainder line is written.
std::string CashList(TestAlphabet alphabet, const std::string& echoed,
                     const std::vector<std::string>& rows, const std::string& remainder) {
  // The second field is the amount rounded to whole crowns, such as 1235.00 in a --current list;
  // lists built here have no such line.
  return CzechText(CashListText({echoed, "", rows, remainder}), alphabet);
}

// The prompt has no line end, so whatever is written next follows it directly. An empty input line
// is answered with the prompt again, which is why the input "\r\n0.30\r\n" expects it twice before
// the list.
std::string Prompt(TestAlphabet alphabet) {
  return CzechText("Celková částka: ", alphabet);
}

TEST(CashsplitInProcess, WritesTheCashListOfTheAmount) {
  // The rows add up to 1000 + 200 + 20 + 10 + 4 + 0.50 = 1234.50, which leaves 0.06 of 1234.56 for
  // the remainder line.
  const std::vector<std::string> workedRows = {
      "1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
      "  10.00    1    10.00", "   2.00    2     4.00", "   0.50    1     0.50",
  };
  // Fields a case does not name keep their InProcessRun defaults. For 1.999 the echo is rounded to
  // 2.00, but the pieces are taken from about 1.9991, the amount with its small bias: 1.00 + 0.50
  // + 0.40 leaves 0.0991, too little for another 0.10 piece, yet shown as a remainder of 0.10. A
  // negative amount is echoed and gets no rows.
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
      {.label = "from the prompt, in UTF-8 text by the code page",
       .input = "0.30\n",
       .codePage = 65001,
       .standardOutput =
           "Celková částka: " +
           CashListText({"   0.30", "", {"   0.20    1     0.20", "   0.10    1     0.10"}, ""},
                        "\n")},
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

// Options stand anywhere before "--", and the operands form the input line; after "--" every
// argument is an operand. An unknown option anywhere before "--" is the usage error, even beside
// --help, and so is an operand beside --lines, wherever it stands.
TEST(CashsplitInProcess, OptionsStandAnywhereBeforeTheDoubleDash) {
  const std::vector<std::string> environment = {"ALPHABET=K"};
  // Under --current, 1234.50 rounds half away from zero to 1235.00, and the rows add up to that
  // rounded amount, so nothing remains. Both orders of option and operand must give this same
  // text.
  const std::string current = CzechText(
      CashListText({"1234.50",
                    "1235.00",
                    {"1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
                     "  10.00    1    10.00", "   5.00    1     5.00"},
                    ""}),
      TestAlphabet::kKamenicky);
  const std::string zero = CashList(TestAlphabet::kKamenicky, "   0.00", {}, "");
  const std::string linesError =
      UsageErrorText("cashsplit", "--lines takes its amounts from standard input");
  // The operands 12 and 345 are joined by a blank, and --current reads "12 345" as 12345; without
  // the option such a line is no number and gives 0.00. Since 12345 is already whole, rounding
  // changes nothing and the list shows no rounded amount.
  const InProcessRun cases[] = {
      {.label = "1234.50 --current",
       .commandTail = "1234.50 --current",
       .environment = environment,
       .standardOutput = current},
      {.label = "--current 1234.50",
       .commandTail = "--current 1234.50",
       .environment = environment,
       .standardOutput = current},
      {.label = "12 --current 345: the line 12 345, today's 12345 Kč",
       .commandTail = "12 --current 345",
       .environment = environment,
       .standardOutput = CzechText(CashListText({"12345.00",
                                                 "",
                                                 {"5000.00    2 10000.00", "2000.00    1  2000.00",
                                                  " 200.00    1   200.00", " 100.00    1   100.00",
                                                  "  20.00    2    40.00", "   5.00    1     5.00"},
                                                 ""}),
                                   TestAlphabet::kKamenicky)},
      {.label = "-- --current: an operand, no number",
       .commandTail = "-- --current",
       .environment = environment,
       .standardOutput = zero},
      {.label = "1234 --foo",
       .commandTail = "1234 --foo",
       .standardError = UsageErrorText("cashsplit", "unknown option '--foo'"),
       .exitCode = 2},
      {.label = "--help --foo",
       .commandTail = "--help --foo",
       .standardError = UsageErrorText("cashsplit", "unknown option '--foo'"),
       .exitCode = 2},
      {.label = "--lines 5",
       .commandTail = "--lines 5",
       .standardError = linesError,
       .exitCode = 2},
      {.label = "5 --lines",
       .commandTail = "5 --lines",
       .standardError = linesError,
       .exitCode = 2},
  };
  for (const InProcessRun& run : cases) ExpectInProcessRun(RunCashsplit, run);
}

TEST(CashsplitInProcess, EndsWithTheRunTimeErrorWhenOutputFails) {
  // The first number of WriteFailure is how many bytes are accepted before writing fails: 4 lets
  // through the line end and two letters of the echo line. The second is the error code, which
  // becomes both the three-digit number in the message and the exit code; with 0 the run ends with
  // 101 instead. A device gets each write at once, so the address names the test after the line
  // that failed. A file is buffered, and this short list reaches it only at the end, hence the
  // different address 0001:0001.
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
