#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "platform/utf8_character.h"

namespace platform {

// The services on Linux. The command tail is the program's arguments joined by single blanks;
// the code page comes from the character set of the user's locale, UTF-8 included; standard
// input and output are file descriptors 0 and 1, and standard error stands in for the console
// device.
//
// A terminal whose locale's character set is UTF-8 can show every Czech letter, but not the
// 8-bit bytes of a code page. Once told what those bytes stand for, the services show what goes
// to such a terminal, on standard output or standard error, as those characters in UTF-8.
//
// Messages on standard error are held in a buffer of 64 KB when standard error is neither a
// character device, where the user waits for them, nor the file of standard output, where they
// must keep their place among its lines; one message costs a copy instead of a write. The held
// bytes go out when the buffer is full, before standard input is read, before the console device
// is written, at Terminate, and when a write to a pipe that nobody reads raises SIGPIPE: they are
// written, and the signal is raised again with its default action, so that the program still
// ends by it. Only one instance may live at a time, as the signal handler needs the buffer.
class LinuxServices final : public Services {
 public:
  LinuxServices(int argc, char** argv);

  // True when `handle` is a terminal and the character set of the user's locale is UTF-8.
  bool IsUtf8Terminal(int handle) const;

  std::size_t ArgumentCount() const override;
  std::string_view Argument(std::size_t index) const override;
  std::uint16_t ActiveCodePage() const override;
  std::optional<std::string_view> FindEnvironmentEntry(
      const std::function<bool(std::string_view)>& matches) const override;
  bool IsCharacterDevice(int handle) const override;
  bool IsTerminal(int handle) const override;
  bool UserInterfaceIsCzech() const override { return false; }
  bool SameFile(int handle, int other) const override;
  Transfer Read(int handle, std::span<std::uint8_t> buffer) override;
  Transfer Write(int handle, std::span<const std::uint8_t> bytes) override;
  ClockTime TimeOfDay() const override;
  // Standard error stands for the console device.
  bool HasUtf8Terminal() const override;
  void ShowOnUtf8Terminals(const TerminalCharacters& characters) override;
  void DirectConsoleOutput(std::uint8_t byte) override;
  [[noreturn]] void Terminate(std::uint8_t exitCode) override;

 private:
  std::vector<std::string_view> arguments_;  // views into argv, which lives as long as the process
  TerminalCharacters shownCharacters_{};
  bool outputShown_ = false;   // standard output is shown through shownCharacters_
  bool consoleShown_ = false;  // and so is the console device
  // Whether messages are held, asked at the first one.
  enum class Messages { kNotAsked, kWrittenAtOnce, kHeld };
  Messages messages_ = Messages::kNotAsked;
};

}  // namespace platform
