#include "platform/windows/windows_services.h"

#include <windows.h>  // with shellapi.h, for CommandLineToArgvW

#include <algorithm>
#include <string_view>

#include "platform/command_tail.h"
#include "platform/error_numbers.h"
#include "platform/windows/error_codes.h"
#include "platform/windows/wide_text.h"

namespace platform {

namespace {

constexpr int kConsoleDevice = kStandardError;

HANDLE StandardHandle(int handle) {
  switch (handle) {
    case kStandardInput:
      return GetStdHandle(STD_INPUT_HANDLE);
    case kStandardOutput:
      return GetStdHandle(STD_OUTPUT_HANDLE);
    case kStandardError:
      return GetStdHandle(STD_ERROR_HANDLE);
    default:
      return nullptr;
  }
}

bool IsOpen(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return IsOpen(handle) && GetConsoleMode(handle, &mode) != 0;
}

// The console's output code page, 0 when the process has none; then the OEM code page.
std::uint16_t ConsoleOrOemCodePage() {
  const UINT console = GetConsoleOutputCP();
  return static_cast<std::uint16_t>(console != 0 ? console : GetOEMCP());
}

// The arguments after the program's name, as the C run time gives them to main: blanks part
// them, quotes keep blanks in one, and backslashes escape quotes.
std::vector<std::wstring> WideArguments() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> result;
  if (arguments == nullptr) return result;
  for (int i = 1; i < count; ++i) result.emplace_back(arguments[i]);
  LocalFree(arguments);
  return result;
}

std::vector<std::string> EnvironmentEntries(std::uint16_t codePage) {
  std::vector<std::string> entries;
  wchar_t* block = GetEnvironmentStringsW();
  if (block == nullptr) return entries;
  for (const wchar_t* entry = block; *entry != L'\0';) {
    const std::wstring_view text(entry);
    entries.push_back(BytesInCodePage(text, codePage));
    entry += text.size() + 1;
  }
  FreeEnvironmentStringsW(block);
  return entries;
}

// Writes until everything is written or the system refuses. A write that takes nothing without
// an error ends it as a short write.
Transfer WriteAll(HANDLE handle, std::span<const std::uint8_t> bytes) {
  if (!IsOpen(handle)) return {0, kInvalidHandle};
  std::size_t written = 0;
  while (written < bytes.size()) {
    DWORD count = 0;
    const DWORD request =
        static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 30));
    if (WriteFile(handle, bytes.data() + written, request, &count, nullptr) == 0)
      return {written, ErrorCodeOfWindowsError(GetLastError(), TransferDirection::kWrite)};
    if (count == 0) break;
    written += count;
  }
  return {written, 0};
}

}  // namespace

// Joining the arguments with blanks and splitting the result again gives the same words as
// splitting each argument on its own; an empty argument gives none.
WindowsServices::WindowsServices()
    : codePage_(ConsoleOrOemCodePage()), environment_(EnvironmentEntries(codePage_)) {
  for (const std::wstring& argument : WideArguments())
    argumentBytes_.push_back(BytesInCodePage(argument, codePage_));
  for (const std::string& argument : argumentBytes_) {
    for (std::string_view word : SplitCommandTail(argument)) arguments_.push_back(word);
  }
}

std::size_t WindowsServices::ArgumentCount() const {
  return arguments_.size();
}

std::string_view WindowsServices::Argument(std::size_t index) const {
  if (index == 0 || index > arguments_.size()) return {};
  return arguments_[index - 1];
}

std::uint16_t WindowsServices::ActiveCodePage() const {
  return codePage_;
}

std::optional<std::string_view> WindowsServices::FindEnvironmentEntry(
    const std::function<bool(std::string_view)>& matches) const {
  for (const std::string& entry : environment_) {
    if (matches(entry)) return entry;
  }
  return std::nullopt;
}

// A console, or another device of characters such as NUL; a closed handle is no device.
bool WindowsServices::IsCharacterDevice(int handle) const {
  const HANDLE system = StandardHandle(handle);
  return IsOpen(system) && GetFileType(system) == FILE_TYPE_CHAR;
}

bool WindowsServices::IsTerminal(int handle) const {
  return IsConsole(StandardHandle(handle));
}

bool WindowsServices::UserInterfaceIsCzech() const {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH;
}

// Two handles on one console, or on one disk file (the same volume and file index). Pipes are
// not compared: messages to a pipe shared with the output do not wait for the output.
bool WindowsServices::SameFile(int handle, int other) const {
  const HANDLE first = StandardHandle(handle);
  const HANDLE second = StandardHandle(other);
  if (!IsOpen(first) || !IsOpen(second)) return false;
  if (first == second) return true;
  if (IsConsole(first) && IsConsole(second)) return true;
  BY_HANDLE_FILE_INFORMATION firstInformation{};
  BY_HANDLE_FILE_INFORMATION secondInformation{};
  return GetFileType(first) == FILE_TYPE_DISK && GetFileType(second) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(first, &firstInformation) != 0 &&
         GetFileInformationByHandle(second, &secondInformation) != 0 &&
         firstInformation.dwVolumeSerialNumber == secondInformation.dwVolumeSerialNumber &&
         firstInformation.nFileIndexHigh == secondInformation.nFileIndexHigh &&
         firstInformation.nFileIndexLow == secondInformation.nFileIndexLow;
}

// A pipe whose writer has closed it ends the input, as the end of a file does.
Transfer WindowsServices::Read(int handle, std::span<std::uint8_t> buffer) {
  const HANDLE system = StandardHandle(handle);
  if (!IsOpen(system)) return {0, kInvalidHandle};
  DWORD count = 0;
  const DWORD request = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1 << 30));
  if (ReadFile(system, buffer.data(), request, &count, nullptr) != 0) return {count, 0};
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE) return {0, 0};
  return {0, ErrorCodeOfWindowsError(error, TransferDirection::kRead)};
}

Transfer WindowsServices::Write(int handle, std::span<const std::uint8_t> bytes) {
  return WriteAll(StandardHandle(handle), bytes);
}

// The time of day in UTC, as on Linux: it only seeds a pseudo-random draw.
ClockTime WindowsServices::TimeOfDay() const {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return {static_cast<std::uint8_t>(now.wHour), static_cast<std::uint8_t>(now.wMinute),
          static_cast<std::uint8_t>(now.wSecond),
          static_cast<std::uint8_t>(now.wMilliseconds / 10)};
}

// A console shows the bytes in its own code page, UTF-8 among them; the programs' bytes are never
// turned into other characters on their way there.
bool WindowsServices::HasUtf8Terminal() const {
  return false;
}

void WindowsServices::ShowOnUtf8Terminals(const TerminalCharacters&) {}

// The report on the console is all that is left to do; a failure here cannot be reported.
void WindowsServices::DirectConsoleOutput(std::uint8_t byte) {
  WriteAll(StandardHandle(kConsoleDevice), std::span<const std::uint8_t>(&byte, 1));
}

void WindowsServices::Terminate(std::uint8_t exitCode) {
  ExitProcess(exitCode);
}

}  // namespace platform
