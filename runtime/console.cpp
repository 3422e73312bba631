#include "runtime/console.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "platform/error_numbers.h"
#include "platform/services.h"
#include "runtime/run_error.h"

namespace {

constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;

// The usual buffer size, and the size for a column of lines.
constexpr std::size_t kSmallBuffer = 128;
constexpr std::size_t kLargeBuffer = 64 * 1024;

std::array<std::uint8_t, kLargeBuffer> inputBuffer;

struct StandardInput {
  std::span<std::uint8_t> buffer = std::span(inputBuffer).first(kSmallBuffer);
  std::size_t position = 0;
  std::size_t filled = 0;
  bool ended = false;  // a read found the end of the input
  platform::ErrorCode status = 0;
  // The last line ended with a CR: an LF that comes first belongs to that line end.
  bool afterCarriageReturn = false;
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
  return byte == kCarriageReturn || byte == kLineFeed || byte == kEndOfFileByte;
}

}  // namespace

// A line ended by a CR is answered at once, without waiting to see whether an LF follows: a
// terminal in raw mode, a serial line or a socket may send nothing more until the user types
// again. The LF, when it comes, is skipped by the next read instead.
bool ReadLine(CountedString<255>& line) {
  line.Clear();
  std::optional<std::uint8_t> next = Peek();
  if (std::exchange(input.afterCarriageReturn, false) && next == kLineFeed) {
    ++input.position;
    next = Peek();
  }
  while (next && !EndsLine(*next)) {
    line.Append(*next);  // past 255 bytes the line is read on but no longer kept
    ++input.position;
    next = Peek();
  }
  // The line end is taken; a Ctrl-Z stays for every later read.
  if (!next || *next == kEndOfFileByte) return false;
  ++input.position;
  input.afterCarriageReturn = *next == kCarriageReturn;
  return true;
}

bool ReadColumnLine(CountedString<255>& line, bool& cut) {
  line.Clear();
  cut = false;
  std::size_t length = 0;  // bytes of the line so far, kept or not
  bool afterCarriageReturn = false;
  for (;;) {
    if (input.position == input.filled) {
      FlushOutput();
      if (!Available()) {
        cut = length > line.kMaximum;
        return length > 0;
      }
    }
    const std::span<const std::uint8_t> held =
        std::span(input.buffer).subspan(input.position, input.filled - input.position);
    const auto lineFeed = std::ranges::find(held, kLineFeed);
    const std::span<const std::uint8_t> part(held.begin(), lineFeed);
    line.Append(part);  // past 255 bytes the line is read on but no longer kept
    if (!part.empty()) afterCarriageReturn = part.back() == kCarriageReturn;
    length += part.size();
    input.position += part.size();
    if (lineFeed != held.end()) {
      ++input.position;
      if (afterCarriageReturn) {
        line.Truncate(length - 1);
        --length;
      }
      cut = length > line.kMaximum;
      return true;
    }
  }
}

std::span<const std::uint8_t> HeldInput() {
  if (input.position == input.filled) {
    FlushOutput();
    if (!Available()) return {};
  }
  return std::span(input.buffer).subspan(input.position, input.filled - input.position);
}

void TakeInput(std::size_t count) {
  input.position += count;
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
constexpr std::uint8_t kUtf8LineEnd[] = {0x0A};

std::array<std::uint8_t, kLargeBuffer> outputBuffer;

struct StandardOutput {
  std::span<std::uint8_t> buffer = std::span(outputBuffer).first(kSmallBuffer);
  std::size_t used = 0;
  bool toDevice = false;
  platform::ErrorCode status = 0;
  bool utf8 = false;  // every byte goes out as its character in utf8Characters
  std::span<const std::uint8_t> lineEnd = kLineEnd;
};

StandardOutput output;
platform::TerminalCharacters utf8Characters;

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

// Copies bytes into the buffer, handing it over whenever it is full.
void PutBytes(std::span<const std::uint8_t> bytes) {
  while (output.status == 0 && !bytes.empty()) {
    const std::size_t count = std::min(bytes.size(), output.buffer.size() - output.used);
    std::copy_n(bytes.begin(), count,
                output.buffer.begin() + static_cast<std::ptrdiff_t>(output.used));
    output.used += count;
    bytes = bytes.subspan(count);
    if (output.used == output.buffer.size()) HandOver();
  }
}

// Puts the UTF-8 of each byte's character. While there is room for the widest character all its
// four bytes are copied and its length counts; one that does not fit whole is split over two
// hand-overs.
void PutCharacters(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    if (output.status != 0) return;
    const platform::Utf8Character& character = utf8Characters[byte];
    if (output.buffer.size() - output.used < character.bytes.size()) {
      PutBytes(std::span(character.bytes).first(character.length));
      continue;
    }
    std::copy_n(character.bytes.begin(), character.bytes.size(),
                output.buffer.begin() + static_cast<std::ptrdiff_t>(output.used));
    output.used += character.length;
    if (output.used == output.buffer.size()) HandOver();
  }
}

}  // namespace

void StartConsole() {
  output = StandardOutput{};
  output.buffer = std::span(outputBuffer).first(kSmallBuffer);
  output.toDevice = platform::CurrentServices().IsCharacterDevice(platform::kStandardOutput);
  input = StandardInput{};
  input.buffer = std::span(inputBuffer).first(kSmallBuffer);
}

// The small buffers are the heads of the large ones, so what they hold stays where it is. A
// device no longer gets every write at once: ReadColumnLine hands the output over before it
// waits, which keeps a terminal as up to date as the user's typing needs.
void UseLargeBuffers() {
  output.buffer = std::span(outputBuffer);
  output.toDevice = false;
  input.buffer = std::span(inputBuffer);
}

void WriteUtf8Text(const platform::TerminalCharacters& characters) {
  utf8Characters = characters;
  output.utf8 = true;
  output.lineEnd = kUtf8LineEnd;
}

void WriteText(std::span<const std::uint8_t> bytes) {
  if (output.utf8) {
    PutCharacters(bytes);
  } else {
    PutBytes(bytes);
  }
  if (output.toDevice) HandOver();
}

void WriteBytes(std::span<const std::uint8_t> bytes) {
  PutBytes(bytes);
  if (output.toDevice) HandOver();
}

void WriteLineEnd() {
  WriteText(output.lineEnd);
}

bool FitsInOutputBuffer(std::size_t count) {
  return output.status == 0 && !output.toDevice && count < output.buffer.size() - output.used;
}

CountedString<255> TextAsWritten(std::span<const std::uint8_t> text) {
  CountedString<255> written;
  if (!output.utf8) {
    written.Append(text);
    return written;
  }
  for (const std::uint8_t byte : text) {
    const platform::Utf8Character& character = utf8Characters[byte];
    written.Append(std::span(character.bytes).first(character.length));
  }
  return written;
}

CountedString<255> LineEndAsWritten() {
  return TextAsWritten(output.lineEnd);
}

void FlushOutput() {
  HandOver();
}

void CheckOutput(ReportPlace place) {
  if (output.status != 0) RunError(output.status, place);
}

void EndProgram() {
  EndProgramWith(0);
}

void EndProgramWith(std::uint8_t exitCode) {
  FlushOutput();
  CheckOutput(kFinalWrite);
  platform::TerminateProgram(exitCode);
}
