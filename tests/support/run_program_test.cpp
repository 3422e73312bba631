// The program-run helper stops a program that would hold a test up.
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

// Runs the program and gives what RunProgram threw, or "" when it returned.
std::string FailureOf(const std::string& path, const ProgramInput& input) {
  try {
    RunProgram(path, input);
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
  return "";
}

TEST(RunProgram, KillsAProgramThatDoesNotEndInTime) {
  ProgramInput input;
  input.arguments = {"600"};
  input.timeout = std::chrono::milliseconds(300);
  EXPECT_EQ(FailureOf("/bin/sleep", input), "/bin/sleep did not end within 300 ms and was killed");
}

TEST(RunProgram, KillsAProgramThatClosesItsOutputAndGoesOn) {
  ProgramInput input;
  input.arguments = {"-c", "exec >&- 2>&-; sleep 600"};
  input.timeout = std::chrono::milliseconds(300);
  EXPECT_EQ(FailureOf("/bin/sh", input), "/bin/sh did not end within 300 ms and was killed");
}

TEST(RunProgram, KillsAProgramThatWritesWithoutEnd) {
  ProgramInput input;
  input.outputLimit = 100000;
  EXPECT_EQ(FailureOf("/usr/bin/yes", input),
            "/usr/bin/yes wrote more than 100000 bytes and was killed");
}

// Empty lines make numwords prompt again and again: here more prompts than the limit allows.
TEST(RunProgram, StopsAProgramThatPromptsBeyondTheLimit) {
  ProgramInput input;
  input.standardInput = std::string(200000, '\n');
  input.outputLimit = 10000;
  EXPECT_EQ(FailureOf(NumwordsPath(), input),
            NumwordsPath() + " wrote more than 10000 bytes and was killed");
}

TEST(RunProgram, GivesTheOutputAndExitCodeOfAProgramThatEnds) {
  ProgramInput input;
  input.arguments = {"21"};
  const ProgramRun run = RunProgram(NumwordsPath(), input);
  EXPECT_EQ(run.standardOutput, "Slovy: dvacet jedna\r\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(run.exitCode, 0);
}

// A file as standard output: the program sees a regular file, and the run gives its bytes.
TEST(RunProgram, GivesWhatAProgramWroteToAFile) {
  ProgramInput input;
  input.arguments = {"-c", "printf 'a\\r\\n'; [ -f /proc/self/fd/1 ] && printf file"};
  input.standardOutput = ProgramInput::Output::kFile;
  const ProgramRun run = RunProgram("/bin/sh", input);
  EXPECT_EQ(run.standardOutput, "a\r\nfile");
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
