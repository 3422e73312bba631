/*
 * Checks when written text reaches the system, and what becomes of a write that fails. Output to a
 * file gathers in a buffer of 128 bytes that is handed over when full, on FlushOutput or at the
 * end of the program; a device gets its bytes by the end of each call. A failed write is
 * remembered and the output after it dropped, until CheckOutput or EndProgram reports it and ends
 * the program. The tests write through an installed FakeServices, which records the bytes, the
 * number of writes and the report.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "tests/support/fake_services.h"

namespace {

void Write(std::string_view text) {
  WriteText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

enum class Action { kWrite, kLineEnd, kFlush };

struct Step {
  Action action;
  std::string text;        // written by kWrite
  std::string handedOver;  // what has reached the system after this step
};

struct BufferingCase {
  const char* what;
  bool device;
  std::vector<Step> steps;
};

TEST(ConsoleOutput, HandsTheBufferOverAsTheStreamKindAsks) {
  const std::string a127(127, 'a');
  const std::string b300(300, 'b');
  // After 127 bytes the "x" fills the buffer, which goes out, and "y" stays behind with the line
  // end until the flush. A line end can be split in the same way: its CR is byte 128 and its LF is
  // held. 300 bytes make two whole buffers, 256 bytes, and leave 44 for the flush. A second flush
  // finds nothing held and repeats nothing.
  const BufferingCase cases[] = {
      {"file keeps short texts",
       false,
       {{Action::kWrite, "abc", ""},
        {Action::kLineEnd, "", ""},
        {Action::kFlush, "", "abc\r\n"},
        {Action::kFlush, "", "abc\r\n"}}},
      {"file hands over 128 bytes when full",
       false,
       {{Action::kWrite, a127, ""},
        {Action::kWrite, "xy", a127 + "x"},
        {Action::kLineEnd, "", a127 + "x"},
        {Action::kFlush, "", a127 + "xy\r\n"}}},
      {"file: a line end fills the buffer",
       false,
       {{Action::kWrite, a127, ""}, {Action::kLineEnd, "", a127 + "\r"}}},
      {"file: a long text goes out in whole buffers",
       false,
       {{Action::kWrite, b300, b300.substr(0, 256)}, {Action::kFlush, "", b300}}},
      {"device hands every text over at once",
       true,
       {{Action::kWrite, "abc", "abc"},
        {Action::kLineEnd, "", "abc\r\n"},
        {Action::kWrite, "", "abc\r\n"}}},
      {"device: a long text all at the end of the call", true, {{Action::kWrite, b300, b300}}},
  };
  for (const BufferingCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeServices fake;
    fake.outputIsDevice = c.device;
    InstalledFake installed(fake);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& step = c.steps[i];
      switch (step.action) {
        case Action::kWrite:
          Write(step.text);
          break;
        case Action::kLineEnd:
          WriteLineEnd();
          break;
        case Action::kFlush:
          FlushOutput();
          break;
      }
      // Compared after each step and not just at the end, so bytes that go out too early are
      // noticed as well.
      EXPECT_EQ(fake.standardOutput, step.handedOver);
    }
  }
}

TEST(ConsoleOutput, DeviceGetsOneWritePerText) {
  FakeServices fake;
  fake.outputIsDevice = true;
  InstalledFake installed(fake);
  Write("Slovy: ");
  Write("sto");
  WriteLineEnd();
  FlushOutput();
  // Two texts and one line end, whose CR and LF go out together. The flush adds no fourth write,
  // as a device has nothing held by then.
  EXPECT_EQ(fake.writeCalls, 3U);
  EXPECT_EQ(fake.standardOutput, "Slovy: sto\r\n");
}

struct FailureCase {
  const char* what;
  bool device;
  // The first number is how many bytes the system still takes, the second its error code. With
  // code 0 a short write counts as error 101: {2, 0} lets "ab" of "abc" through.
  WriteFailure failure;
  std::string firstText;  // the text whose handing over fails
  std::uint8_t errorNumber;
  std::string handedOver;
  std::string report;
};

TEST(ConsoleOutput, RemembersAFailureUntilTheCheck) {
  // Exactly one buffer, so that on a file the write happens, and fails, inside Write. A shorter
  // text would just be held.
  const std::string full(128, 'f');
  const FailureCase cases[] = {
      {"short write on a device",
       true,
       {2, 0},
       "abc",
       101,
       "ab",
       "Runtime error 101 at 0004:0003.\r\n"},
      {"error on a device", true, {0, 6}, "abc", 6, "", "Runtime error 006 at 0004:0003.\r\n"},
      {"short write of a full buffer",
       false,
       {100, 0},
       full,
       101,
       full.substr(0, 100),
       "Runtime error 101 at 0004:0003.\r\n"},
      {"error of a full buffer",
       false,
       {0, 29},
       full,
       29,
       "",
       "Runtime error 029 at 0004:0003.\r\n"},
      {"nothing taken, no error",
       true,
       {0, 0},
       "x",
       101,
       "",
       "Runtime error 101 at 0004:0003.\r\n"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeServices fake;
    fake.outputIsDevice = c.device;
    fake.writeFailure = c.failure;
    InstalledFake installed(fake);
    Write(c.firstText);
    const std::size_t callsAtFailure = fake.writeCalls;
    EXPECT_EQ(callsAtFailure, 1U);
    // 200 bytes are more than the buffer holds, so they would cause another write if output were
    // still accepted after the failure.
    Write(std::string(200, 'z'));
    WriteLineEnd();
    FlushOutput();
    EXPECT_EQ(fake.writeCalls, callsAtFailure);
    EXPECT_EQ(fake.standardOutput, c.handedOver);
    // Nothing is reported before the check, which supplies the place shown in the report.
    EXPECT_EQ(fake.console, "");
    EXPECT_EQ(TerminationOf([] { CheckOutput({0x0004, 0x0003}); }), c.errorNumber);
    EXPECT_EQ(fake.console, c.report);
  }
}

TEST(ConsoleOutput, CheckPassesWhileNothingFailed) {
  FakeServices fake;
  InstalledFake installed(fake);
  Write("abc");
  // The text is still held and no write has been tried, so there is no failure to report.
  EXPECT_EQ(TerminationOf([] { CheckOutput({0x0003, 1}); }), std::nullopt);
  EXPECT_EQ(fake.console, "");
}

TEST(ConsoleOutput, EndProgramWritesWhatIsHeldAndEndsWithZero) {
  FakeServices fake;
  InstalledFake installed(fake);
  Write("Slovy: nula");
  WriteLineEnd();
  // No flush comes first: EndProgram itself has to hand over the 13 bytes held, or they would be
  // lost.
  EXPECT_EQ(TerminationOf(EndProgram), 0);
  EXPECT_EQ(fake.standardOutput, "Slovy: nula\r\n");
  EXPECT_EQ(fake.console, "");
}

struct FinalWriteCase {
  const char* what;
  WriteFailure failure;
  std::string report;
  std::uint8_t exitCode;
};

TEST(ConsoleOutput, EndProgramReportsAFailingFinalWrite) {
  // The text fits in the buffer, so the first write is the one EndProgram makes. It takes no place
  // from its caller and reports 0001:0001. With {4, 0} four of the 13 bytes are taken, which gives
  // 101.
  const FinalWriteCase cases[] = {
      {"disk full", {4, 0}, "Runtime error 101 at 0001:0001.\r\n", 101},
      {"standard output closed", {0, 6}, "Runtime error 006 at 0001:0001.\r\n", 6},
  };
  for (const FinalWriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeServices fake;
    fake.writeFailure = c.failure;
    InstalledFake installed(fake);
    Write("Slovy: nula");
    WriteLineEnd();
    EXPECT_EQ(TerminationOf(EndProgram), c.exitCode);
    EXPECT_EQ(fake.console, c.report);
  }
}

TEST(ConsoleOutput, EndProgramReportsAFailureNobodyChecked) {
  FakeServices fake;
  fake.outputIsDevice = true;
  fake.writeFailure = WriteFailure{0, 5};
  InstalledFake installed(fake);
  Write("abc");
  // On a device the write has already failed inside Write. Without a CheckOutput in between,
  // EndProgram must end with the remembered code 5 and not with 0.
  EXPECT_EQ(TerminationOf(EndProgram), 5);
  EXPECT_EQ(fake.console, "Runtime error 005 at 0001:0001.\r\n");
}

// The first run leaves an error 6 that was not checked, the second four bytes not yet written. If
// they survived, the check would end the program or the output would be "heldnew".
TEST(ConsoleOutput, StartConsoleForgetsEverythingOfTheRunBefore) {
  FakeServices failing;
  failing.outputIsDevice = true;
  failing.writeFailure = WriteFailure{0, 6};
  {
    InstalledFake installed(failing);
    Write("abc");
  }
  FakeServices holding;
  {
    InstalledFake installed(holding);
    Write("held");
  }
  FakeServices fresh;
  InstalledFake installed(fresh);
  EXPECT_EQ(TerminationOf([] { CheckOutput({0x0003, 1}); }), std::nullopt);
  Write("new");
  FlushOutput();
  EXPECT_EQ(fresh.standardOutput, "new");
  EXPECT_EQ(fresh.writeCalls, 1U);
  // Held bytes are dropped when a new run starts; they do not reach the stream of their own run
  // either.
  EXPECT_EQ(holding.writeCalls, 0U);
}

}  // namespace
