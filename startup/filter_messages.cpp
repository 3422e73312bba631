#include "startup/filter_messages.h"

#include "runtime/console.h"
#include "startup/usage_error.h"

FilterMessages::FilterMessages(platform::Services& services, std::string_view program,
                               ReportPlace outputFlushed)
    : services_(services),
      program_(program),
      outputFlushed_(outputFlushed),
      streamsMeet_(services.SameFile(platform::kStandardOutput, platform::kStandardError)) {}

void FilterMessages::Write(std::string_view message) {
  if (streamsMeet_) {
    FlushOutput();
    CheckOutput(outputFlushed_);
  }
  WriteProgramMessage(services_, program_, message);
  anyWritten_ = true;
}
