#include "tests/support/fake_services.h"

#include <algorithm>

#include "platform/command_tail.h"
#include "platform/error_numbers.h"
#include "runtime/console.h"

void FakeServices::SetCommandTail(std::string_view tail) {
  arguments_.clear();
  for (std::string_view argument : platform::SplitCommandTail(tail)) {
    arguments_.emplace_back(argument);
  }
}

std::vector<std::string_view> FakeServices::Arguments() const {
  return {arguments_.begin(), arguments_.end()};
}

std::size_t FakeServices::ArgumentCount() const {
  return arguments_.size();
}

std::string_view FakeServices::Argument(std::size_t index) const {
  if (index == 0 || index > arguments_.size()) return {};
  return arguments_[index - 1];
}

std::uint16_t FakeServices::ActiveCodePage() const {
  return codePage;
}

std::optional<std::string_view> FakeServices::FindEnvironmentEntry(
    const std::function<bool(std::string_view)>& matches) const {
  for (const std::string& entry : environment) {
    ++environmentEntriesShown;
    if (matches(entry)) return entry;
  }
  return std::nullopt;
}

bool FakeServices::IsCharacterDevice(int handle) const {
  return handle == platform::kStandardOutput && outputIsDevice;
}

bool FakeServices::IsTerminal(int handle) const {
  return handle == platform::kStandardOutput && outputIsTerminal;
}

bool FakeServices::SameFile(int handle, int other) const {
  const auto isStandardStream = [](int h) {
    return h == platform::kStandardOutput || h == platform::kStandardError;
  };
  if (handle == other) return true;
  return sameFile && isStandardStream(handle) && isStandardStream(other);
}

platform::Transfer FakeServices::Read(int handle, std::span<std::uint8_t> buffer) {
  if (handle != platform::kStandardInput) return {0, platform::kInvalidHandle};
  ++readCalls;
  const std::size_t count = std::min({buffer.size(), readLimit, input.size() - inputPosition_});
  if (count == 0 && inputPosition_ == input.size()) return {0, inputError};
  std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(inputPosition_), count, buffer.begin());
  inputPosition_ += count;
  return {count, 0};
}

platform::Transfer FakeServices::Write(int handle, std::span<const std::uint8_t> bytes) {
  if (handle == platform::kStandardError) {
    standardError.append(bytes.begin(), bytes.end());
    return {bytes.size(), 0};
  }
  if (handle != platform::kStandardOutput) return {0, platform::kInvalidHandle};
  ++writeCalls;
  std::size_t count = bytes.size();
  platform::ErrorCode error = 0;
  if (writeFailure && standardOutput.size() + count > writeFailure->afterBytes) {
    count = writeFailure->afterBytes - std::min(writeFailure->afterBytes, standardOutput.size());
    error = writeFailure->error;
  }
  standardOutput.append(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
  return {count, error};
}

platform::ClockTime FakeServices::TimeOfDay() const {
  return clock;
}

bool FakeServices::HasUtf8Terminal() const {
  return utf8Terminal;
}

void FakeServices::ShowOnUtf8Terminals(const platform::TerminalCharacters& characters) {
  shownCharacters = characters;
}

void FakeServices::DirectConsoleOutput(std::uint8_t byte) {
  console.push_back(static_cast<char>(byte));
}

void FakeServices::Terminate(std::uint8_t exitCode) {
  throw FakeTermination{exitCode};
}

InstalledFake::InstalledFake(FakeServices& fake) : previous_(platform::InstalledServices()) {
  platform::InstallServices(fake);
  StartConsole();
}

InstalledFake::~InstalledFake() {
  // What the test left in the console goes with the fake: the next test starts on a fresh one.
  StartConsole();
  platform::InstallServices(previous_);
}

std::optional<std::uint8_t> TerminationOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FakeTermination& termination) {
    return termination.exitCode;
  }
  return std::nullopt;
}

int RunProgramBody(void (&body)(platform::Services&), FakeServices& fake) {
  const InstalledFake installed(fake);
  const std::optional<std::uint8_t> exitCode = TerminationOf([&] { body(fake); });
  return exitCode ? *exitCode : -1;
}
