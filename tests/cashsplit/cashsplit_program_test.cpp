#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cash_list_text.h"
#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

namespace {

// The whole output for an amount: the echoed amount field, the rows, and the remainder field or
// nothing when no remainder line is written.
std::string Report(const std::string& echoed, const std::vector<std::string>& rows,
                   const std::string& remainder, TestAlphabet alphabet = TestAlphabet::kKamenicky) {
  return CzechText(CashListText({echoed, "", rows, remainder}), alphabet);
}

const std::vector<std::string> kWorkedExampleRows = {
    "1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
    "  10.00    1    10.00", "   2.00    2     4.00", "   0.50    1     0.50",
};

ProgramRun RunCashsplit(const std::vector<std::string>& arguments, const std::string& alphabet) {
  ProgramInput input;
  input.arguments = arguments;
  input.environment = {"LC_ALL=C", "ALPHABET=" + alphabet};
  return RunProgram(CashsplitPath(), input);
}

TEST(Cashsplit, WritesTheWorkedExampleInKamenicky) {
  const ProgramRun run = RunCashsplit({"1234.56"}, "K");
  EXPECT_EQ(run.standardOutput, Report("1234.56", kWorkedExampleRows, "0.06"));
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(Cashsplit, WritesTheWorkedExampleInLatin2) {
  const ProgramRun run = RunCashsplit({"1234.56"}, "L");
  EXPECT_EQ(run.standardOutput,
            Report("1234.56", kWorkedExampleRows, "0.06", TestAlphabet::kLatin2));
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(Cashsplit, PromptsWhenThereAreNoArguments) {
  ProgramInput input;
  input.standardInput = "1234.56\n";
  input.environment = {"LC_ALL=C", "ALPHABET=W"};
  const ProgramRun run = RunProgram(CashsplitPath(), input);
  EXPECT_EQ(run.standardOutput,
            CzechText("Celková částka: ", TestAlphabet::kWindowsCz) +
                Report("1234.56", kWorkedExampleRows, "0.06", TestAlphabet::kWindowsCz));
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

struct ReportCase {
  std::vector<std::string> arguments;
  std::string echoed;
  std::vector<std::string> rows;
  std::string remainder;
};

void ExpectReports(const std::vector<ReportCase>& cases) {
  for (const ReportCase& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    const ProgramRun run = RunCashsplit(c.arguments, "K");
    EXPECT_EQ(run.standardOutput, Report(c.echoed, c.rows, c.remainder));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(Cashsplit, BreaksDownTypicalAndEdgeAmounts) {
  ExpectReports({
      {{"8888.80"},
       "8888.80",
       {"5000.00    1  5000.00", "2000.00    1  2000.00", "1000.00    1  1000.00",
        " 500.00    1   500.00", " 200.00    1   200.00", " 100.00    1   100.00",
        "  50.00    1    50.00", "  20.00    1    20.00", "  10.00    1    10.00",
        "   5.00    1     5.00", "   2.00    1     2.00", "   1.00    1     1.00",
        "   0.50    1     0.50", "   0.20    1     0.20", "   0.10    1     0.10"},
       ""},
      {{"0"}, "   0.00", {}, ""},
      {{"12", "345"}, "   0.00", {}, ""},
      {{"100", "K\x87"}, "   0.00", {}, ""},
      {{"0.05"}, "   0.05", {}, "0.05"},
      {{"0.01"}, "   0.01", {}, "0.01"},
      {{"0.11"}, "   0.11", {"   0.10    1     0.10"}, "0.01"},
      // With the bias the amount is the stored 0.1 itself, which the breakdown still takes.
      {{"0.0999"}, "   0.10", {"   0.10    1     0.10"}, ""},
      {{"0.30"}, "   0.30", {"   0.20    1     0.20", "   0.10    1     0.10"}, ""},
      {{"1.999"},
       "   2.00",
       {"   1.00    1     1.00", "   0.50    1     0.50", "   0.20    2     0.40"},
       "0.10"},
      {{"12345"},
       "12345.00",
       {"5000.00    2 10000.00", "2000.00    1  2000.00", " 200.00    1   200.00",
        " 100.00    1   100.00", "  20.00    2    40.00", "   5.00    1     5.00"},
       ""},
      {{"100000"}, "100000.00", {"5000.00   20 100000.00"}, ""},
      // A count or a value too long for its field is set apart by a blank of its own.
      {{"4999999.99"},
       "4999999.99",
       {"5000.00  999 4995000.00", "2000.00    2  4000.00", " 500.00    1   500.00",
        " 200.00    2   400.00", "  50.00    1    50.00", "  20.00    2    40.00",
        "   5.00    1     5.00", "   2.00    2     4.00", "   0.50    1     0.50",
        "   0.20    2     0.40"},
       "0.09"},
      {{"50000000"}, "50000000.00", {"5000.00  10000 50000000.00"}, ""},
      {{"-7"}, "  -7.00", {}, ""},
  });
}

// The remainder is the amount on the echo line less the rows, to the haléř: what the type holds
// of the amount with the bias, less the pieces as decimals, rounded once to two decimals.
TEST(Cashsplit, TheRowsAndTheRemainderAddUpToTheEchoedAmount) {
  ExpectReports({
      {{"1.11"}, "   1.11", {"   1.00    1     1.00", "   0.10    1     0.10"}, "0.01"},
      {{"5.01"}, "   5.01", {"   5.00    1     5.00"}, "0.01"},
      {{"0.005"}, "   0.01", {}, "0.01"},
      {{"0.0049"}, "   0.01", {}, "0.01"},
      {{"0.0048"}, "   0.00", {}, ""},
      // 2.3449 with the bias is held a hair above 2.345: 2.35 on the echo line, 2.30 in pieces.
      {{"2.3449"},
       "   2.35",
       {"   2.00    1     2.00", "   0.20    1     0.20", "   0.10    1     0.10"},
       "0.05"},
      {{"12.3449"},
       "  12.35",
       {"  10.00    1    10.00", "   2.00    1     2.00", "   0.20    1     0.20",
        "   0.10    1     0.10"},
       "0.05"},
      {{"4.19"}, "   4.19", {"   2.00    2     4.00", "   0.10    1     0.10"}, "0.09"},
  });
}

// From 2^27 = 134217728 on, the bias no longer changes the amount, and its last place is 2^-12:
// .20 is held a little below and loses its 0.20 piece, .30 a little above and keeps it.
TEST(Cashsplit, BreaksDownAmountsAroundTwoToThe27) {
  ExpectReports({
      {{"134217727.99"},
       "134217727.99",
       {"5000.00  26843 134215000.00", "2000.00    1  2000.00", " 500.00    1   500.00",
        " 200.00    1   200.00", "  20.00    1    20.00", "   5.00    1     5.00",
        "   2.00    1     2.00", "   0.50    1     0.50", "   0.20    2     0.40"},
       "0.09"},
      {{"134217728.00"},
       "134217728.00",
       {"5000.00  26843 134215000.00", "2000.00    1  2000.00", " 500.00    1   500.00",
        " 200.00    1   200.00", "  20.00    1    20.00", "   5.00    1     5.00",
        "   2.00    1     2.00", "   1.00    1     1.00"},
       ""},
      {{"134217728.20"},
       "134217728.20",
       {"5000.00  26843 134215000.00", "2000.00    1  2000.00", " 500.00    1   500.00",
        " 200.00    1   200.00", "  20.00    1    20.00", "   5.00    1     5.00",
        "   2.00    1     2.00", "   1.00    1     1.00", "   0.10    1     0.10"},
       "0.10"},
      {{"134217728.30"},
       "134217728.30",
       {"5000.00  26843 134215000.00", "2000.00    1  2000.00", " 500.00    1   500.00",
        " 200.00    1   200.00", "  20.00    1    20.00", "   5.00    1     5.00",
        "   2.00    1     2.00", "   1.00    1     1.00", "   0.20    1     0.20",
        "   0.10    1     0.10"},
       ""},
      {{"134217729.90"},
       "134217729.90",
       {"5000.00  26843 134215000.00", "2000.00    1  2000.00", " 500.00    1   500.00",
        " 200.00    1   200.00", "  20.00    1    20.00", "   5.00    1     5.00",
        "   2.00    2     4.00", "   0.50    1     0.50", "   0.20    1     0.20",
        "   0.10    1     0.10"},
       "0.10"},
  });
}

// From 163,840,000 on the 5000 Kč count passes 32767; it is the exact whole part of the amount
// divided by 5000, and the row value is that count in the type times 5000, with 11 significant
// digits. The largest value of the type and 2^53, where subtracting 5000 changes nothing, end too.
TEST(Cashsplit, BreaksDownLargeAmountsExactly) {
  ExpectReports({
      {{"163840000"}, "163840000.00", {"5000.00  32768 163840000.00"}, ""},
      {{"163845000.10"},
       "163845000.10",
       {"5000.00  32769 163845000.00", "   0.10    1     0.10"},
       ""},
      {{"999999999999"},
       "1000000000000.00",
       {"5000.00  199999999 999999995000.00", "2000.00    2  4000.00", " 500.00    1   500.00",
        " 200.00    2   400.00", "  50.00    1    50.00", "  20.00    2    40.00",
        "   5.00    1     5.00", "   2.00    2     4.00"},
       ""},
      {{"9007199254740993"},
       "9007199254700000.00",
       {"5000.00  1801439850948 9007199254700000.00", " 500.00    1   500.00",
        " 200.00    2   400.00", "  50.00    1    50.00", "  20.00    2    40.00",
        "   2.00    1     2.00"},
       ""},
      {{"1e20"},
       "100000000000000000000.00",
       {"5000.00  19999999999989723 100000000000000000000.00", "2000.00    2  4000.00",
        " 500.00    1   500.00", " 200.00    1   200.00", "  50.00    1    50.00",
        "  20.00    1    20.00", "   5.00    1     5.00", "   1.00    1     1.00"},
       ""},
      {{"1e38"},
       "100000000000000000000000000000000000000.00",
       {"5000.00  19999999999998363722012298646104781 100000000000000000000000000000000000000.00",
        "2000.00    1  2000.00", "1000.00    1  1000.00", "  50.00    1    50.00",
        "  20.00    2    40.00", "   5.00    1     5.00", "   1.00    1     1.00"},
       ""},
      {{"170141183460314489226776631181521715200"},
       "170141183460000000000000000000000000000.00",
       {"5000.00  34028236692062897845355326236304343 170141183460000000000000000000000000000.00",
        " 200.00    1   200.00"},
       ""},
      {{"-1e30"}, "-1000000000000000000000000000000.00", {}, ""},
  });
}

// /dev/full is a character device, so every write goes to it at once, and the first one, the
// empty line, fails: the report names the test after that line.
TEST(Cashsplit, ReportsAFullDeviceAtTheFirstLine) {
  const ProgramRun run =
      RunProgram(CashsplitPath(),
                 {.arguments = {"1234.56"}, .standardOutput = ProgramInput::Output::kDevFull});
  EXPECT_EQ(run.standardError, "Runtime error 101 at 0004:0001.\r\n");
  EXPECT_EQ(run.exitCode, 101);
}

// A closed standard output is no device: the report is buffered, and the first handing over of
// the full 128-byte buffer happens during the third row (bytes 120 to 142), whose test reports it.
TEST(Cashsplit, ReportsAClosedOutputAtTheRowThatFilledTheBuffer) {
  const ProgramRun run = RunProgram(
      CashsplitPath(), {.arguments = {"1234.56"}, .standardOutput = ProgramInput::Output::kClosed});
  EXPECT_EQ(run.standardError, "Runtime error 006 at 0004:0006.\r\n");
  EXPECT_EQ(run.exitCode, 6);
}

}  // namespace
