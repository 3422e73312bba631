#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

// Standard output to a file under a file-size limit, with SIGXFSZ ignored as a shell's
// trap '' XFSZ leaves it: the write that passes the limit takes what still fits and then no more,
// which is a full disk, and the program ends with the report of one.
namespace {

// A temporary file, removed when it goes.
class TemporaryFile {
 public:
  TemporaryFile() {
    std::string name = (std::filesystem::temp_directory_path() / "file_size_limit.XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    path_ = name;
  }
  ~TemporaryFile() { std::filesystem::remove(path_); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }
  std::string Contents() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
};

struct LimitCase {
  const char* label;
  std::string path;
  std::vector<std::string> arguments;
  std::string input;
  int limitKilobytes;  // as ulimit -f counts
  const char* report;
};

// The program's whole output to a pipe, with no limit.
std::string UnlimitedOutput(const LimitCase& c) {
  const ProgramRun run = RunProgram(
      c.path, {.arguments = c.arguments, .standardInput = c.input, .environment = {"ALPHABET=U"}});
  EXPECT_EQ(run.exitCode, 0);
  return run.standardOutput;
}

ProgramRun RunUnderLimit(const LimitCase& c, const TemporaryFile& file) {
  std::vector<std::string> arguments = {
      "-c",        "ulimit -f \"$1\" && trap '' XFSZ && exec \"${@:3}\" > \"$2\"",
      "bash",      std::to_string(c.limitKilobytes),
      file.path(), c.path};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  return RunProgram(
      "/bin/bash",
      {.arguments = arguments, .standardInput = c.input, .environment = {"ALPHABET=U"}});
}

std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// A column hands its large buffer over once, when the input has been read, so the write that
// passes the limit is found by the next test of the output: at the end for numwords, at the first
// line of the totals for cashsplit. A single list hands over its 128-byte buffer during its third
// row, and with no room at all that first write is found there.
TEST(FileSizeLimit, AWriteThatPassesTheLimitIsAFullDisk) {
  const LimitCase cases[] = {
      {"numwords --lines",
       NumwordsPath(),
       {"--lines"},
       Repeated("1\n", 300),
       1,
       "Runtime error 101 at 0001:0001.\r\n"},
      {"cashsplit --lines: found at the empty line that starts the totals",
       CashsplitPath(),
       {"--lines"},
       Repeated("1234.56\n", 10),
       1,
       "Runtime error 101 at 0004:0001.\r\n"},
      {"cashsplit with one amount and no room",
       CashsplitPath(),
       {"1234.56"},
       "",
       0,
       "Runtime error 101 at 0004:0006.\r\n"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::size_t limit = static_cast<std::size_t>(c.limitKilobytes) * 1024;
    const std::string output = UnlimitedOutput(c);
    ASSERT_GT(output.size(), limit);
    const TemporaryFile file;
    const ProgramRun run = RunUnderLimit(c, file);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, c.report);
    EXPECT_EQ(run.exitCode, 101);
    EXPECT_EQ(file.Contents(), output.substr(0, limit)) << "the bytes that fitted";
  }
}

}  // namespace
