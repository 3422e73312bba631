#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/services.h"

// Services for running a program's report in-process: no arguments, no environment, no code page,
// an empty standard input, and a standard output (a file, not a device) that takes every byte
// and keeps none.
class DiscardingServices final : public platform::Services {
 public:
  std::size_t ArgumentCount() const override { return 0; }
  std::string_view Argument(std::size_t) const override { return {}; }
  std::uint16_t ActiveCodePage() const override { return 0; }
  std::optional<std::string_view> FindEnvironmentEntry(
      const std::function<bool(std::string_view)>&) const override {
    return std::nullopt;
  }
  bool IsCharacterDevice(int) const override { return false; }
  bool IsTerminal(int) const override { return false; }
  bool UserInterfaceIsCzech() const override { return false; }
  bool SameFile(int, int) const override { return false; }
  platform::Transfer Read(int, std::span<std::uint8_t>) override { return {}; }
  platform::Transfer Write(int, std::span<const std::uint8_t> bytes) override {
    return {bytes.size(), 0};
  }
  platform::ClockTime TimeOfDay() const override { return {}; }
  bool HasUtf8Terminal() const override { return false; }
  void ShowOnUtf8Terminals(const platform::TerminalCharacters&) override {}
  void DirectConsoleOutput(std::uint8_t) override {}
  [[noreturn]] void Terminate(std::uint8_t exitCode) override;
};

// Installs DiscardingServices, starts the console on them and selects the console alphabet, once;
// later calls do nothing.
void StartDiscardingConsole();
