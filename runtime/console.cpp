#include "runtime/console.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/error_numbers.h"
#include "platform/services.h"
#include "runtime/run_error.h"

namespace {

constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kEndOfFile = 0x1A;  // Ctrl-Z

struct StandardInput {
  std::array<std::uint8_t, 128> buffer{};
  std::size_t position = 0;
  std::size_t filled = 0;
  bool ended = false;  // a read found the end of the input
  platform::ErrorCode status = 0;
};

StandardInput input;

// Refills the buffer when it is used up. False when nothing more comes: the end of the input or
// a failed read, which becomes the input status; a failed stream reads nothing any more.
bool Available() {
  if (input.position < input.filled) return true;
  if (input.ended || input.status != 0) return false;
  const platform::Transfer transfer =
      platform::CurrentServices().Read(platform::kStandardInput, input.buffer);
  input.position = 0;
  input.filled = 0;
  if (transfer.error != 0) {
    input.status = transfer.error;
    return false;
  }
  if (transfer.count == 0) {
    input.ended = true;
    return false;
  }
  input.filled = transfer.count;
  return true;
}

// The next byte without taking it; nothing at the end of the input or after a failure.
std::optional<std::uint8_t> Peek() {
  if (!Available()) return std::nullopt;
  return input.buffer[input.position];
}

bool EndsLine(std::uint8_t byte) {
  return byte == kCarriageReturn || byte == kLineFeed || byte == kEndOfFile;
}

}  // namespace

bool ReadLine(CountedString<255>& line) {
  line.Clear();
  std::optional<std::uint8_t> next = Peek();
  while (next && !EndsLine(*next)) {
    line.Append(*next);  // past 255 bytes the line is read on but no longer kept
    ++input.position;
    next = Peek();
  }
  // The line end is taken, with an LF that follows a CR; a Ctrl-Z stays for every later read.
  if (!next || *next == kEndOfFile) return false;
  ++input.position;
  if (*next == kCarriageReturn && Peek() == kLineFeed) ++input.position;
  return true;
}

void CheckInput(ReportPlace place) {
  if (input.status != 0) RunError(input.status, place);
}

namespace {

// This module's segment in the run-time error report.
constexpr std::uint16_t kRuntimeSegment = 0x0001;

// Where EndProgram finds a failure of the last write.
constexpr ReportPlace kFinalWrite{kRuntimeSegment, 0x0001};

constexpr std::uint8_t kLineEnd[] = {0x0D, 0x0A};

struct StandardOutput {
  std::array<std::uint8_t, 128> buffer{};
  std::size_t used = 0;
  bool toDevice = false;
  platform::ErrorCode status = 0;
};

StandardOutput output;

// Hands the buffer to the system and empties it; a failure becomes the output status. A failed
// stream never holds anything to hand over, as WriteText takes nothing once the status is set.
void HandOver() {
  if (output.used == 0) return;
  const std::span<const std::uint8_t> held(output.buffer.data(), output.used);
  output.used = 0;
  const platform::Transfer transfer =
      platform::CurrentServices().Write(platform::kStandardOutput, held);
  if (transfer.error != 0) {
    output.status = transfer.error;
  } else if (transfer.count < held.size()) {
    output.status = platform::kDiskFull;
  }
}

}  // namespace

void StartConsole() {
  output = StandardOutput{};
  output.toDevice = platform::CurrentServices().IsCharacterDevice(platform::kStandardOutput);
  input = StandardInput{};
}

void WriteText(std::span<const std::uint8_t> bytes) {
  while (output.status == 0 && !bytes.empty()) {
    const std::size_t count = std::min(bytes.size(), output.buffer.size() - output.used);
    std::copy_n(bytes.begin(), count,
                output.buffer.begin() + static_cast<std::ptrdiff_t>(output.used));
    output.used += count;
    bytes = bytes.subspan(count);
    if (output.used == output.buffer.size()) HandOver();
  }
  if (output.toDevice) HandOver();
}

void WriteLineEnd() {
  WriteText(kLineEnd);
}

void FlushOutput() {
  HandOver();
}

void CheckOutput(ReportPlace place) {
  if (output.status != 0) RunError(output.status, place);
}

void EndProgram() {
  FlushOutput();
  CheckOutput(kFinalWrite);
  platform::TerminateProgram(0);
}
