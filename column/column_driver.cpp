#include "column/column_driver.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/problem_table.h"
#include "runtime/console.h"
#include "startup/filter_messages.h"
#include "startup/quoted_input.h"

namespace {

// The lines of the column as they are read, numbered from 1, and whether any of them was named
// in a message.
class ColumnLines {
 public:
  ColumnLines(platform::Services& services, const ColumnProgram& program)
      : program_(program), messages_(services, program.name, program.outputFlushed) {}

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

  // Names the line last read.
  void Report(std::string_view problem) { messages_.Write("line %s: %s", lineNumber_, problem); }

  bool AnyReported() const { return messages_.AnyWritten(); }

 private:
  const ColumnProgram& program_;
  FilterMessages messages_;
  CountedString<255> line_;
  bool cut_ = false;
  std::uint64_t lineNumber_ = 0;
};

// The problem of a line that was left out.
Problem ProblemOf(LineOutcome outcome) {
  switch (outcome) {
    case LineOutcome::kNumberTooLarge:
      return Problem::kNumberTooLarge;
    case LineOutcome::kAmountTooLarge:
      return Problem::kAmountTooLarge;
    case LineOutcome::kNegativeAmount:
      return Problem::kNegativeAmount;
    case LineOutcome::kWrongCurrency:
      return Problem::kWrongCurrency;
    case LineOutcome::kLineTooLong:
      return Problem::kLineTooLong;
    default:
      return Problem::kNotANumber;
  }
}

// Why a line was left out, as the message says it: the problem, and the line when the problem is
// about its text.
std::string Reason(LineOutcome outcome, const CountedString<255>& line) {
  const ProblemEntry& problem = EntryOf(ProblemOf(outcome));
  if (!problem.quotesInput) return std::string(problem.message);
  return std::string(problem.message) + ": " + QuotedInput(line.Bytes());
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
  if (textFollows) lines.Report(MessageOf(Problem::kTextAfterEnd));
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
