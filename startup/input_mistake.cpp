#include "startup/input_mistake.h"

#include <string>

#include "messages/texts.h"
#include "runtime/console.h"
#include "startup/quoted_input.h"
#include "startup/usage_error.h"

void EndWithInputMistake(platform::Services& services, std::string_view program,
                         std::string_view problem, std::span<const std::uint8_t> text) {
  FlushOutput();
  WriteProgramMessage(services, program, ErrorTextOf(services, problem) + ": " + QuotedInput(text));
  EndProgramWith(kInputMistakeStatus);
}
