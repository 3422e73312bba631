#include "runtime/run_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services.h"
#include "runtime/console.h"

namespace {

void WriteToConsole(std::string_view text) {
  for (char c : text) platform::CurrentServices().DirectConsoleOutput(static_cast<std::uint8_t>(c));
}

// The number in decimal with at least `width` digits, leading zeros in front.
void WriteDecimal(unsigned number, std::size_t width) {
  std::array<char, 8> digits{};
  std::size_t count = 0;
  do {
    digits[digits.size() - ++count] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0 || count < width);
  WriteToConsole({digits.end() - static_cast<std::ptrdiff_t>(count), digits.end()});
}

// Four upper-case hexadecimal digits.
void WriteHexWord(std::uint16_t word) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) {
    WriteToConsole(kHexDigits.substr((word >> shift) & 0xF, 1));
  }
}

}  // namespace

void RunError(std::uint16_t errorNumber, ReportPlace place) {
  // What standard output still holds goes out first; should that fail too, the report below is
  // all that can be done about it.
  FlushOutput();
  WriteToConsole("Runtime error ");
  WriteDecimal(errorNumber, 3);
  WriteToConsole(" at ");
  WriteHexWord(place.segment);
  WriteToConsole(":");
  WriteHexWord(place.offset);
  WriteToConsole(".\r\n");
  platform::TerminateProgram(static_cast<std::uint8_t>(errorNumber & 0xFF));
}
