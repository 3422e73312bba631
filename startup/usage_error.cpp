#include "startup/usage_error.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "messages/texts.h"
#include "startup/quoted_input.h"

namespace {

// Nothing is left to tell the user when standard error fails too, so a failure is not looked at.
void WriteToStandardError(platform::Services& services, std::string_view text) {
  services.Write(platform::kStandardError,
                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

std::string QuotedOption(std::string_view option) {
  return QuotedInput(
      std::span(reinterpret_cast<const std::uint8_t*>(option.data()), option.size()));
}

void WriteProgramMessage(platform::Services& services, std::string_view program,
                         std::string_view message) {
  std::string line(program);
  line.append(": ").append(message).append("\n");
  WriteToStandardError(services, line);
}

void EndWithUsageError(platform::Services& services, std::string_view program,
                       std::string_view problem, std::initializer_list<std::string_view> fills) {
  WriteProgramMessage(services, program, Filled(ErrorTextOf(services, problem), fills));
  WriteToStandardError(
      services,
      Filled(ErrorTextOf(services, "Try '%s --help' for more information."), {program}) + "\n");
  services.Terminate(kUsageErrorStatus);
  std::abort();  // services whose Terminate came back have broken their contract
}

void EndWithUnknownOption(platform::Services& services, std::string_view program,
                          std::string_view option) {
  EndWithUsageError(services, program, "unknown option %s", {QuotedOption(option)});
}
