#include "platform/linux/linux_services.h"

#include <langinfo.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/command_tail.h"
#include "platform/linux/character_set_code_page.h"
#include "platform/linux/error_codes.h"
#include "platform/linux/locale_name.h"
#include "platform/linux/shown_writing.h"

extern char** environ;

namespace platform {

namespace {

constexpr int kConsoleDevice = 2;  // standard error

constexpr long kSecondsPerDay = 24 * 60 * 60;

// The locale that setlocale(LC_CTYPE, "") would take: the first of LC_ALL, LC_CTYPE and LANG that
// is set and not empty, or the C locale when none is.
std::string_view CharacterTypeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// The character set of the user's locale, as nl_langinfo(CODESET) names it. Loading a locale
// costs more than all the rest of a run, so the usual ones, whose names already tell the set (C,
// POSIX and those named for UTF-8), are not loaded. Any other is set only for this question and
// put back at once, so that nothing else in the program depends on it.
std::string LocaleCharacterSet() {
  const std::string_view locale = CharacterTypeLocaleName();
  if (const auto named = CharacterSetNamedBy(locale)) return std::string(*named);
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  std::string characterSet(kAsciiCharacterSet);
  if (std::setlocale(LC_CTYPE, "") != nullptr) characterSet = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, previous.c_str());
  return characterSet;
}

// Writes until everything is written or the system refuses. A write that takes nothing without
// an error ends it as a short write.
Transfer WriteAll(int handle, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(handle, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return {written, ErrorCodeOfFailedTransfer(handle, errno, TransferDirection::kWrite)};
    }
    if (count == 0) break;
    written += static_cast<std::size_t>(count);
  }
  return {written, 0};
}

// The messages held for standard error: the bytes from heldStart up to heldEnd are still to go
// out. Globals, and only written with write(), so that the SIGPIPE handler may hand them over.
constexpr std::size_t kHeldMessagesSize = 64 * 1024;
std::array<std::uint8_t, kHeldMessagesSize> heldMessages;
volatile std::sig_atomic_t heldStart = 0;
volatile std::sig_atomic_t heldEnd = 0;

// Hands the held messages to standard error. A failure drops them: nothing is left to tell the
// user when standard error fails.
void WriteHeldMessages() {
  while (heldStart < heldEnd) {
    const ssize_t count = write(kStandardError, heldMessages.data() + heldStart,
                                static_cast<std::size_t>(heldEnd - heldStart));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    heldStart = heldStart + static_cast<std::sig_atomic_t>(count);
  }
  heldStart = 0;
  heldEnd = 0;
}

// A write to a pipe that nobody reads: the held messages go out, then the signal ends the program
// as it would have without this handler. Should standard error be that pipe, the write there
// raises the signal again, now with its default action.
void WriteHeldMessagesAndRaise(int signalNumber) {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signalNumber, &defaultAction, nullptr);
  WriteHeldMessages();
  raise(signalNumber);
}

// Catches SIGPIPE while messages are held, unless the program was started with the signal
// ignored, when a broken pipe is a failed write like any other.
void HandOverHeldMessagesOnBrokenPipe() {
  struct sigaction current {};
  if (sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction handler {};
  handler.sa_handler = WriteHeldMessagesAndRaise;
  sigemptyset(&handler.sa_mask);
  handler.sa_flags = SA_NODEFER;  // the signal raised again in the handler is delivered at once
  sigaction(SIGPIPE, &handler, nullptr);
}

// Holds a message; one longer than the buffer goes out at once, after what is held.
Transfer HoldMessage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kHeldMessagesSize - static_cast<std::size_t>(heldEnd)) WriteHeldMessages();
  if (bytes.size() > kHeldMessagesSize) return WriteAll(kStandardError, bytes);
  std::ranges::copy(bytes, heldMessages.begin() + heldEnd);
  heldEnd = heldEnd + static_cast<std::sig_atomic_t>(bytes.size());
  return {bytes.size(), 0};
}

}  // namespace

// Joining the arguments with blanks and splitting the result again gives the same words as
// splitting each argument on its own; an empty argument gives none.
LinuxServices::LinuxServices(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (std::string_view word : SplitCommandTail(argv[i])) arguments_.push_back(word);
  }
}

std::size_t LinuxServices::ArgumentCount() const {
  return arguments_.size();
}

std::string_view LinuxServices::Argument(std::size_t index) const {
  if (index == 0 || index > arguments_.size()) return {};
  return arguments_[index - 1];
}

bool LinuxServices::IsUtf8Terminal(int handle) const {
  return isatty(handle) == 1 && LocaleCharacterSet() == kUtf8CharacterSet;
}

bool LinuxServices::HasUtf8Terminal() const {
  return IsUtf8Terminal(kStandardOutput) || IsUtf8Terminal(kConsoleDevice);
}

void LinuxServices::ShowOnUtf8Terminals(const TerminalCharacters& characters) {
  shownCharacters_ = characters;
  outputShown_ = IsUtf8Terminal(kStandardOutput);
  consoleShown_ = IsUtf8Terminal(kConsoleDevice);
}

// The character set of the user's locale names the code page, UTF-8 that of UTF-8 wherever the
// output goes, except at a terminal in the C locale, whose ASCII is all a terminal shows there:
// raw 8-bit bytes would be invalid UTF-8 on today's terminals.
std::uint16_t LinuxServices::ActiveCodePage() const {
  const std::string characterSet = LocaleCharacterSet();
  if (characterSet == kAsciiCharacterSet && isatty(kStandardOutput) == 1) return kAsciiCodePage;
  return CodePageOfCharacterSet(characterSet);
}

std::optional<std::string_view> LinuxServices::FindEnvironmentEntry(
    const std::function<bool(std::string_view)>& matches) const {
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (matches(*entry)) return *entry;
  }
  return std::nullopt;
}

// A closed handle is no device.
bool LinuxServices::IsCharacterDevice(int handle) const {
  struct stat status {};
  return fstat(handle, &status) == 0 && S_ISCHR(status.st_mode);
}

bool LinuxServices::IsTerminal(int handle) const {
  return isatty(handle) == 1;
}

bool LinuxServices::SameFile(int handle, int other) const {
  struct stat first {};
  struct stat second {};
  return fstat(handle, &first) == 0 && fstat(other, &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The messages held so far go out before the program may wait for its input.
Transfer LinuxServices::Read(int handle, std::span<std::uint8_t> buffer) {
  WriteHeldMessages();
  for (;;) {
    const ssize_t count = read(handle, buffer.data(), buffer.size());
    if (count >= 0) return {static_cast<std::size_t>(count), 0};
    if (errno != EINTR)
      return {0, ErrorCodeOfFailedTransfer(handle, errno, TransferDirection::kRead)};
  }
}

// On a UTF-8 terminal the bytes go out as the characters they show; the count stays in bytes of
// the program's text.
Transfer LinuxServices::Write(int handle, std::span<const std::uint8_t> bytes) {
  if (handle == kStandardError) {
    if (messages_ == Messages::kNotAsked) {
      const bool held =
          !IsCharacterDevice(kStandardError) && !SameFile(kStandardOutput, kStandardError);
      messages_ = held ? Messages::kHeld : Messages::kWrittenAtOnce;
      if (held) HandOverHeldMessagesOnBrokenPipe();
    }
    if (messages_ == Messages::kHeld) return HoldMessage(bytes);
  }
  if (handle != kStandardOutput || !outputShown_) return WriteAll(handle, bytes);
  return WriteAsShown(bytes, shownCharacters_, [handle](std::span<const std::uint8_t> utf8) {
    return WriteAll(handle, utf8);
  });
}

// The time of day in UTC. It only seeds a pseudo-random draw, and the local time would cost
// reading the time-zone database at every start.
ClockTime LinuxServices::TimeOfDay() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long second = static_cast<long>(now.tv_sec % kSecondsPerDay);
  return {static_cast<std::uint8_t>(second / 3600), static_cast<std::uint8_t>(second / 60 % 60),
          static_cast<std::uint8_t>(second % 60),
          static_cast<std::uint8_t>(now.tv_nsec / 10'000'000)};
}

// The report on the console is all that is left to do; a failure here cannot be reported.
// The messages held so far come before it.
void LinuxServices::DirectConsoleOutput(std::uint8_t byte) {
  WriteHeldMessages();
  const std::span<const std::uint8_t> character(&byte, 1);
  if (!consoleShown_) {
    WriteAll(kConsoleDevice, character);
    return;
  }
  WriteAsShown(character, shownCharacters_,
               [](std::span<const std::uint8_t> utf8) { return WriteAll(kConsoleDevice, utf8); });
}

// Our own buffers have been handed over by the run time before it ends the program; the messages
// held here go out now.
void LinuxServices::Terminate(std::uint8_t exitCode) {
  WriteHeldMessages();
  _exit(exitCode);
}

}  // namespace platform
