/*
 * Runs the real numwords and cashsplit to check the options they share and how the remaining
 * arguments become the input line. Most tests loop over BothPrograms and start them through
 * RunWithInput, so one set of expectations holds for both. The test of the operands uses numwords
 * alone, since its words show which number was understood. Expected help text is taken from a run
 * of the program itself, after a test of its own has checked its form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"
#include "tests/support/usage_error_text.h"

namespace {

struct Program {
  std::string name;
  std::string path;
};

std::vector<Program> BothPrograms() {
  return {{"numwords", NumwordsPath()}, {"cashsplit", CashsplitPath()}};
}

// Offers "7\n" on standard input even to runs that should not read it: a program that went on to
// its prompt would write more than the expected text and fail the comparison.
ProgramRun RunWithInput(const std::string& path, std::vector<std::string> arguments,
                        ProgramInput::Output output = ProgramInput::Output::kPipe) {
  ProgramInput input;
  input.arguments = std::move(arguments);
  input.standardInput = "7\n";
  input.standardOutput = output;
  return RunProgram(path, input);
}

// Spelled out in full and compared as a whole, so a change to the programs' version text has to be
// repeated here.
std::string VersionText(const std::string& name) {
  return name + " " + PROGRAM_VERSION +
         "\n"
         "Copyright (C) 2026 The numwords and cashsplit authors.\n"
         "License MIT <https://opensource.org/licenses/MIT>.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

bool IsPlainAsciiWithLfLines(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (const char c : text) {
    // This also rejects the carriage return of a "\r\n" line end. Bytes from 0x80 up fail whether
    // char is signed or not: they are either negative or above 0x7E.
    if (c != '\n' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

TEST(Options, HelpWritesTheUsageAndEndsWell) {
  for (const Program& program : BothPrograms()) {
    SCOPED_TRACE(program.name);
    // The command line is split as always, so blanks around the option do not count.
    for (const std::string& argument : {std::string("--help"), std::string(" --help\t")}) {
      const ProgramRun run = RunWithInput(program.path, {argument});
      EXPECT_TRUE(IsPlainAsciiWithLfLines(run.standardOutput)) << run.standardOutput;
      // Searching backwards from position 0 can match only at the very start, so this tests for a
      // prefix.
      EXPECT_EQ(run.standardOutput.rfind("Usage: " + program.name + " [", 0), 0U);
      EXPECT_NE(run.standardOutput.find("ALPHABET"), std::string::npos);
      EXPECT_NE(run.standardOutput.find("Example:"), std::string::npos);
      EXPECT_TRUE(run.standardOutput.ends_with("\nSee " + program.name + "(1).\n"));
      EXPECT_EQ(run.standardError, "");
      EXPECT_EQ(run.exitCode, 0);
    }
  }
}

TEST(Options, VersionWritesTheNameVersionCopyrightAndLicence) {
  for (const Program& program : BothPrograms()) {
    SCOPED_TRACE(program.name);
    const ProgramRun run = RunWithInput(program.path, {"--version"});
    EXPECT_EQ(run.standardOutput, VersionText(program.name));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }
}

// The texts are ASCII, so a UTF-8 terminal shows the very bytes a pipe gets.
TEST(Options, TerminalShowsTheSameTexts) {
  for (const Program& program : BothPrograms()) {
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(program.name + " " + option);
      TerminalInput input;
      input.arguments = {option};
      input.environment = {"LANG=C.UTF-8"};
      const TerminalRun run = RunOnTerminal(program.path, input);
      // The run into a pipe supplies the expected text, so any difference comes from the terminal.
      EXPECT_EQ(run.shown, RunWithInput(program.path, {option}).standardOutput);
      EXPECT_EQ(run.exitCode, 0);
    }
  }
}

TEST(Options, AFailedWriteEndsWithTheReport) {
  struct Case {
    const char* option;
    std::string report;
  };
  // The two options report different addresses, which tells whose write failed; both programs
  // share them.
  const Case cases[] = {
      {"--help", "Runtime error 101 at 0005:0001.\r\n"},
      {"--version", "Runtime error 101 at 0005:0002.\r\n"},
  };
  for (const Program& program : BothPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + " " + c.option);
      // /dev/full refuses the write for lack of space, which is run-time error 101 and also the
      // exit code.
      const ProgramRun run = RunWithInput(program.path, {c.option}, ProgramInput::Output::kDevFull);
      EXPECT_EQ(run.standardOutput, "");
      EXPECT_EQ(run.standardError, c.report);
      EXPECT_EQ(run.exitCode, 101);
    }
  }
}

// --help and --version combine with every other option and win over the input line; --help
// wins over --version.
TEST(Options, HelpAndVersionWin) {
  struct Case {
    std::vector<std::string> arguments;
    bool help;
  };
  // "--help --version" is one argument that is split at its blank into two options. A "--" ends
  // the options but does not cancel a --version before it. "abc" is no number, which does not
  // matter, since the input line is not evaluated.
  const Case cases[] = {
      {{"--help", "5"}, true},
      {{"--version", "--help"}, true},
      {{"--help --version"}, true},
      {{"--version", "--", "7"}, false},
      {{"--version", "abc"}, false},
      {{"5", "--version"}, false},
      {{"7", "--lines", "--help"}, true},
  };
  for (const Program& program : BothPrograms()) {
    const std::string usage = RunWithInput(program.path, {"--help"}).standardOutput;
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + " " + c.arguments[0] + " " + std::to_string(c.help));
      const ProgramRun run = RunWithInput(program.path, c.arguments);
      EXPECT_EQ(run.standardOutput, c.help ? usage : VersionText(program.name));
      EXPECT_EQ(run.standardError, "");
      EXPECT_EQ(run.exitCode, 0);
    }
  }
}

// An option starts with "--" and a letter and stands anywhere before "--"; the other arguments,
// and all after "--", form the input line as before.
TEST(Options, TheOperandsFormTheInputLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string words;
  };
  // A single run spells input that is no number as "nula". So "12" and "345" are joined with a
  // blank between them, not to 12345, and the accepted option --joined does not change that. "--5"
  // has no letter after the hyphens and is an operand, as is "-h" with its single hyphen. Only the
  // first "--" is a separator: in "--", "--", "5" the second belongs to the input line and spoils
  // the number.
  const Case cases[] = {
      {{"1234", "--money"}, "tisíc dvě stě třicet čtyři koruny"},
      {{"--", "--help"}, "nula"},
      {{"--", "--money"}, "nula"},
      {{"12", "--joined", "345"}, "nula"},
      {{"-h"}, "nula"},
      {{"-5"}, "mínus pět"},
      {{"--", "-5"}, "mínus pět"},
      {{"--5"}, "nula"},
      {{"--", "12", "345"}, "nula"},
      {{"--", "--", "5"}, "nula"},
      {{"-", "5"}, "nula"},
      {{"--", "2024"}, "dva tisíce dvacet čtyři"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    const ProgramRun run = RunWithInput(NumwordsPath(), c.arguments);
    // Without ALPHABET in the environment the words are expected in code page 437 and the line
    // ends in "\r\n".
    EXPECT_EQ(run.standardOutput, "Slovy: " + CzechText(c.words, TestAlphabet::kCp437) + "\r\n");
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
  }

  // With no operand the program prompts, and what is typed is never an option.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--"}, std::vector<std::string>{}}) {
    // Typed "--help" is merely text that is no number, so it gives "nula" and not the usage.
    for (const std::string& typed : {std::string("--help\n"), std::string("7\n")}) {
      ProgramInput input;
      input.arguments = arguments;
      input.standardInput = typed;
      const ProgramRun prompted = RunProgram(NumwordsPath(), input);
      // "Slovy: " follows the prompt on the same line, since a pipe does not echo the line break
      // that was typed.
      EXPECT_EQ(prompted.standardOutput, CzechText("Číslo: ", TestAlphabet::kCp437) + "Slovy: " +
                                             (typed == "7\n" ? "sedm" : "nula") + "\r\n");
      EXPECT_EQ(prompted.exitCode, 0);
    }
  }
}

TEST(Options, AnUnknownOptionIsAMistakeOfTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string unknown;
  };
  // Names must match exactly: another case, a shortened name or an added "=1" makes an option
  // unknown. An unknown option wins over --help and --version, whether it stands before or after
  // them, so the whole command line has to be checked before either is obeyed.
  const Case cases[] = {
      {{"--foo"}, "--foo"},           {{"--foo", "5"}, "--foo"},  {{"1234", "--foo"}, "--foo"},
      {{"--HELP"}, "--HELP"},         {{"--help=1"}, "--help=1"}, {{"--help", "--foo"}, "--foo"},
      {{"--version --foo"}, "--foo"}, {{"--hel"}, "--hel"},       {{"--x-y", "--help"}, "--x-y"},
  };
  for (const Program& program : BothPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + " " + c.arguments[0]);
      const ProgramRun run = RunWithInput(program.path, c.arguments);
      // Nothing may reach standard output before the mistake is found. Exit code 2 sets it apart
      // from the 1 of a bad line under --lines and from the 101 of a failed write.
      EXPECT_EQ(run.standardOutput, "");
      EXPECT_EQ(run.standardError,
                UsageErrorText(program.name, "unknown option '" + c.unknown + "'"));
      EXPECT_EQ(run.exitCode, 2);
    }
  }
}

}  // namespace
