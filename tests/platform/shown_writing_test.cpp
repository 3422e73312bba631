/*
 * Checks that platform::WriteAsShown sends text of a code page as UTF-8 and reports its progress
 * in bytes of the original text. ScriptedTerminal stands in for the real output: it keeps what it
 * takes and refuses the rest. The test compares the returned count and error with what the
 * terminal received.
 */
#include "platform/linux/shown_writing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "console_alphabet/terminal_characters.h"
#include "platform/services.h"

namespace {

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A terminal that takes `room` bytes of UTF-8 in all, then refuses the rest of each write with
// `error` (0: takes nothing more, as a full medium).
struct ScriptedTerminal {
  std::size_t room = 0;
  platform::ErrorCode error = 0;
  std::string received;

  platform::Transfer operator()(std::span<const std::uint8_t> utf8) {
    const std::size_t taken = std::min(room, utf8.size());
    // The room shrinks over successive calls, so a limit can fall in a later piece of a long text.
    room -= taken;
    received.append(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(taken));
    return {taken, taken < utf8.size() ? error : platform::ErrorCode{0}};
  }
};

// In Kamenický "č" is the one byte 0x87, two bytes in UTF-8.
const std::string kKamenickyC = "\x87";

TEST(ShownWriting, SendsTheCharactersAndCountsBytesOfTheText) {
  struct Case {
    const char* label;
    std::string text;
    std::size_t room;
    platform::ErrorCode error;
    std::size_t count;
    std::string received;
  };
  const std::string many(200, '\x87');
  std::string manyShown;
  for (int i = 0; i < 200; ++i) manyShown += "č";
  // A character counts once its last byte is taken. With room for 2 bytes, "a", "č", "b" gets "a"
  // and half of "č" out, and the count is 1. With room for 301, 150 characters of two bytes are
  // whole and one is begun, so the count is 150.
  const Case cases[] = {
      {"all taken", "a" + kKamenickyC + "b\r\n", 100, 0, 5, "ačb\r\n"},
      {"empty text", "", 100, 0, 0, ""},
      {"refused at once", "a" + kKamenickyC, 0, 29, 0, ""},
      {"half a character taken", kKamenickyC, 1, 0, 0, "\xC4"},
      {"stops inside the second character", "a" + kKamenickyC + "b", 2, 5, 1, "a\xC4"},
      {"stops after a whole character", "a" + kKamenickyC + "b", 3, 0, 2, "ač"},
      {"longer than one piece", many, 400, 0, 200, manyShown},
      {"stops in a later piece", many, 301, 0, 150, manyShown.substr(0, 301)},
  };
  const platform::TerminalCharacters characters = TerminalCharactersOf(895);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedTerminal terminal{c.room, c.error, {}};
    // The lambda captures by reference, so the room and the received bytes checked below are those
    // of this terminal, not of a copy.
    const platform::Transfer transfer = platform::WriteAsShown(
        BytesOf(c.text), characters, [&terminal](auto utf8) { return terminal(utf8); });
    EXPECT_EQ(transfer.count, c.count);
    // The error may be 0 although text is left over, so a short count is the sign of an incomplete
    // write.
    EXPECT_EQ(transfer.error, c.count < c.text.size() ? c.error : 0);
    EXPECT_EQ(terminal.received, c.received);
  }
}

}  // namespace
