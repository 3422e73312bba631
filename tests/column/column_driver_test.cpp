#include "column/column_driver.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/counted_string.h"
#include "platform/error_numbers.h"
#include "platform/services.h"
#include "runtime/console.h"
#include "runtime/report_place.h"
#include "tests/support/fake_services.h"

// The column driver with a scripted program: the step writes each line back as it got it and
// gives the outcome its script names for that line; the end step writes "end" and the number of
// lines left out.
namespace {

constexpr ReportPlace kLineRead{0x000A, 0x000B};
constexpr ReportPlace kOutputFlushed{0x000C, 0x000D};

void Write(std::string_view text) {
  WriteText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

using enum LineOutcome;

struct ColumnRun {
  const char* label{};
  std::string input{};
  std::vector<LineOutcome> outcomes{};  // what the step gives for each line in turn
  std::optional<WriteFailure> writeFailure{};
  platform::ErrorCode inputError = 0;
  bool streamsMeet = false;  // standard output and standard error are one file
  std::string standardOutput{};
  std::string standardError{};
  std::string console{};
  int exitCode = 0;
};

// Runs the driver against `services` (an installed fake, or services in front of it) and gives
// the exit code it ended with.
int RunScriptedColumn(platform::Services& services, const std::vector<LineOutcome>& outcomes) {
  std::size_t lines = 0;
  const ColumnProgram program{.name = "tester",
                              .lineRead = kLineRead,
                              .outputFlushed = kOutputFlushed,
                              .step =
                                  [&](const ColumnLine& line) {
                                    WriteText(line.text);
                                    WriteLineEnd();
                                    if (lines == outcomes.size()) {
                                      ADD_FAILURE() << "the step got more lines than its script";
                                      return kHandled;
                                    }
                                    return outcomes[lines++];
                                  },
                              .end =
                                  [](std::uint64_t linesLeftOut) {
                                    Write("end " + std::to_string(linesLeftOut));
                                    WriteLineEnd();
                                  }};
  const std::optional<std::uint8_t> exitCode = TerminationOf([&] { RunColumn(services, program); });
  EXPECT_EQ(lines, outcomes.size()) << "lines the step got";
  return exitCode ? *exitCode : -1;
}

void Check(const ColumnRun& run) {
  SCOPED_TRACE(run.label);
  FakeServices fake;
  fake.input = run.input;
  fake.writeFailure = run.writeFailure;
  fake.inputError = run.inputError;
  fake.sameFile = run.streamsMeet;
  const InstalledFake installed(fake);
  EXPECT_EQ(RunScriptedColumn(fake, run.outcomes), run.exitCode);
  EXPECT_EQ(fake.standardOutput, run.standardOutput);
  EXPECT_EQ(fake.standardError, run.standardError);
  EXPECT_EQ(fake.console, run.console);
}

TEST(ColumnDriver, HandsEveryLineToTheStepAndNamesTheLinesThatAreNotNumbers) {
  const ColumnRun runs[] = {
      {.label = "every line a number",
       .input = "12\n7\n",
       .outcomes = {kHandled, kHandled},
       .standardOutput = "12\r\n7\r\nend 0\r\n"},
      {.label = "a bad line in the middle: named, and the lines after it still handled",
       .input = "1\nx\n3\n",
       .outcomes = {kHandled, kNotANumber, kHandled},
       .standardOutput = "1\r\nx\r\n3\r\nend 1\r\n",
       .standardError = "tester: line 2: not a number: 'x'\n",
       .exitCode = 1},
      {.label = "bad first and last lines, the empty lines between them counted",
       .input = "x\n\n\ny",
       .outcomes = {kNotANumber, kHandled, kHandled, kNotANumber},
       .standardOutput = "x\r\n\r\n\r\ny\r\nend 2\r\n",
       .standardError = "tester: line 1: not a number: 'x'\ntester: line 4: not a number: 'y'\n",
       .exitCode = 1},
      {.label = "empty input: no line, only the end step", .standardOutput = "end 0\r\n"},
  };
  for (const ColumnRun& run : runs) Check(run);
}

// Each reason a step gives is named with its line, the line quoted where the reason is about
// its text; a line of more than 255 bytes reaches the step as cut.
TEST(ColumnDriver, NamesEachReasonALineIsLeftOut) {
  std::vector<bool> cut;
  FakeServices fake;
  fake.input = "-5\n1e20\n" + std::string(300, '9') + "\n\x87\n";
  const InstalledFake installed(fake);
  const LineOutcome outcomes[] = {LineOutcome::kNegativeAmount, LineOutcome::kAmountTooLarge,
                                  LineOutcome::kLineTooLong, LineOutcome::kNotANumber};
  std::size_t lines = 0;
  const ColumnProgram program{.name = "tester",
                              .lineRead = kLineRead,
                              .outputFlushed = kOutputFlushed,
                              .step = [&](const ColumnLine& line) {
                                cut.push_back(line.tooLong);
                                EXPECT_EQ(line.number, lines + 1);
                                return outcomes[lines++];
                              }};
  EXPECT_EQ(TerminationOf([&] { RunColumn(fake, program); }), 1);
  EXPECT_EQ(cut, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(fake.standardError,
            "tester: line 1: negative amount: '-5'\n"
            "tester: line 2: amount too large: '1e20'\n"
            "tester: line 3: line too long\n"
            "tester: line 4: not a number: '\\x87'\n");
}

// A line that starts with Ctrl-Z ends the column, and the end step follows at once; the input is
// then read on, and the first line that holds more than its line end is named.
TEST(ColumnDriver, ALineThatStartsWithCtrlZEndsTheColumn) {
  const ColumnRun runs[] = {
      {.label = "after the last line",
       .input = "5\r\n\x1A",
       .outcomes = {kHandled},
       .standardOutput = "5\r\nend 0\r\n"},
      {.label = "as the first byte, with only line ends after it",
       .input = "\x1A\r\n\n\r\n",
       .standardOutput = "end 0\r\n"},
      {.label = "within a line it is a byte of that line",
       .input = "7\x1A\n8\n",
       .outcomes = {kHandled, kHandled},
       .standardOutput = "7\x1A\r\n8\r\nend 0\r\n"},
      {.label = "more on its own line",
       .input = "5\n\x1A"
                "7\n8\n",
       .outcomes = {kHandled},
       .standardOutput = "5\r\nend 0\r\n",
       .standardError = "tester: line 2: text after the end-of-file byte\n",
       .exitCode = 1},
      {.label = "the first later line that is not empty, after a bad line; no read after it",
       .input = "x\n\x1A\r\n\n8\n9\n",
       .outcomes = {kNotANumber},
       .inputError = platform::kReadFault,
       .standardOutput = "x\r\nend 1\r\n",
       .standardError = "tester: line 1: not a number: 'x'\n"
                        "tester: line 4: text after the end-of-file byte\n",
       .exitCode = 1},
      {.label = "a CR that no LF follows is a byte of its line",
       .input = "\x1A\n\r",
       .standardOutput = "end 0\r\n",
       .standardError = "tester: line 2: text after the end-of-file byte\n",
       .exitCode = 1},
  };
  for (const ColumnRun& run : runs) Check(run);
}

// The driver tests the console where the program told it to. Where both streams meet, a failed
// flush before a message ends the run there, so that no message follows output that never went
// out; elsewhere the output stays in its buffer, the message goes out, and the failure is found
// where the output is handed over later.
TEST(ColumnDriver, TestsTheConsoleAtTheProgramsPlaces) {
  const ColumnRun runs[] = {
      {.label = "a failed read after a line: found where a line is read, before the end step",
       .input = "5\n",
       .outcomes = {kHandled},
       .inputError = platform::kReadFault,
       .standardOutput = "5\r\n",
       .console = "Runtime error 030 at 000A:000B.\r\n",
       .exitCode = 30},
      {.label = "a full file at the flush before the message: found there, with no message",
       .input = "1\nx\n3\n",
       .outcomes = {kHandled, kNotANumber},
       .writeFailure = WriteFailure{2, 0},
       .streamsMeet = true,
       .standardOutput = "1\r",
       .console = "Runtime error 101 at 000C:000D.\r\n",
       .exitCode = 101},
      {.label = "a failed read after a Ctrl-Z: found where a line is read, after the end step",
       .input = "5\n\x1A\n",
       .outcomes = {kHandled},
       .inputError = platform::kReadFault,
       .standardOutput = "5\r\nend 0\r\n",
       .console = "Runtime error 030 at 000A:000B.\r\n",
       .exitCode = 30},
      {.label = "a full file at the flush before the message on text after a Ctrl-Z",
       .input = "1\n\x1Ax",
       .outcomes = {kHandled},
       .writeFailure = WriteFailure{2, 0},
       .streamsMeet = true,
       .standardOutput = "1\r",
       .console = "Runtime error 101 at 000C:000D.\r\n",
       .exitCode = 101},
      {.label = "a full file, the streams apart: the message, then the failure found at the end",
       .input = "1\nx\n3\n",
       .outcomes = {kHandled, kNotANumber, kHandled},
       .writeFailure = WriteFailure{2, 0},
       .standardOutput = "1\r",
       .standardError = "tester: line 2: not a number: 'x'\n",
       .console = "Runtime error 101 at 0001:0001.\r\n",
       .exitCode = 101},
      {.label = "a full file, the streams apart, and text after a Ctrl-Z",
       .input = "1\n\x1Ax",
       .outcomes = {kHandled},
       .writeFailure = WriteFailure{2, 0},
       .standardOutput = "1\r",
       .standardError = "tester: line 2: text after the end-of-file byte\n",
       .console = "Runtime error 101 at 0001:0001.\r\n",
       .exitCode = 101},
  };
  for (const ColumnRun& run : runs) Check(run);
}

// Services in front of a fake that also keep both streams as they meet, on a terminal or in one
// file, in the order the bytes went out.
class MeetingStreams final : public platform::Services {
 public:
  explicit MeetingStreams(FakeServices& fake) : fake_(fake) {}

  std::string bothStreams;

  std::size_t ArgumentCount() const override { return fake_.ArgumentCount(); }
  std::string_view Argument(std::size_t index) const override { return fake_.Argument(index); }
  std::uint16_t ActiveCodePage() const override { return fake_.ActiveCodePage(); }
  std::optional<std::string_view> FindEnvironmentEntry(
      const std::function<bool(std::string_view)>& matches) const override {
    return fake_.FindEnvironmentEntry(matches);
  }
  bool IsCharacterDevice(int handle) const override { return fake_.IsCharacterDevice(handle); }
  bool IsTerminal(int handle) const override { return fake_.IsTerminal(handle); }
  bool UserInterfaceIsCzech() const override { return fake_.UserInterfaceIsCzech(); }
  bool SameFile(int, int) const override { return true; }
  platform::Transfer Read(int handle, std::span<std::uint8_t> buffer) override {
    return fake_.Read(handle, buffer);
  }
  platform::Transfer Write(int handle, std::span<const std::uint8_t> bytes) override {
    const platform::Transfer transfer = fake_.Write(handle, bytes);
    bothStreams.append(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(transfer.count));
    return transfer;
  }
  platform::ClockTime TimeOfDay() const override { return fake_.TimeOfDay(); }
  bool HasUtf8Terminal() const override { return fake_.HasUtf8Terminal(); }
  void ShowOnUtf8Terminals(const platform::TerminalCharacters& characters) override {
    fake_.ShowOnUtf8Terminals(characters);
  }
  void DirectConsoleOutput(std::uint8_t byte) override { fake_.DirectConsoleOutput(byte); }
  [[noreturn]] void Terminate(std::uint8_t exitCode) override { fake_.Terminate(exitCode); }

 private:
  FakeServices& fake_;
};

// With the whole input at hand the large buffer would hold every line to the end; the output of
// the lines before a message goes out ahead of it, that of the lines after it behind it. Text
// after a Ctrl-Z is found after the end step, so its message comes last.
TEST(ColumnDriver, WritesTheOutputSoFarBeforeTheMessage) {
  struct MeetingRun {
    std::string input;
    std::vector<LineOutcome> outcomes;
    std::string bothStreams;
  };
  const MeetingRun runs[] = {
      {"1\nx\n3\ny\n",
       {kHandled, kNotANumber, kHandled, kNotANumber},
       "1\r\nx\r\ntester: line 2: not a number: 'x'\n"
       "3\r\ny\r\ntester: line 4: not a number: 'y'\n"
       "end 2\r\n"},
      {"x\n\x1A\n3\n",
       {kNotANumber},
       "x\r\ntester: line 1: not a number: 'x'\n"
       "end 1\r\ntester: line 3: text after the end-of-file byte\n"},
  };
  for (const MeetingRun& run : runs) {
    SCOPED_TRACE(run.input);
    FakeServices fake;
    fake.input = run.input;
    MeetingStreams streams(fake);
    const InstalledFake installed(fake);
    platform::InstallServices(streams);
    StartConsole();
    EXPECT_EQ(RunScriptedColumn(streams, run.outcomes), 1);
    EXPECT_EQ(streams.bothStreams, run.bothStreams);
  }
}

}  // namespace
