/*
 * Runs the console probe as a program of its own and compares its output, its error text and its
 * exit code, so the console meets real pipes, closed streams and a full device instead of a fake.
 * Each row is copied into a ProgramInput and handed to RunProgram; CONSOLE_PROBE_PATH has to be
 * defined by the build. The place in a report tells which step met the failure: 00F0:0001 the
 * check after a read, 00F0:0002 the check after a line, 0001:0001 the end of the program.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using Output = ProgramInput::Output;

std::string Lines(int count, const std::string& line, const std::string& end) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + end;
  return text;
}

struct ProbeCase {
  const char* what;
  std::vector<std::string> arguments;
  // No value means that standard input is closed, which fails with error 6; an empty string is an
  // open input that ends at once.
  std::optional<std::string> standardInput;
  Output standardOutput;
  std::string expectedOutput;
  std::string expectedError;
  int exitCode;
};

TEST(ConsoleProbe, RunsOnTheRealStreams) {
  const std::string n300(300, '9');
  const ProbeCase cases[] = {
      {"lines copied to a pipe",
       {},
       "12\n34\r\n" + n300 + "\n\t5 \r",
       Output::kPipe,
       "12\r\n34\r\n" + n300.substr(0, 255) + "\r\n\t5 \r\n",
       "",
       0},
      {"many lines through the buffers",
       {},
       Lines(2000, "line", "\n"),
       Output::kPipe,
       Lines(2000, "line", "\r\n"),
       "",
       0},
      {"arguments split at blanks and tabs",
       {" 12\t", "", "345 6"},
       "",
       Output::kPipe,
       "12\r\n345\r\n6\r\n",
       "",
       0},
      {"a Ctrl-Z ends the input",
       {},
       "1\n2\x1A"
       "3\n",
       Output::kPipe,
       "1\r\n2\r\n",
       "",
       0},
      {"full device", {}, "12\n", Output::kDevFull, "", "Runtime error 101 at 00F0:0002.\r\n", 101},
      {"full device, nothing to write", {}, "", Output::kDevFull, "", "", 0},
      {"output closed, found at the end",
       {},
       "12\n",
       Output::kClosed,
       "",
       "Runtime error 006 at 0001:0001.\r\n",
       6},
      {"output closed, found when the buffer fills",
       {},
       Lines(50, "line", "\n"),
       Output::kClosed,
       "",
       "Runtime error 006 at 00F0:0002.\r\n",
       6},
      {"input closed",
       {},
       std::nullopt,
       Output::kPipe,
       "",
       "Runtime error 006 at 00F0:0001.\r\n",
       6},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramInput input;
    input.arguments = c.arguments;
    input.standardInput = c.standardInput;
    input.standardOutput = c.standardOutput;
    const ProgramRun run = RunProgram(CONSOLE_PROBE_PATH, input);
    EXPECT_EQ(run.standardOutput, c.expectedOutput);
    EXPECT_EQ(run.standardError, c.expectedError);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

}  // namespace
