// The least a filter over a column of lines can do: reads standard input through a 64 KB buffer,
// finds each line end, and writes one fixed line of 40 bytes for each line through a 64 KB
// buffer. scripts/benchmark-batch times it beside the programs as the floor of their figures.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kLine[] = "tri tisice ctyri sta padesat pet korun\r\n";
constexpr std::size_t kLineLength = sizeof kLine - 1;
static_assert(kLineLength == 40);

std::array<char, kBufferSize> input;
std::array<char, kBufferSize> output;
std::size_t used = 0;

bool WriteAll(const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool PutLine() {
  if (output.size() - used < kLineLength) {
    if (!WriteAll(output.data(), used)) return false;
    used = 0;
  }
  std::memcpy(output.data() + used, kLine, kLineLength);
  used += kLineLength;
  return true;
}

}  // namespace

int main() {
  bool lineOpen = false;  // bytes of a line that no LF has ended yet
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, input.data(), input.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return 1;
    if (count == 0) break;
    const char* next = input.data();
    const char* const end = input.data() + count;
    while (const void* found = std::memchr(next, '\n', static_cast<std::size_t>(end - next))) {
      if (!PutLine()) return 1;
      next = static_cast<const char*>(found) + 1;
    }
    lineOpen = next != end;
  }
  if (lineOpen && !PutLine()) return 1;
  return WriteAll(output.data(), used) ? 0 : 1;
}
