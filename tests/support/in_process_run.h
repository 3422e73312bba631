#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/support/fake_services.h"

// One run of a program's body in-process, as a row of a test table: how the fake services are
// scripted for it, and the bytes and exit code the run must give.
struct InProcessRun {
  const char* label{};
  std::string commandTail{};
  std::string input{};
  std::vector<std::string> environment{};
  std::uint16_t codePage = 0;
  bool outputIsDevice = false;
  std::optional<WriteFailure> writeFailure{};
  platform::ErrorCode inputError = 0;
  std::string standardOutput{};
  std::string console{};
  std::string standardError{};
  int exitCode = 0;
};

// Runs `body` (RunNumwords, RunCashsplit) against a fake scripted as `run` says, its clock at
// `clock`, and expects the exit code, standard output, console and standard error of `run`.
void ExpectInProcessRun(void (&body)(platform::Services&), const InProcessRun& run,
                        platform::ClockTime clock = {});
