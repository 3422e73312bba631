#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "libslovy/slovy.h"

// What the library reads of the Czech notation: points between groups, the en dash, € and EUR, a
// sign or a mark alone, and an exponent past every number held.
namespace {

struct Read {
  int code;
  std::string value;    // with SLOVY_OK
  std::size_t errorAt;  // 0 unless SLOVY_ERROR_SYNTAX
};

Read ReadText(const std::string& text) {
  std::array<char, SLOVY_VALUE_SIZE> buf{};
  std::size_t errorAt = 99;
  const int code = slovy_read(text.data(), text.size(), buf.data(), buf.size(), nullptr, &errorAt);
  return {code, buf.data(), errorAt};
}

struct Case {
  std::string text;
  Read read;
};

TEST(SlovyNotation, ReadsTheCzechNotation) {
  const std::vector<Case> cases = {
      {"2.000 Kč", {SLOVY_OK, "2000", 0}},
      {"Kč 1.800", {SLOVY_OK, "1800", 0}},
      {"1.005 Kč", {SLOVY_OK, "1005", 0}},
      {"1.005", {SLOVY_OK, "1.005", 0}},
      {"0.125 Kč", {SLOVY_OK, "0.125", 0}},
      {"01.000 Kč", {SLOVY_OK, "1", 0}},
      {"2.000.000", {SLOVY_OK, "2000000", 0}},
      {"1.234.567,89", {SLOVY_OK, "1234567.89", 0}},
      {"Kč 3.255,\u2013", {SLOVY_OK, "3255", 0}},
      {"12 €", {SLOVY_OK, "12", 0}},
      {"EUR 1.000,50", {SLOVY_OK, "1000.5", 0}},
      {"1e1000000000000000", {SLOVY_OK, "1e1000000000000000", 0}},
      {".", {SLOVY_ERROR_SYNTAX, "", 1}},
      {"-.", {SLOVY_ERROR_SYNTAX, "", 2}},
      {"\u2212.", {SLOVY_ERROR_SYNTAX, "", 4}},
      {"1.000.5", {SLOVY_ERROR_SYNTAX, "", 7}},
      {"1e99999999999999999999999", {SLOVY_ERROR_RANGE, "", 0}},
      {"-1e1000000000000001", {SLOVY_ERROR_RANGE, "", 0}},
      {"1e-99999999999999999999", {SLOVY_ERROR_SYNTAX, "", 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const Read read = ReadText(c.text);
    EXPECT_EQ(read.code, c.read.code);
    EXPECT_EQ(read.value, c.read.value);
    EXPECT_EQ(read.errorAt, c.read.errorAt);
  }
}

// Every call that reads a text takes a number too large to hold for one out of range.
TEST(SlovyNotation, EveryCallTakesAHugeExponentForANumberOutOfRange) {
  const std::string huge = "1e99999999999999999999999";
  std::array<char, SLOVY_WORDS_SIZE> buf{};
  std::size_t errorAt = 99;
  EXPECT_EQ(
      slovy_words_text(huge.data(), huge.size(), 0, buf.data(), buf.size(), nullptr, &errorAt),
      SLOVY_ERROR_RANGE);
  EXPECT_EQ(errorAt, 0u);
  EXPECT_EQ(slovy_money(huge.data(), huge.size(), 0, buf.data(), buf.size(), nullptr, &errorAt),
            SLOVY_ERROR_RANGE);
  slovy_cash cash;
  EXPECT_EQ(slovy_breakdown(huge.data(), huge.size(), 0, &cash, &errorAt), SLOVY_ERROR_RANGE);
  EXPECT_EQ(slovy_breakdown(huge.data(), huge.size(), SLOVY_DOS, &cash, &errorAt),
            SLOVY_ERROR_RANGE);
}

TEST(SlovyNotation, TheMoneyWordsOfPointsBetweenGroups) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2.000 Kč", "dva tisíce korun"},
      {"1.800 Kč", "tisíc osm set korun"},
      {"Kč 500,\u2013", "pět set korun"},
      {"1.005", "jedna koruna jeden haléř"},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE("text \"" + text + "\"");
    std::array<char, SLOVY_WORDS_SIZE> buf{};
    EXPECT_EQ(slovy_money(text.data(), text.size(), 0, buf.data(), buf.size(), nullptr, nullptr),
              SLOVY_OK);
    EXPECT_EQ(std::string(buf.data()), words);
  }
}

}  // namespace
