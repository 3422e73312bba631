#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8_character.h"
#include "runtime/console.h"
#include "tests/support/fake_services.h"
#include "tests/support/text_of.h"

// The console as a filter over a column of lines: the line reader, the large buffers, UTF-8 text
// and the end with an exit code of its own.
namespace {

void Write(std::string_view text) {
  WriteText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string ReadOneColumnLine(bool* read = nullptr, bool* cut = nullptr) {
  CountedString<255> line;
  bool wasCut = false;
  const bool gotLine = ReadColumnLine(line, wasCut);
  if (cut) *cut = wasCut;
  if (read) *read = gotLine;
  return TextOf(line);
}

struct ColumnCase {
  std::string input;
  std::vector<std::string> lines;  // the lines read in turn; then the input has ended
};

// Each case is read with the whole input at hand, one byte per read, and with large buffers.
TEST(ColumnLines, EndAtEachLfLessTheCrBeforeIt) {
  const std::string x254(254, 'x');
  const std::string x255(255, 'x');
  const ColumnCase cases[] = {
      {"", {}},
      {"12\n", {"12"}},
      {"12\r\n", {"12"}},
      {"12", {"12"}},
      {"12\n34\r\n56", {"12", "34", "56"}},
      {"\n\r\n\n5\n", {"", "", "", "5"}},
      // A CR that no LF follows, a Ctrl-Z and a NUL are bytes of the line.
      {"12\r", {"12\r"}},
      {"1\r2\n3\n", {"1\r2", "3"}},
      {"\r\r\n", {"\r"}},
      {"5\x1A"
       "6\n7\n",
       {"5\x1A"
        "6",
        "7"}},
      {std::string("1\0"
                   "2\n",
                   4),
       {std::string("1\0"
                    "2",
                    3)}},
      // 255 bytes are kept, a line end after them or not.
      {std::string(300, '9') + "\r\nz\n", {std::string(255, '9'), "z"}},
      {x255 + "\r\n", {x255}},
      {x254 + "\r\n", {x254}},
      {x255 + "\ry\n", {x255}},
      {x254 + "\ry\n", {x254 + "\r"}},
      {std::string(70000, '7') + "\n8\n", {std::string(255, '7'), "8"}},
  };
  for (const bool large : {false, true}) {
    for (std::size_t readLimit : {std::numeric_limits<std::size_t>::max(), std::size_t{1}}) {
      for (const ColumnCase& c : cases) {
        SCOPED_TRACE(std::to_string(large) + " " + std::to_string(readLimit) + " " +
                     c.input.substr(0, 20));
        FakeServices fake;
        fake.input = c.input;
        fake.readLimit = readLimit;
        InstalledFake installed(fake);
        if (large) UseLargeBuffers();
        for (const std::string& expected : c.lines) EXPECT_EQ(ReadOneColumnLine(), expected);
        bool read = true;
        EXPECT_EQ(ReadOneColumnLine(&read), "");
        EXPECT_FALSE(read);
        ReadOneColumnLine(&read);
        EXPECT_FALSE(read);
        EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 1}); }), std::nullopt);
      }
    }
  }
}

// A line of more than 255 bytes, its line end not counted, is told apart from one that fits.
TEST(ColumnLines, TellALineOfMoreThan255BytesThatWasCut) {
  const std::string x255(255, 'x');
  const struct {
    std::string input;
    bool cut;
  } cases[] = {
      {x255 + "\r\n", false},
      {x255 + "\n", false},
      {x255, false},
      {x255 + "y\n", true},
      {x255 + "\ry\n", true},
      {x255 + "y", true},
      {std::string(70000, '7') + "\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.size());
    FakeServices fake;
    fake.input = c.input;
    InstalledFake installed(fake);
    bool read = false;
    bool cut = !c.cut;
    EXPECT_EQ(ReadOneColumnLine(&read, &cut), c.input.substr(0, 255));
    EXPECT_TRUE(read);
    EXPECT_EQ(cut, c.cut);
  }
}

// A program that feeds the lines one at a time and waits for each answer gets it.
TEST(ColumnLines, WhatIsWrittenGoesOutBeforeTheReaderWaits) {
  struct WaitCase {
    std::size_t readLimit;
    std::string handedOverBeforeLineTwo;
  };
  const WaitCase cases[] = {
      {2, "one\r\n"},                                 // line 2 has not come yet: the reader waits
      {std::numeric_limits<std::size_t>::max(), ""},  // it is at hand: nothing waits
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.readLimit);
    FakeServices fake;
    fake.input = "1\n2\n";
    fake.readLimit = c.readLimit;
    InstalledFake installed(fake);
    UseLargeBuffers();
    EXPECT_EQ(ReadOneColumnLine(), "1");
    Write("one");
    WriteLineEnd();
    EXPECT_EQ(ReadOneColumnLine(), "2");
    EXPECT_EQ(fake.standardOutput, c.handedOverBeforeLineTwo);
  }
}

TEST(ColumnLines, AFailedReadEndsTheColumnAndIsReportedAtTheCheck) {
  FakeServices fake;
  fake.input = "12\n34";
  fake.inputError = 30;
  InstalledFake installed(fake);
  EXPECT_EQ(ReadOneColumnLine(), "12");
  EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 3}); }), std::nullopt);
  bool read = false;
  EXPECT_EQ(ReadOneColumnLine(&read), "34");
  EXPECT_TRUE(read);
  EXPECT_EQ(TerminationOf([] { CheckInput({0x0002, 3}); }), 30);
  EXPECT_EQ(fake.console, "Runtime error 030 at 0002:0003.\r\n");
}

// A device too: what the user types is answered when the reader waits for the next line.
TEST(LargeBuffers, HandOver64KbAtATimeToAFileAndADeviceAlike) {
  const std::string block(65536, 'b');
  for (const bool device : {false, true}) {
    SCOPED_TRACE(device);
    FakeServices fake;
    fake.outputIsDevice = device;
    InstalledFake installed(fake);
    UseLargeBuffers();
    Write(block.substr(0, 65535));
    WriteLineEnd();
    EXPECT_EQ(fake.standardOutput, block.substr(0, 65535) + "\r");
    FlushOutput();
    EXPECT_EQ(fake.standardOutput, block.substr(0, 65535) + "\r\n");
    EXPECT_EQ(fake.writeCalls, 2U);
  }
}

TEST(LargeBuffers, ReadTheInput64KbAtATime) {
  FakeServices fake;
  fake.input = std::string(100000, '\n');
  InstalledFake installed(fake);
  UseLargeBuffers();
  bool read = true;
  for (int i = 0; i < 100000 && read; ++i) ReadOneColumnLine(&read);
  EXPECT_TRUE(read);
  ReadOneColumnLine(&read);
  EXPECT_FALSE(read);
  EXPECT_EQ(fake.readCalls, 3U);  // 65536 bytes, the other 34464, the end
}

// Characters for the test: ASCII stands for itself, 0x80 for Č, 0x81 for the euro sign.
platform::TerminalCharacters TestCharacters() {
  platform::TerminalCharacters characters;
  characters.fill(platform::kReplacementCharacter);
  for (std::size_t byte = 0; byte < 0x80; ++byte) {
    characters[byte] = {{static_cast<std::uint8_t>(byte)}, 1};
  }
  characters[0x80] = {{0xC4, 0x8C}, 2};
  characters[0x81] = {{0xE2, 0x82, 0xAC}, 3};
  return characters;
}

TEST(Utf8Text, EachByteGoesOutAsItsCharacterAndLinesEndInLf) {
  FakeServices fake;
  InstalledFake installed(fake);
  WriteUtf8Text(TestCharacters());
  Write("\x80\x81x\x82");
  WriteLineEnd();
  FlushOutput();
  EXPECT_EQ(fake.standardOutput, "\xC4\x8C\xE2\x82\xAC\x78\xEF\xBF\xBD\n");
}

// In a file the buffer is handed over when it is full, even in the middle of a character.
TEST(Utf8Text, FillsTheBufferWholeAndLosesNoByte) {
  FakeServices fake;
  InstalledFake installed(fake);
  WriteUtf8Text(TestCharacters());
  const std::string a127(127, 'a');
  Write(a127 + "\x81" + "b");
  EXPECT_EQ(fake.standardOutput, a127 + "\xE2");
  FlushOutput();
  EXPECT_EQ(fake.standardOutput, a127 + "\xE2\x82\xAC" + "b");
}

TEST(Utf8Text, AFullDiskIsReportedAsEver) {
  FakeServices fake;
  fake.writeFailure = WriteFailure{3, 0};
  InstalledFake installed(fake);
  WriteUtf8Text(TestCharacters());
  Write("\x80\x80");
  WriteLineEnd();
  EXPECT_EQ(TerminationOf(EndProgram), 101);
  EXPECT_EQ(fake.standardOutput, "\xC4\x8C\xC4");
  EXPECT_EQ(fake.console, "Runtime error 101 at 0001:0001.\r\n");
}

TEST(EndProgramWith, WritesWhatIsHeldAndEndsWithTheCode) {
  FakeServices fake;
  InstalledFake installed(fake);
  Write("nula");
  WriteLineEnd();
  EXPECT_EQ(TerminationOf([] { EndProgramWith(1); }), 1);
  EXPECT_EQ(fake.standardOutput, "nula\r\n");
  EXPECT_EQ(fake.console, "");

  FakeServices full;
  full.writeFailure = WriteFailure{0, 0};
  InstalledFake failing(full);
  Write("nula");
  EXPECT_EQ(TerminationOf([] { EndProgramWith(1); }), 101);
  EXPECT_EQ(full.console, "Runtime error 101 at 0001:0001.\r\n");
}

}  // namespace
