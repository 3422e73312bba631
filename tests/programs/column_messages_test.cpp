#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

// The messages of --lines as they reach files and pipes of a real process: held while standard
// error is a file of its own, yet complete, in order and ahead of every end.
namespace {

// Where the two streams of a run go; standard error always goes to a file.
enum class Streams {
  kOutputDiscarded,  // standard output to /dev/null
  kOneFile,          // standard output to the same file as standard error
  kClosedPipe,       // standard output to a pipe whose reading end is already closed
};

struct RedirectedRun {
  std::string standardError;  // with kOneFile, both streams
  int exitCode = -1;          // or 128 + the signal that ended the run
};

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

RedirectedRun RunRedirected(const std::string& path, const std::vector<std::string>& arguments,
                            const std::string& input, Streams streams) {
  // Named for this process: CTest runs the cases side by side.
  const std::string stem = ::testing::TempDir() + "column_messages_" + std::to_string(getpid());
  const std::string inputPath = stem + "_input";
  const std::string errorPath = stem + "_error";
  std::ofstream(inputPath, std::ios::binary) << input;
  int pipeEnds[2] = {-1, -1};
  if (streams == Streams::kClosedPipe) {
    EXPECT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);  // before the child exists, so that no write of it ever finds a reader
  }
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  char locale[] = "LC_ALL=C";
  char* environment[] = {locale, nullptr};
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGPIPE, SIG_DFL);
    const int in = open(inputPath.c_str(), O_RDONLY);
    const int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int out = error;
    if (streams == Streams::kOutputDiscarded) out = open("/dev/null", O_WRONLY);
    if (streams == Streams::kClosedPipe) out = pipeEnds[1];
    if (in < 0 || error < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(error, 2) < 0)
      _exit(127);
    execve(path.c_str(), argv.data(), environment);
    _exit(127);
  }
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  RedirectedRun run;
  run.exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  run.standardError = FileText(errorPath);
  unlink(inputPath.c_str());
  unlink(errorPath.c_str());
  return run;
}

std::string LineText(int line) {
  return std::to_string(line);
}

std::string NotANumber(const std::string& program, int line, const std::string& text) {
  std::string message(program);
  message.append(": line ").append(LineText(line)).append(": not a number: '");
  return message.append(text).append("'\n");
}

// Every second line "x", numbered 2, 4, ...; `count` messages in all.
std::string EverySecondLineBad(int count) {
  std::string input;
  for (int i = 0; i < count; ++i) input += "1\nx\n";
  return input;
}

std::string MessagesForEverySecondLine(const std::string& program, int count) {
  std::string messages;
  for (int i = 1; i <= count; ++i) messages += NotANumber(program, 2 * i, "x");
  return messages;
}

TEST(ColumnMessages, ReachAFileOfTheirOwnCompleteAndInOrder) {
  struct Case {
    std::string program;
    std::string path;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {{"numwords", NumwordsPath(), {"--lines"}},
                        {"cashsplit", CashsplitPath(), {"--current", "--lines"}}};
  std::string input;
  for (int line = 1; line <= 10'000; ++line) input.append("x").append(LineText(line)).append("\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const RedirectedRun run = RunRedirected(c.path, c.arguments, input, Streams::kOutputDiscarded);
    std::string expected;
    for (int line = 1; line <= 10'000; ++line)
      expected += NotANumber(c.program, line, std::string("x").append(LineText(line)));
    EXPECT_EQ(run.standardError, expected);
    EXPECT_EQ(run.exitCode, 1);
  }
}

// In one file each message follows the output of its own line, an empty line from numwords.
TEST(ColumnMessages, KeepTheirPlaceAfterTheirLinesOutputInOneFile) {
  const RedirectedRun run =
      RunRedirected(NumwordsPath(), {"--lines"}, EverySecondLineBad(5'000), Streams::kOneFile);
  std::string expected;
  for (int i = 1; i <= 5'000; ++i) expected += "jedna\r\n\r\n" + NotANumber("numwords", 2 * i, "x");
  EXPECT_EQ(run.standardError, expected);
  EXPECT_EQ(run.exitCode, 1);
}

// The first write to a pipe that nobody reads ends the run by SIGPIPE, and every message of the
// lines before it is out. numwords writes its output only at the end of this input, so that all
// of them are; cashsplit fills its buffer sooner, so that the messages out are the first ones.
TEST(ColumnMessages, AreAllOutWhenABrokenPipeEndsTheRun) {
  const RedirectedRun numwords =
      RunRedirected(NumwordsPath(), {"--lines"}, EverySecondLineBad(5'000), Streams::kClosedPipe);
  EXPECT_EQ(numwords.standardError, MessagesForEverySecondLine("numwords", 5'000));
  EXPECT_EQ(numwords.exitCode, 128 + SIGPIPE);

  const std::string all = MessagesForEverySecondLine("cashsplit", 5'000);
  const RedirectedRun cashsplit = RunRedirected(CashsplitPath(), {"--current", "--lines"},
                                                EverySecondLineBad(5'000), Streams::kClosedPipe);
  EXPECT_FALSE(cashsplit.standardError.empty());
  EXPECT_TRUE(all.starts_with(cashsplit.standardError));
  EXPECT_TRUE(cashsplit.standardError.ends_with("\n"));
  EXPECT_EQ(cashsplit.exitCode, 128 + SIGPIPE);
}

// Output to a full device: the failure is found when the output goes out at the end of the
// input, after both messages were written, and its report follows them.
TEST(ColumnMessages, ComeBeforeTheRunTimeErrorReport) {
  ProgramInput input;
  input.arguments = {"--lines"};
  input.standardInput = "1\nx\n2\ny\n";
  input.standardOutput = ProgramInput::Output::kDevFull;
  const ProgramRun run = RunProgram(NumwordsPath(), input);
  EXPECT_EQ(run.standardError, NotANumber("numwords", 2, "x") + NotANumber("numwords", 4, "y") +
                                   "Runtime error 101 at 0001:0001.\r\n");
  EXPECT_EQ(run.exitCode, 101);
}

}  // namespace
