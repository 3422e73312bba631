#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

// Thrown by FakeServices::Terminate: a test catches it where the program would have ended.
struct FakeTermination {
  std::uint8_t exitCode = 0;
};

// A write failure scripted into FakeServices: the first `afterBytes` bytes of standard output
// are taken, then every write fails. With an `error` code the failing write reports it; with
// error 0 it is a short write, as on a full disk.
struct WriteFailure {
  std::size_t afterBytes = 0;
  platform::ErrorCode error = 0;
};

// Scriptable services for tests. Set the public fields (and the command tail) before the code
// under test runs; read what it wrote from `standardOutput` and `console`.
class FakeServices final : public platform::Services {
 public:
  // The command tail, split into arguments as the system splits it.
  void SetCommandTail(std::string_view tail);
  // Those arguments, in order: views into the fake, which hold until the tail is set again.
  std::vector<std::string_view> Arguments() const;

  std::uint16_t codePage = 0;
  std::vector<std::string> environment;  // "NAME=value" entries, in order

  // Standard input: these bytes, at most `readLimit` per read; once they are used up, a read
  // reports `inputError`, or the end of the input when that is 0.
  std::string input;
  std::size_t readLimit = std::numeric_limits<std::size_t>::max();
  platform::ErrorCode inputError = 0;

  bool outputIsDevice = false;
  // Standard output is a terminal (a device too: set outputIsDevice with it).
  bool outputIsTerminal = false;
  // The system's user interface is set to Czech.
  bool userInterfaceCzech = false;
  // Standard output and standard error are one file, as when both go to one terminal or `2>&1`
  // sends them to one file.
  bool sameFile = false;
  std::optional<WriteFailure> writeFailure;

  platform::ClockTime clock;

  // Whether the fake stands for a UTF-8 terminal, and what the program told it the bytes show
  // there. The fake only records it: what it collects are the program's own bytes.
  bool utf8Terminal = false;
  std::optional<platform::TerminalCharacters> shownCharacters;

  // What reached standard output and standard error, and what went to the console device
  // directly.
  std::string standardOutput;
  std::string standardError;
  std::string console;
  // How often the code under test asked to read standard input and to write standard output.
  std::size_t readCalls = 0;
  std::size_t writeCalls = 0;
  // How many environment entries the code under test was shown.
  mutable std::size_t environmentEntriesShown = 0;

  std::size_t ArgumentCount() const override;
  std::string_view Argument(std::size_t index) const override;
  std::uint16_t ActiveCodePage() const override;
  std::optional<std::string_view> FindEnvironmentEntry(
      const std::function<bool(std::string_view)>& matches) const override;
  bool IsCharacterDevice(int handle) const override;
  bool IsTerminal(int handle) const override;
  bool UserInterfaceIsCzech() const override { return userInterfaceCzech; }
  bool SameFile(int handle, int other) const override;
  platform::Transfer Read(int handle, std::span<std::uint8_t> buffer) override;
  platform::Transfer Write(int handle, std::span<const std::uint8_t> bytes) override;
  platform::ClockTime TimeOfDay() const override;
  bool HasUtf8Terminal() const override;
  void ShowOnUtf8Terminals(const platform::TerminalCharacters& characters) override;
  void DirectConsoleOutput(std::uint8_t byte) override;
  [[noreturn]] void Terminate(std::uint8_t exitCode) override;

 private:
  std::vector<std::string> arguments_;
  std::size_t inputPosition_ = 0;
};

// Installs a fake as the services in force and starts the console on it, for the lifetime of
// this object, however the test ends; then starts the console afresh, dropping what it still
// holds, and puts back the services that were installed before. Script the fake first.
class InstalledFake {
 public:
  explicit InstalledFake(FakeServices& fake);
  ~InstalledFake();
  InstalledFake(const InstalledFake&) = delete;
  InstalledFake& operator=(const InstalledFake&) = delete;

 private:
  platform::Services* previous_;
};

// Runs `action`; gives the exit code when it ended the program, nothing when it returned.
std::optional<std::uint8_t> TerminationOf(const std::function<void()>& action);

// Runs a program's body (RunNumwords, RunCashsplit) in-process against `fake`, as main runs it
// against the Linux services, and gives the exit code it ended with, or -1 should it return. The
// services installed before are in force again afterwards, as with InstalledFake.
int RunProgramBody(void (&body)(platform::Services&), FakeServices& fake);
