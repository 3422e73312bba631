#include "startup/filter_messages.h"

#include <string>

#include "messages/texts.h"
#include "runtime/console.h"
#include "startup/usage_error.h"

FilterMessages::FilterMessages(platform::Services& services, std::string_view program,
                               ReportPlace outputFlushed)
    : services_(services),
      program_(program),
      outputFlushed_(outputFlushed),
      streamsMeet_(services.SameFile(platform::kStandardOutput, platform::kStandardError)) {}

void FilterMessages::Write(std::string_view place, std::uint64_t number, std::string_view reason) {
  if (streamsMeet_) {
    FlushOutput();
    CheckOutput(outputFlushed_);
  }
  WriteProgramMessage(services_, program_,
                      Filled(ErrorTextOf(services_, place),
                             {std::to_string(number), ErrorReasonOf(services_, reason)}));
  anyWritten_ = true;
}
