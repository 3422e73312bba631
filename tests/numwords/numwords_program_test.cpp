/*
 * Runs the numwords program with chosen arguments, standard input and environment, and compares
 * its standard output, standard error and exit code with exact expected values. The tests go
 * through RunNumwords, which fills a ProgramInput and hands it to RunProgram. The expected output
 * is put together from Prompt and ResultLine, which must be given the alphabet that the ALPHABET
 * entry of the environment selects, or the bytes differ. Tables of cases are walked with
 * SCOPED_TRACE, so a failure names its case and the remaining cases still run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

namespace {

// An empty string as `input` is a standard input that is open but has nothing to read, while
// std::nullopt stands for a closed one; the two lead to different results at the prompt, "nula"
// for the first and runtime error 006 for the second.
ProgramRun RunNumwords(std::vector<std::string> arguments, std::optional<std::string> input,
                       std::vector<std::string> environment,
                       ProgramInput::Output output = ProgramInput::Output::kPipe) {
  ProgramInput program;
  program.arguments = std::move(arguments);
  program.standardInput = std::move(input);
  program.environment = std::move(environment);
  program.standardOutput = output;
  return RunProgram(NumwordsPath(), program);
}

const std::vector<std::string> kKamenicky = {"LC_ALL=C", "ALPHABET=K"};

// The line ends in CR LF, and the tests compare the complete output, so a bare LF or any extra
// text after the words fails them.
std::string ResultLine(std::string_view words, TestAlphabet alphabet) {
  return "Slovy: " + CzechText(words, alphabet) + "\r\n";
}

// The prompt has no line end, so repeated prompts and the result line follow one another directly
// in the expected text.
std::string Prompt(TestAlphabet alphabet) {
  return CzechText("Číslo: ", alphabet);
}

// The number the hundreds style changes: both forms are right, as the draw follows the clock.
TEST(NumwordsProgramTest, SpellsTheArgumentInKamenicky) {
  // The part below a million, 1234, lies between 1100 and 1999, where the hundreds style says
  // twelve hundreds instead of one thousand two hundred. A single expected text would therefore
  // fail on some runs.
  const ProgramRun run = RunNumwords({"1234"}, std::string(), kKamenicky);
  EXPECT_TRUE(run.standardOutput ==
                  ResultLine("jeden tisíc dvěstě třicet čtyři", TestAlphabet::kKamenicky) ||
              run.standardOutput == ResultLine("dvanáctset třicet čtyři", TestAlphabet::kKamenicky))
      << run.standardOutput;
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

// Words with all eight Czech letters of the tables, and the prompt with Č, in every alphabet.
TEST(NumwordsProgramTest, ConvertsPromptAndWordsIntoTheSelectedAlphabet) {
  struct Case {
    const char* alphabetVariable;  // nullptr: not set
    TestAlphabet expected;
  };
  const Case cases[] = {
      {"ALPHABET=A", TestAlphabet::kAscii},     {"ALPHABET=4", TestAlphabet::kCp437},
      {"ALPHABET=K", TestAlphabet::kKamenicky}, {"ALPHABET=L", TestAlphabet::kLatin2},
      {"ALPHABET=W", TestAlphabet::kWindowsCz}, {nullptr, TestAlphabet::kCp437},
  };
  // For 6455213 the part below a million is 455213, outside the 1100 to 1999 that the hundreds
  // style changes, so the words are the same on every run and can be compared exactly.
  const char* words = "šest miliónů čtyřista padesát pět tisíc dvěstě třináct";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alphabetVariable ? c.alphabetVariable : "Alphabet not set");
    // The list is built anew for each case, so no ALPHABET entry carries over, and the nullptr
    // case really runs without one and shows the default, kCp437.
    std::vector<std::string> environment = {"LC_ALL=C"};
    if (c.alphabetVariable) environment.push_back(c.alphabetVariable);

    const ProgramRun fromArgument = RunNumwords({"6455213"}, std::string(), environment);
    EXPECT_EQ(fromArgument.standardOutput, ResultLine(words, c.expected));
    EXPECT_EQ(fromArgument.standardError, "");
    EXPECT_EQ(fromArgument.exitCode, 0);

    // The same number through the prompt must give the same words. The line end that was typed is
    // not echoed, so the result line comes right after the prompt.
    const ProgramRun fromPrompt = RunNumwords({}, "6455213\n", environment);
    EXPECT_EQ(fromPrompt.standardOutput, Prompt(c.expected) + ResultLine(words, c.expected));
    EXPECT_EQ(fromPrompt.standardError, "");
    EXPECT_EQ(fromPrompt.exitCode, 0);
  }
}

// Only the upper-cased first byte of ALPHABET counts, and only under that exact name.
TEST(NumwordsProgramTest, OddAlphabetValuesSelectOnlyWhatTheirFirstByteNames) {
  struct Case {
    std::string entry;
    TestAlphabet expected;
  };
  // A first byte that selects nothing falls back to kCp437: "852" starts with 8 and " K" with a
  // blank, so neither gets as far as a known letter. The last two entries spell the variable's
  // name in another case, which leaves ALPHABET itself unset.
  const Case cases[] = {
      {"ALPHABET=l", TestAlphabet::kLatin2},
      {"ALPHABET=windows", TestAlphabet::kWindowsCz},
      {"ALPHABET=Kamenicky", TestAlphabet::kKamenicky},
      {"ALPHABET=852", TestAlphabet::kCp437},
      {"ALPHABET= K", TestAlphabet::kCp437},
      {"ALPHABET=\x87", TestAlphabet::kCp437},
      {"ALPHABET=", TestAlphabet::kCp437},
      {"alphabet=K", TestAlphabet::kCp437},
      {"Alphabet=L", TestAlphabet::kCp437},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const ProgramRun run = RunNumwords({"234"}, std::string(), {"LC_ALL=C", c.entry});
    EXPECT_EQ(run.standardOutput, ResultLine("dvěstě třicet čtyři", c.expected));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(NumwordsProgramTest, PromptsUntilALineIsNotEmpty) {
  struct Case {
    const char* label;
    std::string input;
    // One prompt for each line that is asked for, including the last request that meets the end of
    // the input: "\n\n" holds two empty lines, so the third prompt finds nothing and the result is
    // "nula".
    int prompts;
    const char* words;
  };
  // Ctrl-Z counts as the end of the input, so the 5 behind it is not read. Its literal is split
  // because "\x1A5" would be taken as one longer hexadecimal escape. A line of blanks is not
  // empty: it ends the prompting and gives "nula", and the 9 on the next line stays unused.
  const Case cases[] = {
      {"one line", "21\n", 1, "dvacet jedna"},
      {"CR LF ends a line", "42\r\n", 1, "čtyřicet dva"},
      {"empty lines first", "\r\n\n7\n", 3, "sedm"},
      {"no line end at the end", "8", 1, "osm"},
      {"empty input", "", 1, "nula"},
      {"only empty lines", "\n\n", 3, "nula"},
      {"Ctrl-Z before the number",
       "\x1A"
       "5\n",
       1, "nula"},
      {"a line of blanks", "   \n9\n", 1, "nula"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun run = RunNumwords({}, c.input, kKamenicky);
    std::string expected;
    for (int i = 0; i < c.prompts; ++i) expected += Prompt(TestAlphabet::kKamenicky);
    expected += ResultLine(c.words, TestAlphabet::kKamenicky);
    EXPECT_EQ(run.standardOutput, expected);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(NumwordsProgramTest, ArgumentsLeaveStandardInputUnread) {
  // The 7 waits on standard input as a decoy: reading it would change the words, and asking for it
  // would put a prompt before the result line.
  const ProgramRun run = RunNumwords({"5"}, "7\n", kKamenicky);
  EXPECT_EQ(run.standardOutput, ResultLine("pět", TestAlphabet::kKamenicky));
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(NumwordsProgramTest, ReadsTheNumberFromArgumentsAndPromptLines) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;  // empty: the number comes from the prompt
    std::string line;
    const char* words;
  };
  const std::string nines(300, '9');
  // Text that is no number gives "nula", while a number of 10^9 or more gives "Sorry!". So 1e39,
  // too large for the type, is "nula", but 1e$A, with the hexadecimal exponent 10, is "Sorry!".
  // The 300-byte line of 254 zeros, a 7 and 45 nines is cut after the 7 and gives "sedm". A 5 with
  // 39 zeros and e-30 is 5 * 10^9: the digits alone pass the type's range, yet the exponent brings
  // the value back into it.
  const Case cases[] = {
      {"two arguments", {"12", "345"}, "", "nula"},
      {"negative argument", {"-7"}, "", "mínus sedm"},
      {"argument with tab and blanks", {"\t12 "}, "", "dvanáct"},
      {"leading blanks", {}, "   12", "dvanáct"},
      {"trailing blank", {}, "12 ", "nula"},
      {"leading tab", {}, "\t12", "nula"},
      {"plus sign", {}, "+5", "pět"},
      {"minus zero", {}, "-0", "nula"},
      {"point at the end", {}, "12.", "dvanáct"},
      {"fraction only", {}, ".5", "nula"},
      {"negative fraction only", {}, "-.5", "nula"},
      {"point alone", {}, ".", "nula"},
      {"decimal comma", {}, "12,5", "nula"},
      {"exponent", {}, "1e3", "jeden tisíc"},
      {"signed exponent", {}, "1E+03", "jeden tisíc"},
      {"negative exponent", {}, "2.5e1", "dvacet pět"},
      {"hexadecimal exponent", {}, "1e$8", "jedno sto miliónů"},
      {"hexadecimal exponent beyond the range", {}, "1e$A", "Sorry!"},
      {"exponent beyond the type", {}, "1e39", "nula"},
      {"leading zeros", {}, "007", "sedm"},
      {"twelve nines", {}, "999999999999", "Sorry!"},
      {"largest in range",
       {},
       "-999999999.75",
       "mínus devětset devadesát devět miliónů devětset devadesát devět tisíc devětset "
       "devadesát devět"},
      {"255-byte line", {}, std::string(252, '0') + "123", "jedno sto dvacet tři"},
      {"line cut after 255 bytes", {}, std::string(254, '0') + "7" + std::string(45, '9'), "sedm"},
      {"300 nines", {}, nines, "nula"},
      {"255-byte argument",
       {std::string(250, '0') + "12345"},
       "",
       "dvanáct tisíc třista čtyřicet pět"},
      {"255-byte line", {}, std::string(250, '0') + "12345", "dvanáct tisíc třista čtyřicet pět"},
      {"forty decimals", {std::string("1.").append(40, '0')}, "", "jedna"},
      {"forty digits beyond the range",
       {std::string("5").append(39, '0').append("e-30")},
       "",
       "Sorry!"},
      {"words", {}, "abc", "nula"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Having no arguments is what makes the program ask, so this one flag decides both whether the
    // line is supplied and whether a prompt is expected before the result.
    const bool prompted = c.arguments.empty();
    const ProgramRun run =
        RunNumwords(c.arguments, prompted ? c.line + "\n" : std::string(), kKamenicky);
    const std::string prompt = prompted ? Prompt(TestAlphabet::kKamenicky) : std::string();
    EXPECT_EQ(run.standardOutput, prompt + ResultLine(c.words, TestAlphabet::kKamenicky));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

// A failed read or write ends the run with the report on standard error and the error number as
// exit code. /dev/full is a character device, so the result line is handed over as it is written
// and the failure is found where the line is checked.
TEST(NumwordsProgramTest, ReportsInputAndOutputFailures) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    std::optional<std::string> input;
    ProgramInput::Output output;
    std::string standardOutput;
    const char* report;
    int exitCode;
  };
  // The exit code repeats the number in the report, 006 becoming 6. With the output unusable, a
  // prompting run already fails at the prompt, before its 5 matters. In the last case the output
  // works and only the read fails, so the prompt is still expected on standard output.
  const Case cases[] = {
      {"full disk",
       {"5"},
       std::string(),
       ProgramInput::Output::kDevFull,
       "",
       "Runtime error 101 at 0003:0001.\r\n",
       101},
      {"full disk at the prompt",
       {},
       "5\n",
       ProgramInput::Output::kDevFull,
       "",
       "Runtime error 101 at 0002:0001.\r\n",
       101},
      {"standard output closed",
       {"5"},
       std::string(),
       ProgramInput::Output::kClosed,
       "",
       "Runtime error 006 at 0001:0001.\r\n",
       6},
      {"standard output closed at the prompt",
       {},
       "5\n",
       ProgramInput::Output::kClosed,
       "",
       "Runtime error 006 at 0002:0001.\r\n",
       6},
      {"standard output open for reading only",
       {"5"},
       std::string(),
       ProgramInput::Output::kReadOnly,
       "",
       "Runtime error 005 at 0003:0001.\r\n",
       5},
      {"standard output open for reading only at the prompt",
       {},
       "5\n",
       ProgramInput::Output::kReadOnly,
       "",
       "Runtime error 005 at 0002:0001.\r\n",
       5},
      {"standard input closed at the prompt",
       {},
       std::nullopt,
       ProgramInput::Output::kPipe,
       Prompt(TestAlphabet::kKamenicky),
       "Runtime error 006 at 0002:0002.\r\n",
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun run = RunNumwords(c.arguments, c.input, kKamenicky, c.output);
    EXPECT_EQ(run.standardOutput, c.standardOutput);
    EXPECT_EQ(run.standardError, c.report);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

}  // namespace
