#include "base/counted_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/text_of.h"

namespace {

TEST(CountedString, KeepsOnlyWhatFitsBelowItsMaximum) {
  CountedString<15> name("Windows CZ and more");
  EXPECT_EQ(TextOf(name), "Windows CZ and ");
  name.Append(std::string_view("x"));
  name.Append(std::uint8_t{'y'});
  EXPECT_EQ(name.Length(), 15u);

  const CountedString<255> full(std::string(300, 'a'));
  EXPECT_EQ(full.Length(), 255u);
  CountedString<15> cut;
  cut = full;
  EXPECT_EQ(TextOf(cut), std::string(15, 'a'));
  const CountedString<255> widened(cut);
  EXPECT_EQ(widened, cut);
}

TEST(CountedString, KeepsEveryByteValue) {
  const CountedString<> text(std::string_view("\x80\xFF\0z", 4));
  ASSERT_EQ(text.Length(), 4u);
  EXPECT_EQ(text[0], 0x80);
  EXPECT_EQ(text[1], 0xFF);
  EXPECT_EQ(text[2], 0x00);
  EXPECT_EQ(text[3], 'z');
}

TEST(CountedString, TruncatesOnlyDownwards) {
  CountedString<> text("12345");
  text.Truncate(9);
  EXPECT_EQ(TextOf(text), "12345");
  text.Truncate(2);
  EXPECT_EQ(TextOf(text), "12");
  text.Clear();
  EXPECT_TRUE(text.Empty());
}

TEST(CountedString, WorksInConstantExpressions) {
  constexpr CountedString<7> prompt("\x80\xA1slo: ");
  static_assert(prompt.Length() == 7);
  static_assert(prompt[0] == 0x80);
  static_assert(prompt == CountedString<255>("\x80\xA1slo: "));
}

}  // namespace
