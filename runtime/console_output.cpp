#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "dos/dos_services.h"
#include "runtime/console.h"
#include "runtime/console_input_start.h"
#include "runtime/run_error.h"

namespace {

// A write that took fewer bytes than it was given, without an error code: the disk is full.
constexpr dos::ErrorCode kShortWrite = 101;

// Where EndProgram finds a failure of the last write.
constexpr ReportPlace kFinalWrite{kRuntimeSegment, 0x0001};

constexpr std::uint8_t kLineEnd[] = {0x0D, 0x0A};

struct StandardOutput {
  std::array<std::uint8_t, 128> buffer{};
  std::size_t used = 0;
  bool toDevice = false;
  dos::ErrorCode status = 0;
};

StandardOutput output;

// Hands the buffer to the system and empties it; a failure becomes the output status. A failed
// stream never holds anything to hand over, as WriteText takes nothing once the status is set.
void HandOver() {
  if (output.used == 0) return;
  const std::span<const std::uint8_t> held(output.buffer.data(), output.used);
  output.used = 0;
  const dos::Transfer transfer = dos::CurrentServices().Write(dos::kStandardOutput, held);
  if (transfer.error != 0) {
    output.status = transfer.error;
  } else if (transfer.count < held.size()) {
    output.status = kShortWrite;
  }
}

}  // namespace

void StartConsole() {
  output = StandardOutput{};
  output.toDevice = dos::CurrentServices().IsCharacterDevice(dos::kStandardOutput);
  StartConsoleInput();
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
  dos::TerminateProgram(0);
}
