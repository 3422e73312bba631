#include <cstdint>
#include <span>
#include <string_view>

#include "console_alphabet/console_alphabet.h"
#include "number_entry/number_entry.h"
#include "runtime/console.h"
#include "runtime/report_place.h"

CountedString<255> InputLine;

namespace {

// This module's segment in the run-time error report.
constexpr std::uint16_t kNumberEntrySegment = 0x0002;

constexpr ReportPlace kPromptWritten{kNumberEntrySegment, 0x0001};
constexpr ReportPlace kLineRead{kNumberEntrySegment, 0x0002};

// Every operand followed by one blank, each append cut to what still fits; then the blank after
// the last operand is dropped. When the line was full before that blank fitted, nothing is
// dropped: the line holds the first 255 bytes of the joined operands.
void JoinOperands(std::span<const std::string_view> operands) {
  const CountedString<1> joiningBlank(" ");
  bool endsInJoiningBlank = false;
  for (const std::string_view operand : operands) {
    InputLine.Append(operand);
    endsInJoiningBlank = InputLine.Length() < InputLine.kMaximum;
    InputLine.Append(joiningBlank);
  }
  if (endsInJoiningBlank) InputLine.Truncate(InputLine.Length() - 1);
}

// Prompts until a line is not empty. An empty line that a line end closed brings the prompt
// again; one that the end of the input or a Ctrl-Z closed stops the loop with the empty line,
// since every further line would be empty too.
void PromptForLine(const CountedString<255>& prompt) {
  bool lineEnded = false;
  do {
    WriteText(OutputText(prompt));
    FlushOutput();
    CheckOutput(kPromptWritten);
    lineEnded = ReadLine(InputLine);
    CheckInput(kLineRead);
  } while (InputLine.Empty() && lineEnded);
}

}  // namespace

void GetInputLine(const CountedString<255>& prompt, std::span<const std::string_view> operands) {
  InputLine.Clear();
  if (operands.empty()) {
    PromptForLine(prompt);
  } else {
    JoinOperands(operands);
  }
}
