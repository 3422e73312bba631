#include "dos/linux_services.h"

#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <ctime>
#include <string>

#include "dos/character_set_code_page.h"
#include "dos/command_tail.h"
#include "dos/error_codes.h"

extern char** environ;

namespace dos {

namespace {

constexpr int kConsoleDevice = 2;  // standard error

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

// The character set of the user's locale names the code page. The locale is set only for this
// question and put back at once, so that nothing else in the program depends on it.
std::uint16_t LinuxServices::ActiveCodePage() const {
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  std::uint16_t codePage = 0;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    codePage = CodePageOfCharacterSet(nl_langinfo(CODESET));
  }
  std::setlocale(LC_CTYPE, previous.c_str());
  return codePage;
}

std::size_t LinuxServices::EnvironmentEntryCount() const {
  std::size_t count = 0;
  while (environ[count] != nullptr) ++count;
  return count;
}

std::string_view LinuxServices::EnvironmentEntry(std::size_t index) const {
  return environ[index];
}

// A closed handle is no device.
bool LinuxServices::IsCharacterDevice(int handle) const {
  struct stat status {};
  return fstat(handle, &status) == 0 && S_ISCHR(status.st_mode);
}

Transfer LinuxServices::Read(int handle, std::span<std::uint8_t> buffer) {
  for (;;) {
    const ssize_t count = read(handle, buffer.data(), buffer.size());
    if (count >= 0) return {static_cast<std::size_t>(count), 0};
    if (errno != EINTR) return {0, ErrorCodeOfErrno(errno, TransferDirection::kRead)};
  }
}

// Writes until everything is written or the system refuses. A write that takes nothing without
// an error ends it as a short write.
Transfer LinuxServices::Write(int handle, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(handle, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return {written, ErrorCodeOfErrno(errno, TransferDirection::kWrite)};
    }
    if (count == 0) break;
    written += static_cast<std::size_t>(count);
  }
  return {written, 0};
}

ClockTime LinuxServices::TimeOfDay() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return {static_cast<std::uint8_t>(local.tm_hour), static_cast<std::uint8_t>(local.tm_min),
          static_cast<std::uint8_t>(local.tm_sec),
          static_cast<std::uint8_t>(now.tv_nsec / 10'000'000)};
}

// The report on the console is all that is left to do; a failure here cannot be reported.
void LinuxServices::DirectConsoleOutput(std::uint8_t byte) {
  while (write(kConsoleDevice, &byte, 1) < 0 && errno == EINTR) {
  }
}

// Our own buffers have been handed over by the run time before it ends the program.
void LinuxServices::Terminate(std::uint8_t exitCode) {
  _exit(exitCode);
}

}  // namespace dos
