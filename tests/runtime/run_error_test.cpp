/*
 * Checks that RunError writes a report to the console, hands over the output still held and ends
 * the program with the error number as its status. Each test installs a FakeServices first, then
 * calls RunError inside TerminationOf, which returns the status, and finally compares the two
 * streams that the fake recorded.
 */
#include "runtime/run_error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/console.h"
#include "tests/support/fake_services.h"

namespace {

void Write(std::string_view text) {
  WriteText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

struct ReportCase {
  std::uint16_t number;
  ReportPlace place;
  std::string report;
  std::uint8_t exitCode;
};

TEST(RunError, WritesTheReportToTheConsoleAndEndsWithTheNumber) {
  // The number has at least three decimal digits and the place two groups of four upper-case hex
  // digits. The exit code keeps just the low byte: 262 is reported in full but ends the program
  // with 262 - 256 = 6.
  const ReportCase cases[] = {
      {101, {0x0004, 0x0003}, "Runtime error 101 at 0004:0003.\r\n", 101},
      {6, {0x0001, 0x0001}, "Runtime error 006 at 0001:0001.\r\n", 6},
      {30, {0x0002, 0x0010}, "Runtime error 030 at 0002:0010.\r\n", 30},
      {5, {0xABCD, 0x00EF}, "Runtime error 005 at ABCD:00EF.\r\n", 5},
      {255, {0xFFFF, 0x0000}, "Runtime error 255 at FFFF:0000.\r\n", 255},
      {262, {0x0003, 0x0A0B}, "Runtime error 262 at 0003:0A0B.\r\n", 6},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.number);
    FakeServices fake;
    InstalledFake installed(fake);
    EXPECT_EQ(TerminationOf([&] { RunError(c.number, c.place); }), c.exitCode);
    EXPECT_EQ(fake.console, c.report);
    EXPECT_EQ(fake.standardOutput, "");
  }
}

TEST(RunError, WritesWhatStandardOutputHoldsFirst) {
  FakeServices fake;
  InstalledFake installed(fake);
  // Seven bytes do not fill the buffer, so they are still held when RunError starts and would be
  // lost if it did not write them.
  Write("Slovy: ");
  EXPECT_EQ(TerminationOf([] { RunError(30, {0x0002, 0x0001}); }), 30);
  EXPECT_EQ(fake.standardOutput, "Slovy: ");
  EXPECT_EQ(fake.console, "Runtime error 030 at 0002:0001.\r\n");
}

TEST(RunError, ReportsItsOwnNumberWhenTheHeldOutputFailsToo) {
  FakeServices fake;
  // Three of the seven held bytes are taken. That short write would be error 101 by itself, but it
  // must neither replace the 30 nor add a second report.
  fake.writeFailure = WriteFailure{3, 0};
  InstalledFake installed(fake);
  Write("Slovy: ");
  EXPECT_EQ(TerminationOf([] { RunError(30, {0x0002, 0x0001}); }), 30);
  EXPECT_EQ(fake.standardOutput, "Slo");
  EXPECT_EQ(fake.console, "Runtime error 030 at 0002:0001.\r\n");
}

}  // namespace
