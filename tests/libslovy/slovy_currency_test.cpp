#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "libslovy/slovy.h"

// The currency written with an amount must be the call's: crowns without SLOVY_EUR and for a cash
// list, euros with it; the other one is SLOVY_ERROR_CURRENCY at the currency's first byte. A
// number's words name no currency, so they are given whatever is written.
namespace {

struct Answer {
  int code;
  std::string words;    // with SLOVY_OK
  std::size_t errorAt;  // the byte of a refusal
};

struct Case {
  std::string text;
  unsigned flags;
  Answer answer;
};

Answer MoneyOf(const std::string& text, unsigned flags) {
  std::array<char, SLOVY_WORDS_SIZE> buf{};
  std::size_t errorAt = 99;
  const int code =
      slovy_money(text.data(), text.size(), flags, buf.data(), buf.size(), nullptr, &errorAt);
  return {code, buf.data(), errorAt};
}

TEST(SlovyCurrency, MoneyInTheCurrencyOfTheCall) {
  const std::string euros = "tisíc dvě stě třicet čtyři eura padesát šest centů";
  const std::vector<Case> cases = {
      {"1 234,56 €", SLOVY_EUR, {SLOVY_OK, euros, 0}},
      {"EUR 1234,56", SLOVY_EUR, {SLOVY_OK, euros, 0}},
      {"1234,56", SLOVY_EUR, {SLOVY_OK, euros, 0}},
      {"12 Kč", 0, {SLOVY_OK, "dvanáct korun", 0}},
      {"CZK 12", SLOVY_FULL_NAME, {SLOVY_OK, "dvanáct korun českých", 0}},
      {"12 Kč", SLOVY_EUR, {SLOVY_ERROR_CURRENCY, "", 3}},
      {"CZK 12", SLOVY_EUR | SLOVY_FRACTION, {SLOVY_ERROR_CURRENCY, "", 0}},
      {"12 €", 0, {SLOVY_ERROR_CURRENCY, "", 3}},
      {"-EUR 5", SLOVY_CAPITAL, {SLOVY_ERROR_CURRENCY, "", 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\", flags " + std::to_string(c.flags));
    const Answer answer = MoneyOf(c.text, c.flags);
    EXPECT_EQ(answer.code, c.answer.code);
    EXPECT_EQ(answer.words, c.answer.words);
    EXPECT_EQ(answer.errorAt, c.answer.errorAt);
  }
}

TEST(SlovyCurrency, ANumberIsReadWhateverCurrencyIsWritten) {
  for (const std::string text : {"12 €", "Kč 12", "EUR 12"}) {
    SCOPED_TRACE(text);
    std::array<char, SLOVY_WORDS_SIZE> buf{};
    std::size_t errorAt = 99;
    EXPECT_EQ(
        slovy_words_text(text.data(), text.size(), 0, buf.data(), buf.size(), nullptr, &errorAt),
        SLOVY_OK);
    EXPECT_STREQ(buf.data(), "dvanáct");
    EXPECT_EQ(errorAt, 0u);
  }
}

// Both lists are in crowns; a refusal leaves the list empty.
TEST(SlovyCurrency, ACashListOfAnAmountInEurosIsRefused) {
  const std::vector<Case> cases = {
      {"12 €", 0, {SLOVY_ERROR_CURRENCY, "", 3}},
      {"EUR 12", SLOVY_DOS, {SLOVY_ERROR_CURRENCY, "", 0}},
      {"+€12", 0, {SLOVY_ERROR_CURRENCY, "", 1}},
      {"12 Kč", 0, {SLOVY_OK, "", 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\", flags " + std::to_string(c.flags));
    struct slovy_cash cash {};
    std::size_t errorAt = 99;
    EXPECT_EQ(slovy_breakdown(c.text.data(), c.text.size(), c.flags, &cash, &errorAt),
              c.answer.code);
    EXPECT_EQ(errorAt, c.answer.errorAt);
    EXPECT_EQ(cash.amount, c.answer.code == SLOVY_OK ? 1200u : 0u);

    struct slovy_cash_list list {};
    list.size = sizeof list;
    errorAt = 99;
    EXPECT_EQ(slovy_cash_list(c.text.data(), c.text.size(), c.flags, &list, &errorAt),
              c.answer.code);
    EXPECT_EQ(errorAt, c.answer.errorAt);
    EXPECT_EQ(list.count, c.answer.code == SLOVY_OK ? 12u : 0u);
  }
}

TEST(SlovyCurrency, TheCodeHasItsMessage) {
  EXPECT_STREQ(slovy_error_message(SLOVY_ERROR_CURRENCY), "the currency does not match");
}

}  // namespace
