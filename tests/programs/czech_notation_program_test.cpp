#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cash_list_text.h"
#include "tests/support/run_program.h"

// The Czech notation of today's modes as a user meets it: points between groups, the en dash of
// whole crowns, a sign or a mark with no digit, and an exponent past every number held. UTF-8
// text, so the words are the very bytes written.
namespace {

struct Run {
  std::vector<std::string> arguments;
  std::string standardOutput;
  std::string standardError;
  int exitCode;
};

void ExpectRuns(const std::string& path, const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    SCOPED_TRACE(run.arguments.back());
    const ProgramRun result = RunWithUtf8Text(path, run.arguments);
    EXPECT_EQ(result.standardOutput, run.standardOutput);
    EXPECT_EQ(result.standardError, run.standardError);
    EXPECT_EQ(result.exitCode, run.exitCode);
  }
}

TEST(CzechNotationPrograms, NumwordsReadsTheAmountAsACzechDocumentWritesIt) {
  ExpectRuns(
      NumwordsPath(),
      {
          {{"--money", "2.000 Kč"}, "Slovy: dva tisíce korun\n", "", 0},
          {{"--money", "1.800 Kč"}, "Slovy: tisíc osm set korun\n", "", 0},
          {{"--money", "Kč 1.800"}, "Slovy: tisíc osm set korun\n", "", 0},
          {{"--money", "1.805,50 Kč"}, "Slovy: tisíc osm set pět korun padesát haléřů\n", "", 0},
          {{"--money", "Kč 3.255,\u2013"}, "Slovy: tři tisíce dvě stě padesát pět korun\n", "", 0},
          {{"--money", "Kč 500,\u2013"}, "Slovy: pět set korun\n", "", 0},
          {{"--money", "2.000.000"}, "Slovy: dva miliony korun\n", "", 0},
          {{"--money", "0.125 Kč"}, "Slovy: třináct haléřů\n", "", 0},
          {{"--money", "1.005"}, "Slovy: jedna koruna jeden haléř\n", "", 0},
          {{"--modern", "1.234.567"},
           "Slovy: milion dvě stě třicet čtyři tisíce pět set šedesát sedm\n",
           "",
           0},
      });
}

TEST(CzechNotationPrograms, NumwordsTakesNoSignOrMarkAloneForANumber) {
  ExpectRuns(NumwordsPath(),
             {
                 {{"--money", "."}, "", "numwords: not a number: '.'\n", 1},
                 {{"--money", "-."}, "", "numwords: not a number: '-.'\n", 1},
                 {{"--money", "+."}, "", "numwords: not a number: '+.'\n", 1},
                 {{"--money", "\u2212."}, "", "numwords: not a number: '\u2212.'\n", 1},
                 {{"--modern", ","}, "", "numwords: not a number: ','\n", 1},
                 {{"--money", "1.000.5"}, "", "numwords: not a number: '1.000.5'\n", 1},
             });
}

// A number too large to hold is one past every limit, as 1e12 is; one too small to hold is
// refused, never read as 0.
TEST(CzechNotationPrograms, NumwordsTellsAnExponentPastEveryNumberHeld) {
  ExpectRuns(NumwordsPath(), {
                                 {{"--money", "1e99999999999999999999999"},
                                  "",
                                  "numwords: amount too large: '1e99999999999999999999999'\n",
                                  1},
                                 {{"--modern", "-1e99999999999999999999999"},
                                  "",
                                  "numwords: number too large: '-1e99999999999999999999999'\n",
                                  1},
                                 {{"--money", "1e-99999999999999999999"},
                                  "",
                                  "numwords: not a number: '1e-99999999999999999999'\n",
                                  1},
                             });
  const ProgramRun column = RunWithUtf8Text(NumwordsPath(), {"--money", "--lines"},
                                            "2.000 Kč\n.\n1e99999999999999999999\nKč 500,\u2013\n");
  EXPECT_EQ(column.standardOutput, "dva tisíce korun\n\n\npět set korun\n");
  EXPECT_EQ(column.standardError,
            "numwords: line 2: not a number: '.'\n"
            "numwords: line 3: amount too large: '1e99999999999999999999'\n");
  EXPECT_EQ(column.exitCode, 1);
}

TEST(CzechNotationPrograms, CashsplitBreaksDownTheAmountAsACzechDocumentWritesIt) {
  ExpectRuns(CashsplitPath(),
             {
                 {{"--current", "2.000 Kč"},
                  CashListText({"2000.00", "", {"2000.00    1  2000.00"}, ""}, "\n"),
                  "",
                  0},
                 {{"--current", "1.800 Kč"},
                  CashListText({"1800.00",
                                "",
                                {"1000.00    1  1000.00", " 500.00    1   500.00",
                                 " 200.00    1   200.00", " 100.00    1   100.00"},
                                ""},
                               "\n"),
                  "",
                  0},
                 {{"--current", "Kč 500,\u2013"},
                  CashListText({" 500.00", "", {" 500.00    1   500.00"}, ""}, "\n"),
                  "",
                  0},
                 {{"--current", "."}, "", "cashsplit: not a number: '.'\n", 1},
                 {{"--current", "1e99999999999999999999"},
                  "",
                  "cashsplit: amount too large: '1e99999999999999999999'\n",
                  1},
             });
}

}  // namespace
