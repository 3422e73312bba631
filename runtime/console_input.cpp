#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "dos/dos_services.h"
#include "runtime/console.h"
#include "runtime/console_input_start.h"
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
  dos::ErrorCode status = 0;
};

StandardInput input;

// Refills the buffer when it is used up. False when nothing more comes: the end of the input or
// a failed read, which becomes the input status; a failed stream reads nothing any more.
bool Available() {
  if (input.position < input.filled) return true;
  if (input.ended || input.status != 0) return false;
  const dos::Transfer transfer = dos::CurrentServices().Read(dos::kStandardInput, input.buffer);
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

void StartConsoleInput() {
  input = StandardInput{};
}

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
