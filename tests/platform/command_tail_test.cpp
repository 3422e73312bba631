/*
 * Checks that SplitCommandTail cuts at bytes up to the blank and returns views into the caller's
 * string.
 */
#include "platform/command_tail.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

struct SplitCase {
  std::string tail;
  std::vector<std::string_view> arguments;
};

TEST(SplitCommandTail, SplitsAtEveryRunOfControlBytesAndBlanks) {
  // The `s` suffix keeps the zero byte inside "x\0y", where a plain literal would end. Quotes do
  // not group words.
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"1234", {"1234"}},
      {" 12   \t\t 345  ", {"12", "345"}},
      {"a\rb\nc\x1A"
       "d",
       {"a", "b", "c", "d"}},
      {"x\0y"s, {"x", "y"}},
      {"\x01\x1F"
       "9\x20",
       {"9"}},
      {"!~\x21", {"!~!"}},
      {"\"1 2\"", {"\"1", "2\""}},
      {"100 K\x9F\xA8", {"100", "K\x9F\xA8"}},
      {"\x80\xFF \x7F", {"\x80\xFF", "\x7F"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(platform::SplitCommandTail(c.tail), c.arguments);
  }
}

TEST(SplitCommandTail, ArgumentsAreViewsIntoTheTail) {
  // A named string, since the views must not outlive it: "ab" starts at offset 2, "cd" at 5.
  const std::string tail = "  ab cd";
  const std::vector<std::string_view> arguments = platform::SplitCommandTail(tail);
  ASSERT_EQ(arguments.size(), 2U);
  EXPECT_EQ(arguments[0].data(), tail.data() + 2);
  EXPECT_EQ(arguments[1].data(), tail.data() + 5);
}

}  // namespace
