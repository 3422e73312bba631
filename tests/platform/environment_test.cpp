/*
 * Checks how platform::EnvironmentValue looks up a variable among "NAME=value" entries without
 * touching the real environment. Each test fills a FakeServices with entries and then builds an
 * InstalledFake, through which the lookup reaches them. The first test compares results case by
 * case; the second counts the entries the lookup was shown.
 */
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_services.h"

namespace {

struct LookupCase {
  const char* what;
  std::vector<std::string> environment;
  std::string name;
  std::string value;
};

TEST(EnvironmentValue, FindsTheUpperCasedNameFollowedByEquals) {
  // Longer than the 255 bytes that a CountedString<255> holds, so the lookup has to cut it.
  const std::string longValue(300, 'v');
  const LookupCase cases[] = {
      {"exact", {"PATH=C:\\", "ALPHABET=L"}, "ALPHABET", "L"},
      {"request upper-cased", {"ALPHABET=w"}, "Alphabet", "w"},
      {"lower-case entry not found", {"alphabet=L"}, "Alphabet", ""},
      {"mixed-case entry not found", {"Alphabet=L", "PATH=x"}, "Alphabet", ""},
      {"first match wins", {"ALPHABET=K", "ALPHABET=W"}, "Alphabet", "K"},
      {"longer name no match", {"ALPHABETX=1"}, "Alphabet", ""},
      {"prefix of the name no match", {"ALPHA=1"}, "Alphabet", ""},
      {"name without equals no match", {"ALPHABET"}, "Alphabet", ""},
      {"empty value", {"ALPHABET=", "ALPHABET=L"}, "Alphabet", ""},
      {"value keeps its equals and blanks", {"ALPHABET= =a b"}, "Alphabet", " =a b"},
      {"value bytes untouched", {"ALPHABET=\x87x"}, "Alphabet", "\x87x"},
      {"value cut at 255", {"ALPHABET=" + longValue}, "Alphabet", longValue.substr(0, 255)},
      {"no environment", {}, "Alphabet", ""},
      {"only letters upper-cased", {"A_1=x"}, "a_1", "x"},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The fake is declared before the InstalledFake that refers to it, so it is destroyed after
    // it.
    FakeServices fake;
    fake.environment = c.environment;
    InstalledFake installed(fake);
    EXPECT_EQ(platform::EnvironmentValue(c.name), CountedString<255>(c.value));
  }
}

// One pass over the environment, however large, that stops at the entry it finds.
TEST(EnvironmentValue, ReadsEachEntryOnceAndStopsAtTheFirstMatch) {
  FakeServices fake;
  for (int i = 0; i < 100000; ++i)
    fake.environment.push_back("VARIABLE" + std::to_string(i) + "=x");
  fake.environment.push_back("ALPHABET=A");
  fake.environment.push_back("ALPHABET=K");
  InstalledFake installed(fake);
  EXPECT_EQ(platform::EnvironmentValue("Alphabet"), CountedString<255>("A"));
  // The 100000 entries that do not match and the first ALPHABET; the second ALPHABET is not shown.
  EXPECT_EQ(fake.environmentEntriesShown, 100001u);
  // Cleared so that the next count covers the second lookup alone, which finds nothing and so sees
  // 100000 + 2 entries.
  fake.environmentEntriesShown = 0;
  EXPECT_EQ(platform::EnvironmentValue("Absent"), CountedString<255>(""));
  EXPECT_EQ(fake.environmentEntriesShown, 100002u);
}

}  // namespace
