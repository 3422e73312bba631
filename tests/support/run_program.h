#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Runs a built program as a subprocess, the way a user or a script would, and captures what it
// writes. Bytes are passed and compared exactly.
struct ProgramInput {
  std::vector<std::string> arguments;
  // The bytes on standard input; std::nullopt runs the program with standard input closed.
  std::optional<std::string> standardInput = std::string();
  // The whole environment of the program, "NAME=value" entries; nothing else is inherited. The
  // C locale unless a test says otherwise: in a UTF-8 locale the programs write UTF-8 text.
  std::vector<std::string> environment = {"LC_ALL=C"};
  // kFile: a regular file, whose bytes are the standard output of the run afterwards.
  // kReadOnly: standard output open, but for reading only.
  enum class Output { kPipe, kFile, kDevFull, kClosed, kReadOnly };
  Output standardOutput = Output::kPipe;
  // A program still running after this time, or writing more than this many bytes to its
  // standard output and error together, is killed and RunProgram throws std::runtime_error that
  // says which: a program that prompts forever fails its test instead of holding it up.
  std::chrono::milliseconds timeout = std::chrono::seconds(20);
  std::size_t outputLimit = 1 << 20;
};

struct ProgramRun {
  std::string standardOutput;
  std::string standardError;
  int exitCode = -1;  // the exit code, or 128 + the signal number when a signal ended it
};

// Runs the program at `path` with `input` until it ends.
ProgramRun RunProgram(const std::string& path, const ProgramInput& input);

// The same with the arguments and standard input given, in the C locale and the UTF-8 alphabet,
// so that the words are the very bytes written.
ProgramRun RunWithUtf8Text(const std::string& path, const std::vector<std::string>& arguments,
                           const std::string& input = "");

// The paths of the built programs.
std::string NumwordsPath();
std::string CashsplitPath();
