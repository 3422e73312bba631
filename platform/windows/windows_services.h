#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "platform/utf8_character.h"

namespace platform {

// The services on Windows. The code page is the console's output code page, or the OEM code page
// when the program has no console, as the DOS code page was. The arguments, split from
// GetCommandLineW as the C run time splits them, and the environment are turned into the bytes
// of that code page, so that a program reads them as it reads its input. Standard input, output
// and error are the process's standard handles, and standard error stands in for the console
// device. The bytes go out as they are: a console shows them in its own code page.
class WindowsServices final : public Services {
 public:
  WindowsServices();

  std::size_t ArgumentCount() const override;
  std::string_view Argument(std::size_t index) const override;
  std::uint16_t ActiveCodePage() const override;
  std::optional<std::string_view> FindEnvironmentEntry(
      const std::function<bool(std::string_view)>& matches) const override;
  bool IsCharacterDevice(int handle) const override;
  bool IsTerminal(int handle) const override;
  bool UserInterfaceIsCzech() const override;
  bool SameFile(int handle, int other) const override;
  Transfer Read(int handle, std::span<std::uint8_t> buffer) override;
  Transfer Write(int handle, std::span<const std::uint8_t> bytes) override;
  ClockTime TimeOfDay() const override;
  bool HasUtf8Terminal() const override;
  void ShowOnUtf8Terminals(const TerminalCharacters& characters) override;
  void DirectConsoleOutput(std::uint8_t byte) override;
  [[noreturn]] void Terminate(std::uint8_t exitCode) override;

 private:
  std::uint16_t codePage_;
  std::vector<std::string> argumentBytes_;   // each argument in the code page
  std::vector<std::string_view> arguments_;  // their words, split as the command tail is
  std::vector<std::string> environment_;     // "NAME=value" in the code page
};

}  // namespace platform
