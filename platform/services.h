#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/clock_time.h"
#include "platform/utf8_character.h"

// The operating-system services the programs rely on, behind one interface. The Linux
// implementation (linux_services.h) serves the real programs; tests install a scripted one.
namespace platform {

// A DOS error code: 0 for success, otherwise the code of the failure (error_numbers.h names
// those the programs can meet).
using ErrorCode = std::uint16_t;

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
// Messages for the user beside the output proper: a mistake on the command line, a line of input
// that is not a number.
inline constexpr int kStandardError = 2;

// The code page of US-ASCII, and that of UTF-8.
inline constexpr std::uint16_t kAsciiCodePage = 20127;
inline constexpr std::uint16_t kUtf8CodePage = 65001;

struct Transfer {
  std::size_t count = 0;  // bytes read or written
  ErrorCode error = 0;
};

class Services {
 public:
  virtual ~Services() = default;

  // The command line split into arguments at every run of bytes 0x00 to 0x20; index 1 is the
  // first argument.
  virtual std::size_t ArgumentCount() const = 0;
  virtual std::string_view Argument(std::size_t index) const = 0;

  // The active code page number; 0 when there is none to report, kAsciiCodePage for a console
  // that shows ASCII alone, kUtf8CodePage for one of UTF-8 text.
  virtual std::uint16_t ActiveCodePage() const = 0;

  // The first "NAME=value" entry of the environment block for which `matches` is true, in one
  // pass that stops there; nothing when no entry matches.
  virtual std::optional<std::string_view> FindEnvironmentEntry(
      const std::function<bool(std::string_view)>& matches) const = 0;

  // Standard input and output. Read returns count 0 and no error at the end of the input. Write
  // returns the count written and an error code; a count short of the request with no error code
  // means the medium took no more. What goes to standard error may be held and go out later, in
  // the order written: before standard input is read, before the console device is written and
  // before the program ends, however it ends.
  virtual bool IsCharacterDevice(int handle) const = 0;
  // True when the handle is open on a terminal, which takes some bytes as commands, whatever it
  // shows.
  virtual bool IsTerminal(int handle) const = 0;
  // True when both handles are open on one file (the same device and inode), where what is
  // written to either meets in one stream; false when either is closed.
  virtual bool SameFile(int handle, int other) const = 0;
  virtual Transfer Read(int handle, std::span<std::uint8_t> buffer) = 0;
  virtual Transfer Write(int handle, std::span<const std::uint8_t> bytes) = 0;

  virtual ClockTime TimeOfDay() const = 0;

  // True when the system's user interface is set to Czech (Windows' user interface language);
  // false where the system has no such setting apart from the environment, as on Linux.
  virtual bool UserInterfaceIsCzech() const = 0;

  // True when standard output or the console device is a terminal that shows UTF-8 rather than
  // the 8-bit bytes the programs write.
  virtual bool HasUtf8Terminal() const = 0;
  // From now on what goes to such a terminal is shown as `characters` gives each byte; bytes
  // written anywhere else go out as they are.
  virtual void ShowOnUtf8Terminals(const TerminalCharacters& characters) = 0;

  // The console device itself, bypassing standard output: the run-time error report.
  virtual void DirectConsoleOutput(std::uint8_t byte) = 0;

  [[noreturn]] virtual void Terminate(std::uint8_t exitCode) = 0;
};

// The services in force. Each program's main creates the Linux services and its start-up installs
// them; tests install their own. CurrentServices() requires that some are installed.
Services& CurrentServices();
void InstallServices(Services& services);

// The services installed, or nullptr when there are none; a test that replaces them for a while
// puts back what it found with the overload below, which also takes nullptr.
Services* InstalledServices();
void InstallServices(Services* services);

// Ends the program with `exitCode` through the services in force. Use it where the compiler
// must know that control does not come back (a virtual [[noreturn]] call does not tell it).
[[noreturn]] void TerminateProgram(std::uint8_t exitCode);

}  // namespace platform
