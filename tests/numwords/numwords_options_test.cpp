#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"
#include "tests/support/usage_error_text.h"

// numwords with its options, run as a user runs it. The words are UTF-8 literals; with
// ALPHABET=U they are the very bytes written.
namespace {

ProgramRun Numwords(std::vector<std::string> arguments, std::optional<std::string> input = "",
                    std::vector<std::string> environment = {"LC_ALL=C", "ALPHABET=U"}) {
  ProgramInput program;
  program.arguments = std::move(arguments);
  program.standardInput = std::move(input);
  program.environment = std::move(environment);
  return RunProgram(NumwordsPath(), program);
}

struct StyleCase {
  std::vector<std::string> arguments;
  std::string words;
};

// Each option reaches the speller, alone and together, in any order.
TEST(NumwordsOptions, EachStyleOptionSpellsItsWay) {
  const StyleCase cases[] = {
      {{"--modern", "1234"}, "tisíc dvě stě třicet čtyři"},
      {{"--modern", "1001000"}, "milion jeden tisíc"},
      {{"--modern", "1000001000"}, "miliarda jeden tisíc"},
      {{"--modern", "5000001234"}, "pět miliard jeden tisíc dvě stě třicet čtyři"},
      {{"--modern", "21000000000"}, "dvacet jedna miliarda"},
      {{"--modern", "--", "-5"}, "minus pět"},
      {{"--money", "1234.56"}, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"},
      {{"--money", "-5.25"}, "minus pět korun dvacet pět haléřů"},
      {{"--money", "0.005"}, "jeden haléř"},
      {{"--money", "--modern", "200"}, "dvě stě korun"},
      {{"--joined", "1234"}, "jedentisícdvěstětřicetčtyři"},
      {{"--joined", "--modern", "1001000"}, "milionjedentisíc"},
      {{"--money", "--joined", "1234.56"}, "tisícdvěstětřicetčtyři koruny padesátšest haléřů"},
      {{"--joined", "--money", "1234.56"}, "tisícdvěstětřicetčtyři koruny padesátšest haléřů"},
      {{"--joined", "--money", "--joined", "1001000"}, "milionjedentisíc korun"},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    const ProgramRun run = Numwords(c.arguments);
    EXPECT_EQ(run.standardOutput, "Slovy: " + c.words + "\n");
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

// Today's modes read the number exactly, in the Czech notation, and answer a text that is no
// number with a message and exit status 1, never with the words of 0.
TEST(NumwordsOptions, TodaysModesReadTheCzechNotationExactly) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    std::string message;
  } cases[] = {
      {{"--money", "1234,56"}, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů", ""},
      {{"--money", "1 234,56"}, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů", ""},
      {{"--money", "1234,- Kč"}, "tisíc dvě stě třicet čtyři koruny", ""},
      {{"--money", "720\u00A0248,65"},
       "sedm set dvacet tisíc dvě stě čtyřicet osm korun šedesát pět haléřů",
       ""},
      {{"--money", "10000000000.01"}, "deset miliard korun jeden haléř", ""},
      {{"--money", "99999999999.99"},
       "devadesát devět miliard devět set devadesát devět milionů devět set devadesát devět "
       "tisíc devět set devadesát devět korun devadesát devět haléřů",
       ""},
      {{"--money", "1.005"}, "jedna koruna jeden haléř", ""},
      {{"--money", "2.675"}, "dvě koruny šedesát osm haléřů", ""},
      {{"--money", "--", "-0.005"}, "minus jeden haléř", ""},
      {{"--money", "0.0049"}, "nula korun", ""},
      {{"--money", "999999999999.994"},
       "devět set devadesát devět miliard devět set devadesát "
       "devět milionů devět set devadesát devět tisíc devět set devadesát devět korun devadesát "
       "devět haléřů",
       ""},
      {{"--money", "999999999999.995"}, "bilion korun", ""},
      {{"--money", "999999999999999999.995"},
       "",
       "numwords: amount too large: '999999999999999999.995'\n"},
      {{"--modern", "12", "345"}, "dvanáct tisíc tři sta čtyřicet pět", ""},
      {{"--modern", "0.9999999999999"}, "nula", ""},
      {{"0.9999999999999"}, "jedna", ""},
      {{"--modern", "1e3"}, "tisíc", ""},
      {{"--money", "12a"}, "", "numwords: not a number: '12a'\n"},
      {{"--modern", "12 34"}, "", "numwords: not a number: '12 34'\n"},
      {{"--money", "K\xC4\x8D"}, "", "numwords: not a number: 'Kč'\n"},
      {{"--money", "--", "--5"}, "", "numwords: not a number: '--5'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const ProgramRun run = Numwords(c.arguments);
    EXPECT_EQ(run.standardOutput, c.output.empty() ? "" : "Slovy: " + c.output + "\n");
    EXPECT_EQ(run.standardError, c.message);
    EXPECT_EQ(run.exitCode, c.message.empty() ? 0 : 1);
  }
}

// With options but no number the program prompts as ever, in the alphabet of the console.
TEST(NumwordsOptions, PromptsWhenNoNumberFollows) {
  const ProgramRun run = Numwords({"--money"}, "1002\n", {"LC_ALL=C", "ALPHABET=L"});
  EXPECT_EQ(run.standardOutput,
            CzechText("Číslo: Slovy: tisíc dvě koruny", TestAlphabet::kLatin2) + "\r\n");
  EXPECT_EQ(run.exitCode, 0);
}

struct ColumnCase {
  const char* what;
  std::vector<std::string> options;
  std::string input;
  std::string output;
  std::string messages;
  int exitCode;
};

// One output line for each input line, no prompt and no label; messages name the lines that are
// not numbers, and then the exit status is 1.
TEST(NumwordsLines, OneLineOfWordsForEachLineOfNumbers) {
  const ColumnCase cases[] = {
      {"a mixed column",
       {},
       "1\n\n2.5\r\nabc\n-0\n1e9\n  7\n12 \n1e39\n.\n-21\n",
       "jedna\n\ndva\n\nnula\nSorry!\nsedm\n\n\nnula\nmínus dvacet jedna\n",
       "numwords: line 4: not a number: 'abc'\n"
       "numwords: line 8: not a number: '12 '\n"
       "numwords: line 9: not a number: '1e39'\n",
       1},
      {"all numbers",
       {},
       "1100\n1999\r\n",
       "jeden tisíc jedno sto\njeden tisíc devětset devadesát "
       "devět\n",
       "",
       0},
      {"no input", {}, "", "", "", 0},
      {"empty lines only", {}, "\n\r\n\n", "\n\n\n", "", 0},
      {"a last line without its line end", {}, "5\n6", "pět\nšest\n", "", 0},
      {"a line of blanks is not a number",
       {},
       "   \n",
       "\n",
       "numwords: line 1: not a number: '   '\n",
       1},
      {"a lone CR and a Ctrl-Z within a line are bytes of the line",
       {},
       "5\r6\n7\x1A\n8\n",
       "\n\nosm\n",
       "numwords: line 1: not a number: '5\\x0D6'\nnumwords: line 2: not a number: '7\\x1A'\n",
       1},
      {"a Ctrl-Z that starts a line ends the input", {}, "5\r\n\x1A", "pět\n", "", 0},
      {"only line ends after the Ctrl-Z", {"--money"}, "5\r\n\x1A\r\n\r\n\n", "pět korun\n", "", 0},
      {"more on the line of the Ctrl-Z",
       {"--modern"},
       "5\r\n\x1A"
       "7\r\n8\r\n",
       "pět\n",
       "numwords: line 2: text after the end-of-file byte\n",
       1},
      {"a later line that is not empty, named after a line that is not a number",
       {"--joined"},
       "x\r\n21\r\n\x1A\r\n\r\n9\r\n",
       "\ndvacetjedna\n",
       "numwords: line 1: not a number: 'x'\n"
       "numwords: line 5: text after the end-of-file byte\n",
       1},
      {"a line of 255 bytes is read whole, a longer one is left out",
       {},
       std::string(254, '0') + "3\r\n" + std::string(255, '0') + "4\n" + std::string(251, ' ') +
           "12345\n",
       "tři\n\n\n",
       "numwords: line 2: line too long\nnumwords: line 3: line too long\n",
       1},
      {"with the styles",
       {"--money", "--joined"},
       "1234.56\nx\n\n21\n",
       "tisícdvěstětřicetčtyři koruny padesátšest haléřů\n\n\ndvacetjedna koruna\n",
       "numwords: line 2: not a number: 'x'\n",
       1},
      {"--modern", {"--modern"}, "100\n2e9\n", "sto\ndvě miliardy\n", "", 0},
      {"the Czech notation in today's modes",
       {"--money"},
       "1 234,56\n720\u00A0248,65\n1234,- Kč\n12 34\n1,005\n",
       "tisíc dvě stě třicet čtyři koruny padesát šest haléřů\n"
       "sedm set dvacet tisíc dvě stě čtyřicet osm korun šedesát pět haléřů\n"
       "tisíc dvě stě třicet čtyři koruny\n\njedna koruna jeden haléř\n",
       "numwords: line 4: not a number: '12 34'\n",
       1},
      {"options in any order, and --",
       {"--modern", "--lines", "--"},
       "101\n",
       "sto jedna\n",
       "",
       0},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> arguments = c.options;
    if (arguments.empty() || arguments.back() != "--") arguments.push_back("--lines");
    const ProgramRun run = Numwords(arguments, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.messages);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

// Output lines end as every line does: CR LF in the 8-bit alphabets.
TEST(NumwordsLines, LinesEndInCrLfInThe8BitAlphabets) {
  const ProgramRun run = Numwords({"--lines"}, "3\n\n-1000000\n", {"LC_ALL=C", "ALPHABET=K"});
  EXPECT_EQ(run.standardOutput, KamenickyBytes("tři\r\n\r\nmínus jeden milión\r\n"));
  EXPECT_EQ(run.exitCode, 0);
}

// Many lines pass through the large buffers and stay lined up with the input.
TEST(NumwordsLines, ALongColumnStaysLinedUp) {
  std::string input;
  std::string output;
  for (int i = 0; i < 30000; ++i) {
    input += i % 3 == 0 ? "22000\r\n" : i % 3 == 1 ? "\n" : "-5\n";
    output += i % 3 == 0 ? "dvacet dva tisíce\n" : i % 3 == 1 ? "\n" : "mínus pět\n";
  }
  input += "x\n";
  output += "\n";
  const ProgramRun run = Numwords({"--lines"}, input);
  EXPECT_TRUE(run.standardOutput == output) << "the column is not lined up";
  EXPECT_EQ(run.standardError, "numwords: line 30001: not a number: 'x'\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST(NumwordsLines, TakesNoNumberOnTheCommandLine) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--lines", "5"}, std::vector<std::string>{"--lines", "--", "5"},
        std::vector<std::string>{"--lines", "-5"}, std::vector<std::string>{"5", "--lines"}}) {
    SCOPED_TRACE(arguments.front() + " " + arguments.back());
    const ProgramRun run = Numwords(arguments, "6\n");
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              UsageErrorText("numwords", "--lines takes its numbers from standard input"));
    EXPECT_EQ(run.exitCode, 2);
  }
}

TEST(NumwordsLines, AFailedStreamEndsWithTheRunTimeErrorReport) {
  const ProgramRun closedInput = Numwords({"--lines"}, std::nullopt);
  EXPECT_EQ(closedInput.standardOutput, "");
  EXPECT_EQ(closedInput.standardError, "Runtime error 006 at 0003:0002.\r\n");
  EXPECT_EQ(closedInput.exitCode, 6);

  const ProgramRun fullRun =
      RunProgram(NumwordsPath(), {.arguments = {"--lines"},
                                  .standardInput = "5\n",
                                  .environment = {"ALPHABET=U"},
                                  .standardOutput = ProgramInput::Output::kDevFull});
  EXPECT_EQ(fullRun.standardError, "Runtime error 101 at 0001:0001.\r\n");
  EXPECT_EQ(fullRun.exitCode, 101);
}

struct TooLargeCase {
  std::vector<std::string> arguments;
  std::string input;
  std::string output;
  std::string message;
};

// Past the words of today's spelling (10^18) a number or an amount is an error, as a text that is
// no number is: no words, a message naming the input (and its line or row), exit status 1. Just
// below the limit there are words; the DOS spelling keeps its "Sorry!" with exit status 0.
TEST(NumwordsOptions, PastTheWordsTodaysModesReportAnError) {
  const std::string kModernNines =
      "devět set devadesát devět miliard devět set devadesát devět milionů devět set devadesát "
      "devět tisíc devět set devadesát devět";
  const std::string kNinesPastTrillions =
      "devět set devadesát devět biliard devět set devadesát devět bilionů " + kModernNines;
  const TooLargeCase cases[] = {
      {{"--modern", "1000000000000000000"},
       "",
       "",
       "numwords: number too large: '1000000000000000000'\n"},
      {{"--modern", "1e18"}, "", "", "numwords: number too large: '1e18'\n"},
      {{"--modern", "--", "-1 000 000 000 000 000 000"},
       "",
       "",
       "numwords: number too large: '-1 000 000 000 000 000 000'\n"},
      {{"--money", "1000000000000000000"},
       "",
       "",
       "numwords: amount too large: '1000000000000000000'\n"},
      {{"--full-name", "1e18"}, "", "", "numwords: amount too large: '1e18'\n"},
      {{"--currency=EUR", "1e21"}, "", "", "numwords: amount too large: '1e21'\n"},
      {{"--modern", "999999999999999999"}, "", "Slovy: " + kNinesPastTrillions + "\n", ""},
      {{"--money", "999999999999999999.99"},
       "",
       "Slovy: " + kNinesPastTrillions + " korun devadesát devět haléřů\n",
       ""},
      // Past 10^12 today's words go on with bilion and biliarda.
      {{"--modern", "1000000000000"}, "", "Slovy: bilion\n", ""},
      {{"--modern", "1e12"}, "", "Slovy: bilion\n", ""},
      {{"--modern", "--", "-1 000 000 000 000"}, "", "Slovy: minus bilion\n", ""},
      {{"--money", "1000000000000"}, "", "Slovy: bilion korun\n", ""},
      {{"--full-name", "1e12"}, "", "Slovy: bilion korun českých\n", ""},
      {{"--currency=EUR", "1e15"}, "", "Slovy: biliarda eur\n", ""},
      {{"--modern", "999999999999"}, "", "Slovy: " + kModernNines + "\n", ""},
      {{"--money", "999999999999.99"},
       "",
       "Slovy: " + kModernNines + " korun devadesát devět haléřů\n",
       ""},
      {{"1000000000"}, "", "Slovy: Sorry!\n", ""},
      {{"--joined", "1e12"}, "", "Slovy: Sorry!\n", ""},
      {{"--capital", "1000000000"}, "", "Slovy: Sorry!\n", ""},
      {{"--modern", "--lines"},
       "5\n1000000000000000000\n999999999999\n1000000000000\n",
       "pět\n\n" + kModernNines + "\nbilion\n",
       "numwords: line 2: number too large: '1000000000000000000'\n"},
      {{"--money", "--lines"},
       "1e18\n2\n999999999999.99\n1e12\n",
       "\ndvě koruny\n" + kModernNines + " korun devadesát devět haléřů\nbilion korun\n",
       "numwords: line 1: amount too large: '1e18'\n"},
      {{"--lines"}, "1000000000\n7\n", "Sorry!\nsedm\n", ""},
      {{"--lines"}, "1000000000000\n", "Sorry!\n", ""},
      {{"--lines", "--capital"}, "1e9\n", "Sorry!\n", ""},
      {{"--modern", "--csv=2"},
       "a;b\nx;1000000000000000000\ny;999999999999\nz;1000000000000\n",
       "a;b;slovy\nx;1000000000000000000;\ny;999999999999;" + kModernNines +
           "\nz;1000000000000;bilion\n",
       "numwords: row 2: number too large: '1000000000000000000'\n"},
      {{"--money", "--csv=1"},
       "1e18\n\"1 000 000 000 000 000 000,00 Kč\"\n3\n1e12\n",
       "1e18;\n\"1 000 000 000 000 000 000,00 Kč\";\n3;tři koruny\n1e12;bilion korun\n",
       "numwords: row 1: amount too large: '1e18'\n"
       "numwords: row 2: amount too large: '1 000 000 000 000 000 000,00 Kč'\n"},
      // A spreadsheet column is spelt in today's words, never "Sorry!".
      {{"--csv=1"}, "1e9\n", "1e9;miliarda\n", ""},
      {{"--csv=1"}, "1e12\n", "1e12;bilion\n", ""},
      {{"--csv=1"}, "1e18\n", "1e18;\n", "numwords: row 1: number too large: '1e18'\n"},
  };
  for (const TooLargeCase& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back() + " " + c.input);
    const ProgramRun run = Numwords(c.arguments, c.input);
    EXPECT_EQ(run.standardOutput, c.output);
    EXPECT_EQ(run.standardError, c.message);
    EXPECT_EQ(run.exitCode, c.message.empty() ? 0 : 1);
  }
}

}  // namespace
