#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services.h"
#include "runtime/report_place.h"

// The messages of a filter about the lines or rows it reads, "PROGRAM: MESSAGE" on standard
// error beside its output. Where standard output and standard error are one file the output so
// far goes out first and is tested at `outputFlushed`, so that each message follows the output of
// what came before it, and none follows output that never went out there. Elsewhere the output
// stays in its buffer: a write for every message would cost more than the line.
class FilterMessages {
 public:
  FilterMessages(platform::Services& services, std::string_view program, ReportPlace outputFlushed);

  // Writes the message `place` ("line %s: %s") names a line or row with, filled with its
  // number and `reason`, in the chosen language (ErrorReasonOf).
  void Write(std::string_view place, std::uint64_t number, std::string_view reason);
  bool AnyWritten() const { return anyWritten_; }

 private:
  platform::Services& services_;
  std::string_view program_;
  ReportPlace outputFlushed_;
  const bool streamsMeet_;  // standard output and standard error are one file
  bool anyWritten_ = false;
};
