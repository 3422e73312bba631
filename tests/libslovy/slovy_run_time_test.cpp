#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "libslovy/slovy.h"

namespace {

TEST(SlovyRunTime, TheVersionOfTheLibraryThatRuns) {
  EXPECT_STREQ(slovy_version(), "1.1.0");
  const std::string header =
      std::to_string(SLOVY_VERSION_MAJOR) + "." + std::to_string(SLOVY_VERSION_MINOR) + ".";
  EXPECT_EQ(std::string_view(slovy_version()).substr(0, header.size()), header);
}

TEST(SlovyRunTime, SizesByWhatTheyHold) {
  EXPECT_EQ(slovy_size(SLOVY_SIZE_WORDS), 256u);
  EXPECT_EQ(slovy_size(SLOVY_SIZE_VALUE), 280u);
  EXPECT_EQ(slovy_size(SLOVY_SIZE_CASH_LIST), sizeof(struct slovy_cash_list));
  EXPECT_EQ(slovy_size(SLOVY_SIZE_WIDE_WORDS), 320u);
  EXPECT_EQ(SLOVY_SIZE_WIDE_WORDS, 4);
  for (const int unknown : {0, 5, -1, 1000}) EXPECT_EQ(slovy_size(unknown), 0u) << unknown;
}

// The longest text of all: an amount of four groups, each the longest group (the longest
// hundreds, tens and units words, a units word that takes the plural group word of two to four),
// with its sign, the full name of the crown and the longest hundredths.
TEST(SlovyRunTime, TheLongestMoneyTextFitsTheWordsSize) {
  const std::string_view longest =
      "minus čtyři sta čtyřicet čtyři miliardy čtyři sta čtyřicet čtyři miliony čtyři sta "
      "čtyřicet čtyři tisíce čtyři sta čtyřicet čtyři koruny české čtyřicet čtyři haléře";
  const std::size_t size = slovy_size(SLOVY_SIZE_WORDS);
  std::string buf(size, '\xAA');
  std::size_t needed = 0;
  ASSERT_EQ(slovy_money("-444 444 444 444,44", SLOVY_NUL_TERMINATED, SLOVY_FULL_NAME, buf.data(),
                        size, &needed, nullptr),
            SLOVY_OK);
  EXPECT_EQ(std::string_view(buf.data()), longest);
  EXPECT_EQ(needed, longest.size());
  EXPECT_LT(needed, size);
}

// The longest text of the wide calls: six groups of the longest words, the sign, the full name
// of the crown and the longest hundredths.
TEST(SlovyRunTime, TheLongestWideMoneyTextFitsTheWideWordsSize) {
  const std::string_view longest =
      "minus čtyři sta čtyřicet čtyři biliardy čtyři sta čtyřicet čtyři biliony čtyři sta "
      "čtyřicet čtyři miliardy čtyři sta čtyřicet čtyři miliony čtyři sta čtyřicet čtyři tisíce "
      "čtyři sta čtyřicet čtyři koruny české čtyřicet čtyři haléře";
  const std::size_t size = slovy_size(SLOVY_SIZE_WIDE_WORDS);
  std::string buf(size, '\xAA');
  std::size_t needed = 0;
  ASSERT_EQ(slovy_money_wide("-444 444 444 444 444 444,44", SLOVY_NUL_TERMINATED, SLOVY_FULL_NAME,
                             buf.data(), size, &needed, nullptr),
            SLOVY_OK);
  EXPECT_EQ(std::string_view(buf.data()), longest);
  EXPECT_EQ(needed, longest.size());
  EXPECT_EQ(needed, 276u);
  EXPECT_LT(needed, size);
}

TEST(SlovyRunTime, EachFlagByItsName) {
  struct Named {
    const char* name;
    unsigned flag;
  };
  const Named cases[] = {
      {"dos", SLOVY_DOS},
      {"hundreds", SLOVY_HUNDREDS},
      {"joined", SLOVY_JOINED},
      {"capital", SLOVY_CAPITAL},
      {"eur", SLOVY_EUR},
      {"full-name", SLOVY_FULL_NAME},
      {"fraction", SLOVY_FRACTION},
      {"DOS", 0u},
      {"full_name", 0u},
      {"", 0u},
      {"dos ", 0u},
      {"fractions", 0u},
  };
  for (const Named& c : cases) EXPECT_EQ(slovy_flag(c.name), c.flag) << c.name;
  EXPECT_EQ(slovy_flag(nullptr), 0u);
}

}  // namespace
