#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tests/support/cash_list_text.h"
#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"
#include "tests/support/usage_error_text.h"

namespace {

std::string CashList(const ExpectedList& list) {
  return KamenickyBytes(CashListText(list));
}

std::string TotalsList(const ExpectedList& list) {
  return KamenickyBytes(TotalsListText(list));
}

// What stands in place of the list of a line that a column leaves out.
std::string LeftOutLine(int line, const std::string& reason) {
  return KamenickyBytes("\r\nŘádek " + std::to_string(line) + ": " + reason + "\r\n");
}

// The last line of a column that left lines out.
std::string LinesLeftOut(int count) {
  return KamenickyBytes("Vynecháno řádků: " + std::to_string(count) + "\r\n");
}

ProgramRun RunCashsplit(const std::vector<std::string>& arguments, const std::string& input = "",
                        const std::string& alphabet = "K") {
  ProgramInput program;
  program.arguments = arguments;
  program.standardInput = input;
  program.environment = {"LC_ALL=C", "ALPHABET=" + alphabet};
  return RunProgram(CashsplitPath(), program);
}

struct CurrentCase {
  std::string amount;
  std::string echoed;
  std::string rounded;
  std::vector<std::string> rows;
};

const std::vector<std::string> kRows1235 = {"1000.00    1  1000.00", " 200.00    1   200.00",
                                            "  20.00    1    20.00", "  10.00    1    10.00",
                                            "   5.00    1     5.00"};
const std::vector<std::string> kRows1234 = {"1000.00    1  1000.00", " 200.00    1   200.00",
                                            "  20.00    1    20.00", "  10.00    1    10.00",
                                            "   2.00    2     4.00"};

// The amount as typed, in the Czech notation or the DOS form, rounded once to the haléř (half away
// from zero) and shown so to the haléř, however long; those haléře are then rounded to whole
// crowns, half away from zero, and the crowns broken down. A negative amount takes nothing, and
// an amount of 0 haléře shows no sign.
TEST(CashsplitCurrent, RoundsToWholeCrownsAndTakesTodaysNotesAndCoins) {
  const CurrentCase cases[] = {
      {"1234.56", "1234.56", "1235.00", kRows1235},
      {"1234,56", "1234.56", "1235.00", kRows1235},
      {"1 234,56 Kč", "1234.56", "1235.00", kRows1235},
      {"1234.49", "1234.49", "1234.00", kRows1234},
      {"1234,-", "1234.00", "", kRows1234},
      {"1234.50", "1234.50", "1235.00", kRows1235},
      // 1234.499999 is 1234.50 to the haléř, and that goes up: what the list does follows from
      // what it shows.
      {"1234.499999", "1234.50", "1235.00", kRows1235},
      {"4999.49",
       "4999.49",
       "4999.00",
       {"2000.00    2  4000.00", " 500.00    1   500.00", " 200.00    2   400.00",
        "  50.00    1    50.00", "  20.00    2    40.00", "   5.00    1     5.00",
        "   2.00    2     4.00"}},
      {"2.5", "   2.50", "   3.00", {"   2.00    1     2.00", "   1.00    1     1.00"}},
      {"0.50", "   0.50", "   1.00", {"   1.00    1     1.00"}},
      {"0.49", "   0.49", "   0.00", {}},
      {"0.005", "   0.01", "   0.00", {}},
      {"12.3449", "  12.34", "  12.00", {"  10.00    1    10.00", "   2.00    1     2.00"}},
      {"8888",
       "8888.00",
       "",
       {"5000.00    1  5000.00", "2000.00    1  2000.00", "1000.00    1  1000.00",
        " 500.00    1   500.00", " 200.00    1   200.00", " 100.00    1   100.00",
        "  50.00    1    50.00", "  20.00    1    20.00", "  10.00    1    10.00",
        "   5.00    1     5.00", "   2.00    1     2.00", "   1.00    1     1.00"}},
      {"0", "   0.00", "", {}},
      {"-0.001", "   0.00", "", {}},
      {"-7", "  -7.00", "", {}},
      {"-7.5", "  -7.50", "  -8.00", {}},
      {"-7.50", "  -7.50", "  -8.00", {}},
      {"-7.49", "  -7.49", "  -7.00", {}},
      {"-0.4", "  -0.40", "   0.00", {}},
      {"4999999.99", "4999999.99", "5000000.00", {"5000.00 1000 5000000.00"}},
      {"50000000", "50000000.00", "", {"5000.00  10000 50000000.00"}},
      {"1e3", "1000.00", "", {"1000.00    1  1000.00"}},
      // The largest amount: just below 10^15 Kč to the haléř, every digit shown.
      {"999999999999999.99",
       "999999999999999.99",
       "1000000000000000.00",
       {"5000.00  200000000000 1000000000000000.00"}},
      {"999999999999999.994",
       "999999999999999.99",
       "1000000000000000.00",
       {"5000.00  200000000000 1000000000000000.00"}},
  };
  for (const CurrentCase& c : cases) {
    SCOPED_TRACE(c.amount);
    const ProgramRun run = RunCashsplit({"--current", c.amount});
    EXPECT_EQ(run.standardOutput, CashList({c.echoed, c.rounded, c.rows, ""}));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

// The arguments joined by single blanks form the amount, so they may stand in groups of three.
TEST(CashsplitCurrent, ReadsTheArgumentsJoinedAsOneAmount) {
  struct Case {
    std::vector<std::string> arguments;
    ExpectedList list;
  };
  const Case cases[] = {
      {{"--current", "12", "345"},
       {"12345.00",
        "",
        {"5000.00    2 10000.00", "2000.00    1  2000.00", " 200.00    1   200.00",
         " 100.00    1   100.00", "  20.00    2    40.00", "   5.00    1     5.00"},
        ""}},
      {{"--current", "1", "234,56", "K\x87"}, {"1234.56", "1235.00", kRows1235, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    const ProgramRun run = RunCashsplit(c.arguments);
    EXPECT_EQ(run.standardOutput, CashList(c.list));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

struct MistakeCase {
  std::vector<std::string> arguments;
  std::string input;
  std::string output;
  std::string message;
};

// A text that is no number, or an amount from 10^15 Kč on (to the haléř), gets no list: the
// program names it, quoted, on standard error and ends with exit status 1.
TEST(CashsplitCurrent, RefusesATextThatIsNoNumberAndAnAmountTooLarge) {
  const MistakeCase cases[] = {
      {{"--current", "12a"}, "", "", "cashsplit: not a number: '12a'\n"},
      {{"--current", "12 34"}, "", "", "cashsplit: not a number: '12 34'\n"},
      {{"--current", "abc"}, "", "", "cashsplit: not a number: 'abc'\n"},
      {{"--current", "1e15"}, "", "", "cashsplit: amount too large: '1e15'\n"},
      {{"--current", "999999999999999.995"},
       "",
       "",
       "cashsplit: amount too large: '999999999999999.995'\n"},
      {{"--current", "-1e15"}, "", "", "cashsplit: amount too large: '-1e15'\n"},
      {{"--current", "1e38"}, "", "", "cashsplit: amount too large: '1e38'\n"},
      // From the prompt, which stays on standard output; a byte that is no UTF-8 and a control
      // byte are quoted in hexadecimal.
      {{"--current"},
       "x\x87\x7F\n",
       KamenickyBytes("Celková částka: "),
       "cashsplit: not a number: 'x\\x87\\x7F'\n"},
  };
  for (const MistakeCase& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const ProgramRun run = RunCashsplit(c.arguments, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.message);
    EXPECT_EQ(run.exitCode, 1);
  }
}

TEST(CashsplitCurrent, PromptsLikeTheDosList) {
  const ProgramRun run = RunCashsplit({"--current"}, "2.5\n");
  const std::string prompt = KamenickyBytes("Celková částka: ");
  EXPECT_EQ(
      run.standardOutput,
      prompt +
          CashList({"   2.50", "   3.00", {"   2.00    1     2.00", "   1.00    1     1.00"}, ""}));
  EXPECT_EQ(run.exitCode, 0);
}

const std::string kDosColumn =
    "1234.56\n"
    "\n"
    "abc\n"
    "-7\r\n"
    "0.30\n"
    "8888.80\n"
    "12 345\n";

const std::vector<std::string> kDosTotalRows = {
    "5000.00    1  5000.00", "2000.00    1  2000.00", "1000.00    2  2000.00",
    " 500.00    1   500.00", " 200.00    2   400.00", " 100.00    1   100.00",
    "  50.00    1    50.00", "  20.00    2    40.00", "  10.00    2    20.00",
    "   5.00    1     5.00", "   2.00    3     6.00", "   1.00    1     1.00",
    "   0.50    2     1.00", "   0.20    2     0.40", "   0.10    2     0.20"};

// Each amount gives the list a run for that amount alone writes; a line left out gets its
// number and the reason in place of a list, a message, and no part in the totals.
TEST(CashsplitLines, WritesTheListOfEachAmountAndTheTotals) {
  const std::string expected =
      RunCashsplit({"1234.56"}).standardOutput + LeftOutLine(3, "není číslo") +
      LeftOutLine(4, "záporná částka") + RunCashsplit({"0.30"}).standardOutput +
      RunCashsplit({"8888.80"}).standardOutput + LeftOutLine(7, "není číslo") +
      TotalsList({"10123.66", "", kDosTotalRows, "0.06"}) + LinesLeftOut(3);
  const ProgramRun run = RunCashsplit({"--lines"}, kDosColumn);
  EXPECT_EQ(run.standardOutput, expected);
  EXPECT_EQ(run.standardError,
            "cashsplit: line 3: not a number: 'abc'\n"
            "cashsplit: line 4: negative amount: '-7'\n"
            "cashsplit: line 7: not a number: '12 345'\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST(CashsplitLines, WithCurrentMakesThePayEnvelopeList) {
  std::string expected;
  for (const char* amount : {"1234.56", "1234.49", "12,5"}) {
    expected += RunCashsplit({"--current", amount}).standardOutput;
  }
  expected += LeftOutLine(5, "záporná částka");
  for (const char* amount : {"0", "2.5"}) {
    expected += RunCashsplit({"--current", amount}).standardOutput;
  }
  expected +=
      TotalsList({"2485.00",
                  "",
                  {"1000.00    2  2000.00", " 200.00    2   400.00", "  20.00    2    40.00",
                   "  10.00    3    30.00", "   5.00    1     5.00", "   2.00    4     8.00",
                   "   1.00    2     2.00"},
                  ""}) +
      LinesLeftOut(1);
  // The options in either order, and "--" after them.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--current", "--lines"}, {"--lines", "--current", "--"}}) {
    SCOPED_TRACE(options[0]);
    const ProgramRun run = RunCashsplit(options, "1234.56\r\n1234.49\n\n12,5\n-7.5\n0\n2.5");
    EXPECT_EQ(run.standardOutput, expected);
    EXPECT_EQ(run.standardError, "cashsplit: line 5: negative amount: '-7.5'\n");
    EXPECT_EQ(run.exitCode, 1);
  }
}

struct LeftOutCase {
  std::vector<std::string> options;
  std::string input;
  std::string output;
  std::string messages;
};

// A line that is no number, a negative amount, one too large and a line of more than 255 bytes
// are each left out: "Řádek N: " and the reason stand in place of the list, standard error names
// the line, the totals hold the other lines alone, and a last line counts the lines left out.
// A negative amount is one below 0 as the DOS list reads it, and at least a haléř below 0 in
// today's list.
// A row as the layout has it: the denomination in 7 places, a blank, the count in 4 and the
// value in 9, each with one blank more in front when it outgrows its places (the value from 9
// characters on).
std::string RowOf(const std::string& denomination, long count, const std::string& value) {
  const auto field = [](const std::string& text, std::size_t places, std::size_t apartFrom) {
    std::string blanks(text.size() < places ? places - text.size() : 0, ' ');
    return (text.size() >= apartFrom ? " " : "") + blanks + text;
  };
  const std::string countText = std::to_string(count);
  return field(denomination, 7, 99) + " " + field(countText, 4, 5) + field(value, 9, 9);
}

// Today's lists in a column, with every count of the largest note from 1 to 25: the rows of few
// pieces, which a column writes from texts made once, and the others are laid out alike, the
// blank before a value of 9 characters (100000.00) included.
TEST(CashsplitLines, RowsOfAnyCountOfTheLargestNoteAreLaidOutAlike) {
  std::string input;
  std::string expected;
  long pieces = 0;
  for (long count = 1; count <= 25; ++count) {
    input += std::to_string(count * 5000 + 7) + "\n";
    const std::string value = std::to_string(count * 5000) + ".00";
    expected += CashList(
        {std::to_string(count * 5000 + 7) + ".00",
         "",
         {RowOf("5000.00", count, value), RowOf("   5.00", 1, "5.00"), RowOf("   2.00", 1, "2.00")},
         ""});
    pieces += count;
  }
  expected += TotalsList({std::to_string(pieces * 5000 + 25 * 7) + ".00",
                          "",
                          {RowOf("5000.00", pieces, std::to_string(pieces * 5000) + ".00"),
                           RowOf("   5.00", 25, "125.00"), RowOf("   2.00", 25, "50.00")},
                          ""});
  const ProgramRun run = RunCashsplit({"--current", "--lines"}, input);
  EXPECT_EQ(run.standardOutput, expected);
  EXPECT_EQ(run.exitCode, 0);
}

TEST(CashsplitLines, LeavesOutALineItCannotTakeAndCountsIt) {
  const std::string longLine(300, '7');
  const LeftOutCase cases[] = {
      {{"--lines"},
       "1234.56\n\nabc\n-5\r\n" + longLine + "\n-0.001\n0.30\n",
       CashList({"1234.56",
                 "",
                 {"1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
                  "  10.00    1    10.00", "   2.00    2     4.00", "   0.50    1     0.50"},
                 "0.06"}) +
           LeftOutLine(3, "není číslo") + LeftOutLine(4, "záporná částka") +
           LeftOutLine(5, "příliš dlouhý řádek") + LeftOutLine(6, "záporná částka") +
           CashList({"   0.30", "", {"   0.20    1     0.20", "   0.10    1     0.10"}, ""}) +
           TotalsList({"1234.86",
                       "",
                       {"1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
                        "  10.00    1    10.00", "   2.00    2     4.00", "   0.50    1     0.50",
                        "   0.20    1     0.20", "   0.10    1     0.10"},
                       "0.06"}) +
           LinesLeftOut(4),
       "cashsplit: line 3: not a number: 'abc'\n"
       "cashsplit: line 4: negative amount: '-5'\n"
       "cashsplit: line 5: line too long\n"
       "cashsplit: line 6: negative amount: '-0.001'\n"},
      {{"--current", "--lines"},
       "1 234,56 Kč\r\n\nabc\n-5\n" + longLine + "\r\n1e15\n2,5\n-0.001\n",
       CashList({"1234.56", "1235.00", kRows1235, ""}) + LeftOutLine(3, "není číslo") +
           LeftOutLine(4, "záporná částka") + LeftOutLine(5, "příliš dlouhý řádek") +
           LeftOutLine(6, "příliš velká částka") +
           CashList(
               {"   2.50", "   3.00", {"   2.00    1     2.00", "   1.00    1     1.00"}, ""}) +
           CashList({"   0.00", "", {}, ""}) +
           TotalsList({"1238.00",
                       "",
                       {"1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
                        "  10.00    1    10.00", "   5.00    1     5.00", "   2.00    1     2.00",
                        "   1.00    1     1.00"},
                       ""}) +
           LinesLeftOut(4),
       "cashsplit: line 3: not a number: 'abc'\n"
       "cashsplit: line 4: negative amount: '-5'\n"
       "cashsplit: line 5: line too long\n"
       "cashsplit: line 6: amount too large: '1e15'\n"},
  };
  for (const LeftOutCase& c : cases) {
    SCOPED_TRACE(c.options[0]);
    const ProgramRun run = RunCashsplit(c.options, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.messages);
    EXPECT_EQ(run.exitCode, 1);
  }
}

// A line left out names its label, as the list of a line names it: two blanks, then the label as
// it was typed (here in Kamenický, the alphabet of the output). A line of more than 255 bytes
// names none, since its last TAB may lie past the bytes the column keeps of it.
TEST(CashsplitLines, ALabelledLineLeftOutNamesItsLabel) {
  const std::string tooLong = "Nov\xA0k Jan\t" + std::string(300, '7');
  const std::string empty = TotalsList({"   0.00", "", {}, ""});
  const LeftOutCase cases[] = {
      {{"--lines"},
       KamenickyBytes("Novák Jan\t-5\nEva Malá \t abc\n") + tooLong + "\n",
       LeftOutLine(1, "záporná částka  Novák Jan") + LeftOutLine(2, "není číslo  Eva Malá ") +
           LeftOutLine(3, "příliš dlouhý řádek") + empty + LinesLeftOut(3),
       "cashsplit: line 1: negative amount: 'Nov\\xA0k Jan\\x09-5'\n"
       "cashsplit: line 2: not a number: 'Eva Mal\\xA0 \\x09 abc'\n"
       "cashsplit: line 3: line too long\n"},
      {{"--current", "--lines"},
       KamenickyBytes("Novák Jan\t-5\nEva\tx\n\tLída\t1e15\n") + tooLong + "\n",
       LeftOutLine(1, "záporná částka  Novák Jan") + LeftOutLine(2, "není číslo  Eva") +
           LeftOutLine(3, "příliš velká částka  \tLída") + LeftOutLine(4, "příliš dlouhý řádek") +
           empty + LinesLeftOut(4),
       "cashsplit: line 1: negative amount: 'Nov\\xA0k Jan\\x09-5'\n"
       "cashsplit: line 2: not a number: 'Eva\\x09x'\n"
       "cashsplit: line 3: amount too large: '\\x09L\\xA1da\\x091e15'\n"
       "cashsplit: line 4: line too long\n"},
  };
  for (const LeftOutCase& c : cases) {
    SCOPED_TRACE(c.options[0]);
    const ProgramRun run = RunCashsplit(c.options, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.messages);
    EXPECT_EQ(run.exitCode, 1);
  }
}

struct EndOfFileCase {
  std::vector<std::string> options;
  std::string input;
  std::vector<std::string> amounts;  // the amounts before the Ctrl-Z, one list each
  ExpectedList totals;
  std::string messages;
  int exitCode;
};

// A Ctrl-Z at the start of a line ends the amounts, and the totals follow at once; anything but
// line ends after it is named after the totals.
TEST(CashsplitLines, ACtrlZThatStartsALineEndsTheAmounts) {
  const EndOfFileCase cases[] = {
      {{"--lines"}, "5\r\n\x1A", {"5"}, {"   5.00", "", {"   5.00    1     5.00"}, ""}, "", 0},
      {{"--current", "--lines"},
       "2.5\r\n\x1A\r\n\r\n",
       {"2.5"},
       {"   3.00", "", {"   2.00    1     2.00", "   1.00    1     1.00"}, ""},
       "",
       0},
      {{"--lines"},
       "5\r\n\x1A\r\n\r\n12\r\n",
       {"5"},
       {"   5.00", "", {"   5.00    1     5.00"}, ""},
       "cashsplit: line 4: text after the end-of-file byte\n",
       1},
      {{"--lines", "--current"},
       "1\n\x1A"
       "3\n",
       {"1"},
       {"   1.00", "", {"   1.00    1     1.00"}, ""},
       "cashsplit: line 2: text after the end-of-file byte\n",
       1},
  };
  for (const EndOfFileCase& c : cases) {
    SCOPED_TRACE(c.input);
    const bool current = std::ranges::find(c.options, "--current") != c.options.end();
    std::string expected;
    for (const std::string& amount : c.amounts) {
      std::vector<std::string> single = {amount};
      if (current) single.insert(single.begin(), "--current");
      expected += RunCashsplit(single).standardOutput;
    }
    expected += TotalsList(c.totals);
    const ProgramRun run = RunCashsplit(c.options, c.input);
    EXPECT_EQ(run.standardOutput, expected);
    EXPECT_EQ(run.standardError, c.messages);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

struct TotalsCase {
  std::string name;
  std::vector<std::string> options;
  std::string input;
  ExpectedList totals;
};

// Only the totals list, the last of the output, is compared.
TEST(CashsplitLines, TotalsAreExactSums) {
  const std::string largest = "170141183460314489226776631181521715200\n";
  std::string manyLargest;
  for (int n = 0; n < 3000; ++n) manyLargest += largest;
  const std::string largestToday = "999999999999999.99\n";
  std::string manyLargestToday;
  for (int n = 0; n < 200; ++n) manyLargestToday += largestToday;
  std::string manyRemainders;
  for (int n = 0; n < 2000; ++n) manyRemainders += "0.09\n";
  const TotalsCase cases[] = {
      {"nothing to read", {"--lines"}, "", {"   0.00", "", {}, ""}},
      {"only empty lines", {"--current", "--lines"}, "\n\r\n\n", {"   0.00", "", {}, ""}},
      {"remainders add up past the smallest coin",
       {"--lines"},
       "0.05\n0.06\n0.07\n",
       {"   0.18", "", {}, "0.18"}},
      {"the remainders that add up to the echo lines",
       {"--lines"},
       "0.11\n1.11\n5.01\n2.3449\n",
       {"   8.58",
        "",
        {"   5.00    1     5.00", "   2.00    1     2.00", "   1.00    1     1.00",
         "   0.20    1     0.20", "   0.10    3     0.30"},
        "0.08"}},
      {"a summed remainder wider than its field",
       {"--lines"},
       manyRemainders,
       {" 180.00", "", {}, "180.00"}},
      // The DOS list shows the largest value of its type to 11 significant digits; its totals
      // count the pieces exactly, and their sum is what those pieces make, every digit of it.
      {"a sum past the 11 digits of a first line: every digit, as its rows make it",
       {"--lines"},
       "123456789012\n",
       {"123456789012.00",
        "",
        {"5000.00  24691357 123456785000.00", "2000.00    2  4000.00", "  10.00    1    10.00",
         "   2.00    1     2.00"},
        ""}},
      {"two of the largest amounts",
       {"--lines"},
       largest + largest,
       {"340282366920628978453553262363043430400.00",
        "",
        {"5000.00  68056473384125795690710652472608686 "
         "340282366920628978453553262363043430000.00",
         " 200.00    2   400.00"},
        ""}},
      {"sums far past 128 bits",
       {"--lines"},
       manyLargest,
       {"510423550380943467680329893544565145600000.00",
        "",
        {"5000.00  102084710076188693536065978708913029000 "
         "510423550380943467680329893544565145000000.00",
         " 200.00 3000 600000.00"},
        ""}},
      // Today's list adds the amounts rounded to whole crowns: 10^15 Kč each.
      {"two of today's largest amounts",
       {"--current", "--lines"},
       largestToday + largestToday,
       {"2000000000000000.00", "", {"5000.00  400000000000 2000000000000000.00"}, ""}},
      {"today's sums past 64 bits",
       {"--current", "--lines"},
       manyLargestToday,
       {"200000000000000000.00", "", {"5000.00  40000000000000 200000000000000000.00"}, ""}},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunCashsplit(c.options, c.input);
    const std::string expected = TotalsList(c.totals);
    ASSERT_GE(run.standardOutput.size(), expected.size());
    EXPECT_EQ(run.standardOutput.substr(run.standardOutput.size() - expected.size()), expected);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

// UTF-8 text: the letters as UTF-8 and LF line ends; the message on standard error is the same.
TEST(CashsplitLines, WritesUtf8TextWithAlphabetU) {
  const ProgramRun run = RunCashsplit({"--current", "--lines"}, "2.5\nx\n", "U");
  const std::vector<std::string> rows = {"   2.00    1     2.00", "   1.00    1     1.00"};
  const std::string list = CashListText({"   2.50", "   3.00", rows, ""}, "\n");
  const std::string totals = TotalsListText({"   3.00", "", rows, ""}, "\n");
  EXPECT_EQ(run.standardOutput, list + "\nŘádek 2: není číslo\n" + totals + "Vynecháno řádků: 1\n");
  EXPECT_EQ(run.standardError, "cashsplit: line 2: not a number: 'x'\n");
  EXPECT_EQ(run.exitCode, 1);
}

// Output that fails ends the column with the run-time error report, whatever the lines hold; the
// message of a line left out before the failure was found still comes ahead of it.
TEST(CashsplitLines, AFailedOutputEndsWithTheRunTimeErrorReport) {
  struct Case {
    ProgramInput::Output output;
    std::string report;
    int exitCode;
  };
  const Case cases[] = {
      {ProgramInput::Output::kClosed, "Runtime error 006 at 0004:", 6},
      {ProgramInput::Output::kDevFull, "Runtime error 101 at 0004:", 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    ProgramInput input;
    input.arguments = {"--current", "--lines"};
    input.standardInput = "5\nx\n6\n";
    input.standardOutput = c.output;
    const ProgramRun run = RunProgram(CashsplitPath(), input);
    const std::string message = "cashsplit: line 2: not a number: 'x'\n";
    EXPECT_EQ(run.standardError.substr(0, message.size() + c.report.size()), message + c.report);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

// The place of each kind of line of a list in the run-time error report, by how the line starts.
int PlaceOfLine(const std::string& line, const std::string& lineBefore) {
  const auto starts = [&line](const std::string& text) {
    return line.rfind(KamenickyBytes(text), 0) == 0;
  };
  if (line == "\r\n") return 0x0001;
  if (starts("Částka: ")) return 0x0002;
  if (starts("Výčetka:")) return 0x0003;
  if (starts("Hodnota")) return 0x0004;
  if (starts("----")) return lineBefore.rfind("Hodnota", 0) == 0 ? 0x0005 : 0x0007;
  if (starts("Zbytek: ")) return 0x0008;
  if (starts("Zaokrouhleno: ")) return 0x0009;
  if (starts("Celkem: ")) return 0x000A;
  return 0x0006;
}

// A column's output goes to the system 64 KB at a time; when the first of those writes fails,
// the report names the line whose bytes filled the buffer, whichever kind of line it is.
TEST(CashsplitLines, AFailedOutputIsReportedAtTheLineThatFilledTheBuffer) {
  constexpr std::size_t kBuffer = 64 * 1024;
  std::set<int> placesSeen;
  // A label moves every later byte along, two places at a time up to 240, and a list of 5 Kč in
  // front of the others by some 150 more: the end of the buffer falls in every kind of line of a
  // list, the empty line of two bytes too.
  for (int labelLength = 1; labelLength <= 241; labelLength += 2) {
    for (const bool listInFront : {false, true}) {
      std::string input = std::string(static_cast<std::size_t>(labelLength), 'L') + "\t7.5\n";
      if (listInFront) input += "5\n";
      for (int k = 0; k < 260; ++k) input += std::to_string(12345 + 137 * k) + ".5\n";
      const ProgramRun written = RunCashsplit({"--current", "--lines"}, input);
      ASSERT_GT(written.standardOutput.size(), kBuffer);
      std::string lineBefore;
      std::size_t start = 0;
      int place = 0;
      for (;;) {
        const std::size_t end = written.standardOutput.find('\n', start) + 1;
        const std::string line = written.standardOutput.substr(start, end - start);
        if (end >= kBuffer) {
          place = PlaceOfLine(line, lineBefore);
          break;
        }
        lineBefore = line;
        start = end;
      }
      placesSeen.insert(place);
      ProgramInput failing;
      failing.arguments = {"--current", "--lines"};
      failing.standardInput = input;
      failing.environment = {"LC_ALL=C", "ALPHABET=K"};
      failing.standardOutput = ProgramInput::Output::kDevFull;
      const ProgramRun run = RunProgram(CashsplitPath(), failing);
      char report[40];
      std::snprintf(report, sizeof report, "Runtime error 101 at 0004:%04X.", place);
      EXPECT_EQ(run.standardError.substr(0, std::string(report).size()), report)
          << "label of " << labelLength << (listInFront ? ", a list in front" : "");
      EXPECT_EQ(run.exitCode, 101);
    }
  }
  EXPECT_EQ(placesSeen,
            (std::set<int>{0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0009}));
}

TEST(CashsplitOptions, AnUnknownOneIsAUsageError) {
  const ProgramRun run = RunCashsplit({"--current", "--line", "5"});
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, UsageErrorText("cashsplit", "unknown option '--line'"));
  EXPECT_EQ(run.exitCode, 2);
}

TEST(CashsplitOptions, LinesTakeNoAmountOnTheCommandLine) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--lines", "--current", "5"},
        std::vector<std::string>{"5", "--current", "--lines"}}) {
    SCOPED_TRACE(arguments.front());
    const ProgramRun run = RunCashsplit(arguments, "7\n");
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              UsageErrorText("cashsplit", "--lines takes its amounts from standard input"));
    EXPECT_EQ(run.exitCode, 2);
  }
}

// An amount before or after the options is still an amount, a negative one included.
TEST(CashsplitOptions, TheAmountStandsBeforeOrAfterTheOptions) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--current", "-7.5"},
        std::vector<std::string>{"-7.5", "--current"}}) {
    SCOPED_TRACE(arguments.front());
    const ProgramRun run = RunCashsplit(arguments);
    EXPECT_EQ(run.standardOutput, CashList({"  -7.50", "  -8.00", {}, ""}));
  }
  const ProgramRun dos = RunCashsplit({"--", "1234.56"});
  EXPECT_EQ(dos.standardOutput, RunCashsplit({"1234.56"}).standardOutput);
}

}  // namespace
