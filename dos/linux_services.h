#pragma once

#include <string_view>
#include <vector>

#include "dos/dos_services.h"

namespace dos {

// The services on Linux. The command tail is the program's arguments joined by single blanks;
// the code page comes from the character set of the user's locale; standard input and output
// are file descriptors 0 and 1, and standard error stands in for the console device.
class LinuxServices final : public Services {
 public:
  LinuxServices(int argc, char** argv);

  std::size_t ArgumentCount() const override;
  std::string_view Argument(std::size_t index) const override;
  std::uint16_t ActiveCodePage() const override;
  std::size_t EnvironmentEntryCount() const override;
  std::string_view EnvironmentEntry(std::size_t index) const override;
  bool IsCharacterDevice(int handle) const override;
  Transfer Read(int handle, std::span<std::uint8_t> buffer) override;
  Transfer Write(int handle, std::span<const std::uint8_t> bytes) override;
  ClockTime TimeOfDay() const override;
  void DirectConsoleOutput(std::uint8_t byte) override;
  [[noreturn]] void Terminate(std::uint8_t exitCode) override;

 private:
  std::vector<std::string_view> arguments_;  // views into argv, which lives as long as the process
};

}  // namespace dos
