#include "column/column_driver.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/console.h"
#include "startup/quoted_input.h"
#include "startup/usage_error.h"

namespace {

// The lines of the column as they are read, numbered from 1, and whether any of them was named
// in a message.
class ColumnLines {
 public:
  ColumnLines(platform::Services& services, const ColumnProgram& program)
      : services_(services),
        program_(program),
        streamsMeet_(services.SameFile(platform::kStandardOutput, platform::kStandardError)) {}

  // Reads the next line and tests the input, after the line and at the end alike; false when
  // the input has ended.
  bool Next() {
    const bool read = ReadColumnLine(line_, cut_);
    CheckInput(program_.lineRead);
    if (read) ++lineNumber_;
    return read;
  }

  const CountedString<255>& Line() const { return line_; }
  ColumnLine Current() const { return {line_, lineNumber_, cut_}; }

  // Names the line last read. Where both streams meet in one file the output so far goes out
  // first and is tested, so that the message follows it, and no message follows output that never
  // went out there. Elsewhere the output stays in its buffer: a write for every message would
  // cost more than the line.
  void Report(std::string_view problem) {
    if (streamsMeet_) {
      FlushOutput();
      CheckOutput(program_.outputFlushed);
    }
    WriteProgramMessage(services_, program_.name,
                        "line " + std::to_string(lineNumber_) + ": " + std::string(problem));
    anyReported_ = true;
  }

  bool AnyReported() const { return anyReported_; }

 private:
  platform::Services& services_;
  const ColumnProgram& program_;
  const bool streamsMeet_;  // standard output and standard error are one file
  CountedString<255> line_;
  bool cut_ = false;
  std::uint64_t lineNumber_ = 0;
  bool anyReported_ = false;
};

// Why a line was left out, as the message says it.
std::string Reason(LineOutcome outcome, const CountedString<255>& line) {
  switch (outcome) {
    case LineOutcome::kNotANumber:
      return "not a number: " + QuotedInput(line.Bytes());
    case LineOutcome::kAmountTooLarge:
      return "amount too large: " + QuotedInput(line.Bytes());
    case LineOutcome::kNegativeAmount:
      return "negative amount: " + QuotedInput(line.Bytes());
    case LineOutcome::kLineTooLong:
      return "line too long";
    case LineOutcome::kHandled:
      break;
  }
  return {};
}

// A line that starts with Ctrl-Z ends the column, as that byte ends a DOS text file.
bool EndsColumn(const CountedString<255>& line) {
  return !line.Empty() && line[0] == kEndOfFileByte;
}

// After the line that ended the column only line ends may come. The first line that holds more,
// that line itself when more follows its Ctrl-Z, is named; the input is read no further.
void CheckNothingFollowsTheEnd(ColumnLines& lines) {
  bool textFollows = lines.Line().Length() > 1;
  while (!textFollows && lines.Next()) textFollows = !lines.Line().Empty();
  if (textFollows) lines.Report("text after the end-of-file byte");
}

}  // namespace

void RunColumn(platform::Services& services, const ColumnProgram& program) {
  UseLargeBuffers();
  ColumnLines lines(services, program);
  bool endedByCtrlZ = false;
  std::uint64_t linesLeftOut = 0;
  while (lines.Next()) {
    if (EndsColumn(lines.Line())) {
      endedByCtrlZ = true;
      break;
    }
    const LineOutcome outcome = program.step(lines.Current());
    if (outcome != LineOutcome::kHandled) {
      lines.Report(Reason(outcome, lines.Line()));
      ++linesLeftOut;
    }
  }
  if (program.end) program.end(linesLeftOut);
  if (endedByCtrlZ) CheckNothingFollowsTheEnd(lines);
  EndProgramWith(lines.AnyReported() ? kInputMistakeStatus : 0);
}
