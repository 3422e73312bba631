/*
 * Feeds byte strings to the console's line reader through a fake of the system services and checks
 * which lines come back, whether a line end closed them and when a failed read is reported. A test
 * fills in a FakeServices, installs it with InstalledFake and then reads through ReadOneLine. The
 * reader carries bytes, an end of input or an error over from one call to the next, so the order
 * of the reads within a test matters. A failure shows at first as a short or empty line;
 * CheckInput then ends the program, and TerminationOf turns that end into a value, std::nullopt if
 * there was none.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/console.h"
#include "tests/support/fake_services.h"
#include "tests/support/text_of.h"

namespace {

// Returns at most 255 bytes, the capacity of the CountedString. ReadLine's result goes to
// lineEnded: false means that no line end closed the line, which can still hold bytes.
std::string ReadOneLine(bool* lineEnded = nullptr) {
  CountedString<255> line;
  const bool ended = ReadLine(line);
  if (lineEnded) *lineEnded = ended;
  return TextOf(line);
}

struct LinesCase {
  std::string input;
  std::vector<std::string> lines;  // the lines read in turn; every read after them gives ""
};

// Each case is read with the whole input at hand and again with one byte per read, as a
// terminal or a slow pipe gives it.
TEST(ConsoleInput, ReadsLinesAndSkipsTheirEnds) {
  const std::string a127(127, 'a');
  const std::string a128(128, 'a');
  const std::string n300(300, '9');
  // An LF followed by a CR is two line ends, so "1\n\r2" has an empty line in the middle, while in
  // "1\r\r\n2" the second CR and the LF together close one. Of the 300 digits the first 255 are
  // kept and the rest is dropped up to the line end, so the next line is "z". The literals with
  // \x1A are split because a digit right after it would be taken into the hex escape.
  const LinesCase cases[] = {
      {"", {}},
      {"12\n", {"12"}},
      {"12\r\n", {"12"}},
      {"12\r", {"12"}},
      {"12\n34\r\n56\r78", {"12", "34", "56", "78"}},
      {"\r\n\n7\n", {"", "", "7"}},
      {"1\n\r2", {"1", "", "2"}},
      {"1\r\r\n2", {"1", "", "2"}},
      {"1\n\n2", {"1", "", "2"}},
      {"34", {"34"}},
      {" \t12 \n", {" \t12 "}},
      {"5\x1A"
       "6\n",
       {"5"}},
      {"\x1A\n7\n", {}},
      {"1\r\x1A"
       "2",
       {"1"}},
      {a127 + "\r\n" + "b\n", {a127, "b"}},
      {a128 + "\n" + "b", {a128, "b"}},
      {n300 + "\r\nz\n", {n300.substr(0, 255), "z"}},
      {std::string(255, 'x') + "\n", {std::string(255, 'x')}},
  };
  // With one byte per read the CR and the LF of a pair come in separate reads, so the reader has
  // to remember the CR to drop the LF later.
  for (std::size_t readLimit : {std::numeric_limits<std::size_t>::max(), std::size_t{1}}) {
    for (const LinesCase& c : cases) {
      SCOPED_TRACE(readLimit);
      SCOPED_TRACE(c.input);
      FakeServices fake;
      fake.input = c.input;
      fake.readLimit = readLimit;
      InstalledFake installed(fake);
      for (const std::string& expected : c.lines) EXPECT_EQ(ReadOneLine(), expected);
      // Starts as true, so the false expected below has to come from ReadLine. The second read
      // shows that the end of the input stays the end.
      bool lineEnded = true;
      EXPECT_EQ(ReadOneLine(&lineEnded), "");
      EXPECT_FALSE(lineEnded);
      EXPECT_EQ(ReadOneLine(&lineEnded), "");
      EXPECT_FALSE(lineEnded);
      // Running out of input is no error: the check returns instead of ending the program.
      EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 1}); }), std::nullopt);
    }
  }
}

TEST(ConsoleInput, KeepsNulAndHighBytesInTheLine) {
  FakeServices fake;
  // The length is given because the text holds a NUL; built from the bare literal, the string
  // would stop after two bytes.
  fake.input = std::string("\x87\xFF\0x\n", 5);
  InstalledFake installed(fake);
  EXPECT_EQ(ReadOneLine(), std::string("\x87\xFF\0x", 4));
}

TEST(ConsoleInput, ReadsNothingMoreOnceACtrlZStandsNext) {
  FakeServices fake;
  // The bytes after the Ctrl-Z give a reader that went on past it something to fetch, which would
  // show in readCalls.
  fake.input = "5\x1A" + std::string(500, '6');
  InstalledFake installed(fake);
  EXPECT_EQ(ReadOneLine(), "5");
  // Counted after the first line, so the test leaves open how many reads that line took and
  // compares just the later ones.
  const std::size_t reads = fake.readCalls;
  EXPECT_EQ(ReadOneLine(), "");
  EXPECT_EQ(ReadOneLine(), "");
  EXPECT_EQ(fake.readCalls, reads);
}

// A line ended by a CR is answered with the bytes at hand; an LF that comes first in the next
// read still belongs to that line end.
TEST(ConsoleInput, AnswersALineEndedByACrWithoutReadingOn) {
  const LinesCase cases[] = {
      {"5\r\n7\r", {"5", "7"}},
      {"5\r7\r", {"5", "7"}},
      {"5\r\n\n7\r", {"5", "", "7"}},
      {"5\r\r\n7\r", {"5", "", "7"}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.input);
    FakeServices fake;
    fake.input = c.input;
    // Two bytes per read put "5\r" alone in the first one. "5\r\n\n7\r" then comes as "5\r",
    // "\n\n" and "7\r": the first LF belongs to the CR before it, the second closes an empty line.
    fake.readLimit = 2;
    InstalledFake installed(fake);
    EXPECT_EQ(ReadOneLine(), c.lines.front());
    // One call shows that the reader did not fetch more to look for an LF. On a terminal such a
    // read would wait for the user.
    EXPECT_EQ(fake.readCalls, 1u);
    for (std::size_t i = 1; i < c.lines.size(); ++i) EXPECT_EQ(ReadOneLine(), c.lines[i]);
  }
}

struct LineEndCase {
  std::string input;
  std::vector<bool> lineEndOfEachRead;
};

// The prompt loop asks again after an empty line only when a line end closed it.
TEST(ConsoleInput, TellsWhetherALineEndClosedTheLine) {
  // False does not mean an empty line: "7" without a line end gives false too. A lone "\r" gives
  // true and then false, since the end of the input after it closes nothing.
  const LineEndCase cases[] = {
      {"7\n", {true, false}},        {"7", {false}},
      {"7\x1A", {false, false}},     {"7\n\x1A", {true, false, false}},
      {"\n\n", {true, true, false}}, {"7\r\n8\n", {true, true, false}},
      {"\r\n\x1A", {true, false}},   {"\r", {true, false}},
      {"", {false, false}},
  };
  for (std::size_t readLimit : {std::numeric_limits<std::size_t>::max(), std::size_t{1}}) {
    for (const LineEndCase& c : cases) {
      SCOPED_TRACE(readLimit);
      SCOPED_TRACE(c.input);
      FakeServices fake;
      fake.input = c.input;
      fake.readLimit = readLimit;
      InstalledFake installed(fake);
      for (bool expected : c.lineEndOfEachRead) {
        // Set to the opposite of what is expected, so a call that left it alone would fail the
        // test.
        bool lineEnded = !expected;
        ReadOneLine(&lineEnded);
        EXPECT_EQ(lineEnded, expected);
      }
    }
  }
}

struct ReadErrorCase {
  const char* what;
  std::string input;
  platform::ErrorCode error;
  std::vector<std::string> goodLines;  // read and checked before the failing read
  // The bytes gathered before the error are still returned: with input "12" and error 30 the
  // failing read gives "12".
  std::string lineAtFailure;
  std::string report;
};

TEST(ConsoleInput, ReportsAFailedReadAtTheCheck) {
  // The error strikes once the input is used up. For "12\r" the CR closes the line without another
  // read, so "12" comes back and its check passes; the next read meets error 5 and gives "".
  const ReadErrorCase cases[] = {
      {"closed at once", "", 6, {}, "", "Runtime error 006 at 0002:0005.\r\n"},
      {"fails after a line", "12\n", 30, {"12"}, "", "Runtime error 030 at 0002:0005.\r\n"},
      {"fails inside a line", "12", 30, {}, "12", "Runtime error 030 at 0002:0005.\r\n"},
      {"fails after a line ended by a CR",
       "12\r",
       5,
       {"12"},
       "",
       "Runtime error 005 at 0002:0005.\r\n"},
  };
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeServices fake;
    fake.input = c.input;
    fake.inputError = c.error;
    InstalledFake installed(fake);
    for (const std::string& line : c.goodLines) {
      EXPECT_EQ(ReadOneLine(), line);
      EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 5}); }), std::nullopt);
    }
    EXPECT_EQ(ReadOneLine(), c.lineAtFailure);
    // Once a read has failed, later calls return an empty line without asking the system again, so
    // the count must not move.
    const std::size_t reads = fake.readCalls;
    bool lineEnded = true;
    EXPECT_EQ(ReadOneLine(&lineEnded), "");
    EXPECT_FALSE(lineEnded);
    EXPECT_EQ(fake.readCalls, reads);
    // The error code becomes the exit status. The report pads it to three digits and shows the
    // place as two four-digit hex numbers, here 0002:0005.
    EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 5}); }), c.error);
    EXPECT_EQ(fake.console, c.report);
  }
}

// Three runs each leave something else behind: a Ctrl-Z already met, an unreported error 30 and
// the unread line "2". Each is installed in a block of its own, so it is gone before the next one
// starts. The last run must pass its check and read "3", which any of these leftovers would
// prevent.
TEST(ConsoleInput, StartConsoleForgetsTheInputOfTheRunBefore) {
  FakeServices ended;
  ended.input = "1\x1A";
  {
    InstalledFake installed(ended);
    ReadOneLine();
  }
  FakeServices failed;
  failed.inputError = 30;
  {
    InstalledFake installed(failed);
    ReadOneLine();
  }
  FakeServices buffered;
  buffered.input = "1\n2\n";
  {
    InstalledFake installed(buffered);
    ReadOneLine();
  }
  FakeServices fresh;
  fresh.input = "3\n";
  InstalledFake installed(fresh);
  EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 1}); }), std::nullopt);
  bool lineEnded = false;
  EXPECT_EQ(ReadOneLine(&lineEnded), "3");
  EXPECT_TRUE(lineEnded);
}

}  // namespace
