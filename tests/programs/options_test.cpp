#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/terminal_session.h"
#include "tests/support/czech_text.h"
#include "tests/support/run_program.h"

namespace {

struct Program {
  std::string name;
  std::string path;
};

std::vector<Program> BothPrograms() {
  return {{"numwords", NumwordsPath()}, {"cashsplit", CashsplitPath()}};
}

ProgramRun RunWithInput(const std::string& path, std::vector<std::string> arguments,
                        ProgramInput::Output output = ProgramInput::Output::kPipe) {
  ProgramInput input;
  input.arguments = std::move(arguments);
  input.standardInput = "7\n";
  input.standardOutput = output;
  return RunProgram(path, input);
}

bool IsPlainAsciiWithLfLines(const std::string& text) {
  if (text.empty() || text.back() != '\n') return false;
  for (const char c : text) {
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
      EXPECT_EQ(run.standardOutput.rfind("Usage: " + program.name + " [", 0), 0U);
      EXPECT_NE(run.standardOutput.find("ALPHABET"), std::string::npos);
      EXPECT_NE(run.standardOutput.find("Example:"), std::string::npos);
      EXPECT_TRUE(run.standardOutput.ends_with("\nSee " + program.name + "(1).\n"));
      EXPECT_EQ(run.standardError, "");
      EXPECT_EQ(run.exitCode, 0);
    }
  }
}

TEST(Options, VersionWritesTheNameAndVersion) {
  for (const Program& program : BothPrograms()) {
    SCOPED_TRACE(program.name);
    const ProgramRun run = RunWithInput(program.path, {"--version"});
    EXPECT_EQ(run.standardOutput, program.name + " " + PROGRAM_VERSION + "\n");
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
  const Case cases[] = {
      {"--help", "Runtime error 101 at 0005:0001.\r\n"},
      {"--version", "Runtime error 101 at 0005:0002.\r\n"},
  };
  for (const Program& program : BothPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + " " + c.option);
      const ProgramRun run = RunWithInput(program.path, {c.option}, ProgramInput::Output::kDevFull);
      EXPECT_EQ(run.standardOutput, "");
      EXPECT_EQ(run.standardError, c.report);
      EXPECT_EQ(run.exitCode, 101);
    }
  }
}

// Only the one and only argument is an option; everything else is the input line as before.
TEST(Options, AnythingElseIsInput) {
  struct Case {
    std::vector<std::string> arguments;
    std::string words;
  };
  const Case cases[] = {
      {{"--help", "5"}, "nula"},      {{"5", "--version"}, "nula"}, {{"--", "--help"}, "nula"},
      {{"--help --version"}, "nula"}, {{"--HELP"}, "nula"},         {{"-h"}, "nula"},
      {{"--help=1"}, "nula"},         {{"-5"}, "mínus pět"},        {{"--5"}, "nula"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const ProgramRun run = RunWithInput(NumwordsPath(), c.arguments);
    EXPECT_EQ(run.standardOutput, "Slovy: " + CzechText(c.words, TestAlphabet::kCp437) + "\r\n");
    EXPECT_EQ(run.exitCode, 0);
  }

  ProgramInput typed;
  typed.standardInput = "--help\n";
  const ProgramRun prompted = RunProgram(NumwordsPath(), typed);
  EXPECT_EQ(prompted.standardOutput,
            CzechText("Číslo: ", TestAlphabet::kCp437) + "Slovy: nula\r\n");
  EXPECT_EQ(prompted.exitCode, 0);
}

}  // namespace
