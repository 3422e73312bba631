#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/run_program.h"
#include "tests/support/usage_error_text.h"

// What a user typed comes back in a message with every control written as \xNN, so that the
// message shows on a terminal as it reads and sends it no command: C0 and DEL, C1 (U+0080 to
// U+009F; U+009B is the terminal's CSI) and the marks that turn the direction of the text
// after them.
namespace {

struct MessageCase {
  std::string program;  // "numwords" or "cashsplit"
  std::vector<std::string> arguments;
  std::string input;
  std::string message;
  int exitCode;
};

TEST(ControlCharacters, EveryMessageEscapesThemInWhatItQuotes) {
  const MessageCase cases[] = {
      {"numwords",
       {"--modern",
        "\xC2\x9B"
        "31m"},
       "",
       "numwords: not a number: '\\xC2\\x9B31m'\n",
       1},
      {"numwords",
       {"--modern", "12\xE2\x80\xAE"},
       "",
       "numwords: not a number: '12\\xE2\\x80\\xAE'\n",
       1},
      {"numwords",
       {"--money", "\xC2\x80\xC2\x9F"},
       "",
       "numwords: not a number: '\\xC2\\x80\\xC2\\x9F'\n",
       1},
      // The other bidi controls, each between letters that stay as they are.
      {"numwords",
       {"--modern",
        "a\xD8\x9C"
        "b\xE2\x80\x8E"
        "c\xE2\x80\x8F"
        "d\xE2\x80\xAA"
        "e\xE2\x81\xA6"
        "f\xE2\x81\xA9"
        "g"},
       "",
       "numwords: not a number: "
       "'a\\xD8\\x9Cb\\xE2\\x80\\x8Ec\\xE2\\x80\\x8Fd\\xE2\\x80\\xAAe\\xE2\\x81\\xA6f\\xE2\\x81\\xA"
       "9g'\n",
       1},
      // Their neighbours are letters and marks, and go out as they are.
      {"numwords",
       {"--modern", "\xC2\xA0x\xE2\x80\xAF\xE2\x81\xA5\xD8\x9B"},
       "",
       "numwords: not a number: '\xC2\xA0x\xE2\x80\xAF\xE2\x81\xA5\xD8\x9B'\n",
       1},
      {"cashsplit",
       {"--current",
        "\xE2\x80\xAE"
        "5"},
       "",
       "cashsplit: not a number: '\\xE2\\x80\\xAE5'\n",
       1},
      {"cashsplit",
       {"--current", "--lines"},
       "5\n\xC2\x9B"
       "2J\n",
       "cashsplit: line 2: not a number: '\\xC2\\x9B2J'\n",
       1},
      {"numwords",
       {"--modern", "--lines"},
       "\x1B[2J\n",
       "numwords: line 1: not a number: '\\x1B[2J'\n",
       1},
      {"numwords",
       {"--money", "--csv=1"},
       "castka\n\xC2\x9B"
       "1\n",
       "numwords: row 2: not a number: '\\xC2\\x9B1'\n",
       1},
      {"cashsplit",
       {"--current", "--csv=1"},
       "castka\n1\xE2\x80\xAE\n",
       "cashsplit: row 2: not a number: '1\\xE2\\x80\\xAE'\n",
       1},
      {"numwords",
       {"--a\xC2\x9B"},
       "",
       UsageErrorText("numwords", "unknown option '--a\\xC2\\x9B'"),
       2},
      {"cashsplit",
       {"--c\xE2\x80\xAE"},
       "",
       UsageErrorText("cashsplit", "unknown option '--c\\xE2\\x80\\xAE'"),
       2},
      {"numwords",
       {"--currency=\xE2\x80\xAE"},
       "",
       UsageErrorText("numwords",
                      "unknown value in '--currency=\\xE2\\x80\\xAE'; the values are "
                      "--currency=CZK, --currency=EUR"),
       2},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.message);
    ProgramInput input;
    input.arguments = c.arguments;
    input.standardInput = c.input;
    input.environment = {"LC_ALL=C", "ALPHABET=U"};
    const ProgramRun run =
        RunProgram(c.program == "numwords" ? NumwordsPath() : CashsplitPath(), input);
    EXPECT_EQ(run.standardError, c.message);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

// A line's label goes to a file or a pipe byte for byte, as it was typed.
TEST(ControlCharacters, ALabelGoesToAPipeAsTyped) {
  ProgramInput input;
  input.arguments = {"--current", "--lines"};
  input.standardInput = "\x1B[31mNov\xC3\xA1k\xE2\x80\xAE\t5\n\x1B]0;x\x07\t-5\n";
  input.environment = {"LC_ALL=C", "ALPHABET=U"};
  const ProgramRun run = RunProgram(CashsplitPath(), input);
  const std::string expected =
      "\n\xC4\x8C\xC3\xA1stka:    5.00 K\xC4\x8D  \x1B[31mNov\xC3\xA1k\xE2\x80\xAE\n";
  EXPECT_EQ(run.standardOutput.substr(0, expected.size()), expected);
  EXPECT_NE(
      run.standardOutput.find("\n\xC5\x98\xC3\xA1"
                              "dek 2: z\xC3\xA1porn\xC3\xA1 \xC4\x8D\xC3\xA1stka  \x1B]0;x\x07\n"),
      std::string::npos);
  EXPECT_EQ(run.exitCode, 1);
}

// A terminal gets the label with its controls escaped, the list and the line left out alike; the
// terminal shows each LF the program writes as CR LF.
TEST(ControlCharacters, ALabelGoesToATerminalEscaped) {
  struct Case {
    std::string alphabet;
    std::string typed;
    std::string shownEchoLine;
    std::string shownLeftOutLine;
  };
  const Case cases[] = {
      // UTF-8 text: C1 and bidi controls too, and bytes that are no UTF-8.
      {"U",
       "\x1B[31mNov\xC3\xA1k\xE2\x80\xAE\t5\n\xC2\x9B"
       "2J\xFF\t-5\n",
       "\xC4\x8C\xC3\xA1stka:    5.00 K\xC4\x8D  \\x1B[31mNov\xC3\xA1k\\xE2\\x80\\xAE\r\n",
       "\xC5\x98\xC3\xA1"
       "dek 2: z\xC3\xA1porn\xC3\xA1 \xC4\x8D\xC3\xA1stka  \\xC2\\x9B2J\\xFF\r\n"},
      // An 8-bit alphabet, whose upper half is letters (in Latin 2 0x9B is Ť): C0 and DEL.
      {"L", "\x1B[31m\x9B\x01\t5\n\x07\t-5\n",
       "\xC4\x8C\xC3\xA1stka:    5.00 K\xC4\x8D  \\x1B[31m\xC5\xA4\\x01\r\r\n",
       "\xC5\x98\xC3\xA1"
       "dek 2: z\xC3\xA1porn\xC3\xA1 \xC4\x8D\xC3\xA1stka  \\x07\r\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alphabet);
    TerminalInput input;
    input.arguments = {"--current", "--lines"};
    input.environment = {"LANG=C.UTF-8", "ALPHABET=" + c.alphabet};
    input.raw = false;
    input.typed = c.typed + "\x04";
    const TerminalRun run = RunOnTerminal(CashsplitPath(), input);
    EXPECT_NE(run.shown.find(c.shownEchoLine), std::string::npos) << run.shown;
    EXPECT_NE(run.shown.find(c.shownLeftOutLine), std::string::npos) << run.shown;
    EXPECT_EQ(run.shown.find("\x1B[31m"), run.shown.rfind("\x1B[31m")) << run.shown;
    EXPECT_EQ(run.exitCode, 1);
  }
}

}  // namespace
