// A small program on the real services: writes each of its arguments on a line, then copies
// standard input to standard output line by line, each line ended by CR LF, until the input has
// nothing more.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/linux/linux_services.h"
#include "platform/services.h"
#include "runtime/console.h"

namespace {

constexpr std::uint16_t kProbeSegment = 0x00F0;
constexpr ReportPlace kAfterRead{kProbeSegment, 0x0001};
constexpr ReportPlace kAfterLine{kProbeSegment, 0x0002};

void WriteLine(std::span<const std::uint8_t> text) {
  WriteText(text);
  WriteLineEnd();
  CheckOutput(kAfterLine);
}

}  // namespace

int main(int argc, char** argv) {
  platform::LinuxServices services(argc, argv);
  platform::InstallServices(services);
  StartConsole();
  for (std::size_t i = 1; i <= services.ArgumentCount(); ++i) {
    const std::string_view argument = services.Argument(i);
    WriteLine({reinterpret_cast<const std::uint8_t*>(argument.data()), argument.size()});
  }
  CountedString<255> line;
  for (;;) {
    const bool lineEnded = ReadLine(line);
    CheckInput(kAfterRead);
    if (line.Empty() && !lineEnded) break;
    WriteLine(line.Bytes());
  }
  EndProgram();
}
