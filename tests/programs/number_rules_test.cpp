#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/cash_list_text.h"
#include "tests/support/run_program.h"

// The rules of the manual pages on what a number is, its limits and its rounding, run as a user
// runs the programs: UTF-8 text, so the words are the very bytes written. A single run ends well
// whatever the number, with nothing on standard error.
namespace {

std::string Zeros(std::size_t count) {
  return std::string(count, '0');
}

struct WordsRun {
  const char* rule;
  std::vector<std::string> arguments;
  std::string words;
};

const std::string kNines =
    "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset devadesát devět";
const std::string kModernNines =
    "devět set devadesát devět miliard devět set devadesát devět milionů devět set devadesát "
    "devět tisíc devět set devadesát devět";

TEST(NumberRules, NumwordsSpellsTheNumberAsTheTypeHoldsIt) {
  const WordsRun runs[] = {
      {"only the value counts: 1. and a hundred zeros is 1", {"1." + Zeros(100)}, "jedna"},
      {"an exponent of 63 reads a number in range", {"0." + Zeros(59) + "1e63"}, "jeden tisíc"},
      {"an exponent of 64 is none, whatever the value", {"0." + Zeros(60) + "1e64"}, "nula"},
      {"rounded to the type first: just below 1 is 1", {"0.9999999999999"}, "jedna"},
      {"and just above -1 is -1", {"-0.9999999999999"}, "mínus jedna"},
      {"999999999.999 stays below 10^9", {"999999999.999"}, kNines},
      {"999999999.9999 is 10^9", {"999999999.9999"}, "Sorry!"},
      {"Sorry! by the magnitude", {"-1e9"}, "Sorry!"},
      {"--modern up to 999999999999", {"--modern", "999999999999"}, kModernNines},
      {"--money past 10^9", {"--money", "1e9"}, "miliarda korun"},
      {"--money up to 999999999999", {"--money", "999999999999"}, kModernNines + " korun"},
      {"--money: half a haléř away from zero", {"--money", "-0.005"}, "minus jeden haléř"},
      {"--money: less than half is 0, with no sign", {"--money", "-0.0049"}, "nula korun"},
      {"an argument past 255 bytes is cut", {Zeros(254) + "7" + std::string(45, '9')}, "sedm"},
      {"a first argument of 255 bytes leaves no room for the next",
       {Zeros(250) + "12345", "6"},
       "dvanáct tisíc třista čtyřicet pět"},
  };
  for (const WordsRun& run : runs) {
    SCOPED_TRACE(run.rule);
    const ProgramRun result = RunWithUtf8Text(NumwordsPath(), run.arguments);
    EXPECT_EQ(result.standardOutput, "Slovy: " + run.words + "\n");
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.exitCode, 0);
  }
}

// A number below the smallest magnitude is the number 0, one beyond the largest is none, and 0
// is a number at any scale.
TEST(NumberRules, NumwordsLinesTellTheNumber0FromNone) {
  const ProgramRun result = RunWithUtf8Text(NumwordsPath(), {"--lines"}, "1e-45\n1e39\n0e50\n");
  EXPECT_EQ(result.standardOutput, "nula\n\nnula\n");
  EXPECT_EQ(result.standardError, "numwords: line 2: not a number: '1e39'\n");
  EXPECT_EQ(result.exitCode, 1);
}

struct ListRun {
  const char* rule;
  std::vector<std::string> arguments;
  std::string input;
  std::string output;
};

TEST(NumberRules, CashsplitBreaksDownTheAmountAsTheTypeHoldsIt) {
  const std::vector<std::string> rows12345 = {"5000.00    2 10000.00", "2000.00    1  2000.00",
                                              " 200.00    1   200.00", " 100.00    1   100.00",
                                              "  20.00    2    40.00", "   5.00    1     5.00"};
  const std::string list12345 = CashListText({"12345.00", "", rows12345, ""}, "\n");
  const ListRun runs[] = {
      {"only the value counts: a hundred zeros after the decimals",
       {"1234.56" + Zeros(100)},
       "",
       CashListText({"1234.56",
                     "",
                     {"1000.00    1  1000.00", " 200.00    1   200.00", "  20.00    1    20.00",
                      "  10.00    1    10.00", "   2.00    2     4.00", "   0.50    1     0.50"},
                     "0.06"},
                    "\n")},
      {"a first argument of 255 bytes leaves no room for the next",
       {Zeros(250) + "12345", "678"},
       "",
       list12345},
      {"--lines: a line of 255 bytes is read whole",
       {"--lines"},
       Zeros(250) + "12345\r\n",
       list12345 + TotalsListText({"12345.00", "", rows12345, ""}, "\n")},
      {"every haléř shows below 10^9",
       {"999999999.99"},
       "",
       CashListText({"999999999.99",
                     "",
                     {"5000.00  199999 999995000.00", "2000.00    2  4000.00",
                      " 500.00    1   500.00", " 200.00    2   400.00", "  50.00    1    50.00",
                      "  20.00    2    40.00", "   5.00    1     5.00", "   2.00    2     4.00",
                      "   0.50    1     0.50", "   0.20    2     0.40"},
                     "0.09"},
                    "\n")},
      {"a negative amount that rounds to zero keeps its sign",
       {"-0.001"},
       "",
       CashListText({"  -0.00", "", {}, ""}, "\n")},
      {"the end of the input at the prompt is the amount 0",
       {},
       "",
       "Celková částka: " + CashListText({"   0.00", "", {}, ""}, "\n")},
  };
  for (const ListRun& run : runs) {
    SCOPED_TRACE(run.rule);
    const ProgramRun result = RunWithUtf8Text(CashsplitPath(), run.arguments, run.input);
    EXPECT_EQ(result.standardOutput, run.output);
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.exitCode, 0);
  }
}

}  // namespace
