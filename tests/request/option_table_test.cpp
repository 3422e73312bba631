#include "request/option_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// Each name of an option, in each face that has one, names that option alone.
TEST(OptionTable, EveryNameAndFlagIsUnique) {
  std::set<std::string_view> commandLine, cNames, python, page;
  std::set<unsigned> flags;
  std::set<Option> options;
  for (const OptionEntry& entry : kOptionTable) {
    SCOPED_TRACE(static_cast<int>(entry.option));
    EXPECT_TRUE(options.insert(entry.option).second);
    if (!entry.commandLine.empty()) {
      EXPECT_TRUE(commandLine.insert(entry.commandLine).second);
    }
    if (entry.cFlag != 0) {
      EXPECT_TRUE(flags.insert(entry.cFlag).second);
      EXPECT_TRUE(cNames.insert(entry.cName).second);
      // One bit each.
      EXPECT_EQ(entry.cFlag & (entry.cFlag - 1), 0u);
    }
    if (!entry.python.empty()) {
      EXPECT_TRUE(python.insert(entry.python).second);
    }
    if (!entry.pageWord.empty()) {
      EXPECT_TRUE(page.insert(entry.pageWord).second);
    }
  }
}

// The library's flag names and the page's words find their options; the flags are the library's
// bits.
TEST(OptionTable, TheLibrarysNamesAndThePagesWordsFindTheirOptions) {
  const struct {
    std::string_view name;
    unsigned flag;
  } flags[] = {{"dos", 0x01}, {"hundreds", 0x02},  {"joined", 0x04},   {"capital", 0x08},
               {"eur", 0x10}, {"full-name", 0x20}, {"fraction", 0x40}, {"with-one", 0x80}};
  for (const auto& f : flags) EXPECT_EQ(CFlagNamed(f.name), f.flag) << f.name;
  EXPECT_EQ(CFlagNamed("modern"), 0u);
  EXPECT_EQ(CFlagNamed(""), 0u);

  const struct {
    std::string_view word;
    Option option;
  } words[] = {{"penize", Option::kMoney},     {"dos", Option::kDos},
               {"dohromady", Option::kJoined}, {"plny-nazev", Option::kFullName},
               {"zlomek", Option::kFraction},  {"velke", Option::kCapital},
               {"eur", Option::kCurrencyEur},  {"s-jednickou", Option::kWithOne}};
  for (const auto& w : words) {
    const OptionEntry* entry = OptionOfPageWord(w.word);
    ASSERT_NE(entry, nullptr) << w.word;
    EXPECT_EQ(entry->option, w.option) << w.word;
  }
  EXPECT_EQ(OptionOfPageWord(""), nullptr);
  EXPECT_EQ(OptionOfPageWord("money"), nullptr);

  const OptionSet fromFlags = OptionsOfCFlags(0x01 | 0x20);
  EXPECT_TRUE(fromFlags.Has(Option::kDos));
  EXPECT_TRUE(fromFlags.Has(Option::kFullName));
  EXPECT_FALSE(fromFlags.Has(Option::kFraction));
}

}  // namespace
