#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs a built program as a subprocess, the way a user or a script would, and captures what it
// writes. Bytes are passed and compared exactly.
struct ProgramInput {
  std::vector<std::string> arguments;
  // The bytes on standard input; std::nullopt runs the program with standard input closed.
  std::optional<std::string> standardInput = std::string();
  // The whole environment of the program, "NAME=value" entries; nothing else is inherited.
  std::vector<std::string> environment = {"LC_ALL=C"};
  enum class Output { kPipe, kDevFull, kClosed };
  Output standardOutput = Output::kPipe;
};

struct ProgramRun {
  std::string standardOutput;
  std::string standardError;
  int exitCode = -1;  // the exit code, or 128 + the signal number when a signal ended it
};

ProgramRun RunProgram(const std::string& path, const ProgramInput& input);

// The paths of the built programs.
std::string NumwordsPath();
std::string CashsplitPath();
