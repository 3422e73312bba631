#include "startup/usage_error.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

// Nothing is left to tell the user when standard error fails too, so a failure is not looked at.
void WriteToStandardError(platform::Services& services, std::string_view text) {
  services.Write(platform::kStandardError,
                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

void WriteProgramMessage(platform::Services& services, std::string_view program,
                         std::string_view message) {
  std::string line(program);
  line.append(": ").append(message).append("\n");
  WriteToStandardError(services, line);
}

void EndWithUsageError(platform::Services& services, std::string_view program,
                       std::string_view problem) {
  WriteProgramMessage(services, program, problem);
  std::string hint("Try '");
  hint.append(program).append(" --help' for more information.\n");
  WriteToStandardError(services, hint);
  services.Terminate(kUsageErrorStatus);
  std::abort();  // services whose Terminate came back have broken their contract
}

void EndWithUnknownOption(platform::Services& services, std::string_view program,
                          std::string_view option) {
  std::string problem("unknown option '");
  problem.append(option).append("'");
  EndWithUsageError(services, program, problem);
}
