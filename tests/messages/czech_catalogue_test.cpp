#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cashsplit/usage.h"
#include "core/problem_table.h"
#include "messages/catalogue.h"
#include "numwords/usage.h"
#include "startup/program_start.h"

// The Czech catalogue against the texts the programs write: each one there once, nothing else,
// and each translation with the fills and the option names of its English.
namespace {

// Every fixed text that the programs write in the chosen language, as they name it.
std::vector<std::string_view> ProgramTexts() {
  std::vector<std::string_view> texts = {
      kNumwordsUsage,
      kCashsplitUsage,
      kCopyrightAndLicence,
      "unknown option %s",
      "unknown value in %s; the values are %s",
      "Try '%s --help' for more information.",
      "--lines takes its numbers from standard input",
      "--lines takes its amounts from standard input",
      "--delimiter= and --encoding= go with --csv=",
      "--csv= and --lines do not go together",
      "--csv= takes its rows from standard input",
      "one --encoding= only",
      "--csv= takes the number of a column, from 1 to %s",
      "--delimiter= takes one character, not a quote or a line end, or TAB",
      "line %s: %s",
      "row %s: %s",
  };
  for (const ProblemEntry& entry : kProblemTable) texts.push_back(entry.message);
  return texts;
}

std::vector<std::string> Matches(std::string_view text, const std::regex& pattern) {
  const std::string copy(text);
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(copy.begin(), copy.end(), pattern);
       match != std::sregex_iterator(); ++match) {
    found.push_back(match->str());
  }
  return found;
}

TEST(CzechCatalogue, HoldsEveryTextOfTheProgramsOnce) {
  for (const std::string_view text : ProgramTexts()) {
    EXPECT_EQ(std::ranges::count(kCzechCatalogue, text, &CatalogueEntry::english), 1) << text;
  }
}

TEST(CzechCatalogue, HoldsNoTextTheProgramsDoNotWrite) {
  const std::vector<std::string_view> texts = ProgramTexts();
  for (const CatalogueEntry& entry : kCzechCatalogue) {
    EXPECT_NE(std::ranges::find(texts, entry.english), texts.end()) << entry.english;
  }
}

TEST(CzechCatalogue, TranslatesEveryText) {
  for (const CatalogueEntry& entry : kCzechCatalogue) {
    EXPECT_NE(entry.translation, entry.english);
    EXPECT_EQ(CzechOf(entry.english), entry.translation);
  }
  EXPECT_EQ(CzechOf("a text of no program"), "a text of no program");
}

// The fills go in in the order of the English, so each translation has the same ones.
TEST(CzechCatalogue, KeepsTheFillsInTheirOrder) {
  const std::regex fill("%.");
  for (const CatalogueEntry& entry : kCzechCatalogue) {
    EXPECT_EQ(Matches(entry.translation, fill), Matches(entry.english, fill)) << entry.english;
  }
}

// The options are typed as they are in any language.
TEST(CzechCatalogue, KeepsTheOptionNames) {
  const std::regex option("--[a-z][a-z-]*=?[A-Z0-9a-z-]*");
  for (const CatalogueEntry& entry : kCzechCatalogue) {
    const std::vector<std::string> english = Matches(entry.english, option);
    const std::vector<std::string> czech = Matches(entry.translation, option);
    EXPECT_EQ(std::set(czech.begin(), czech.end()), std::set(english.begin(), english.end()))
        << entry.english;
  }
}

// Each translation is ASCII and the letters of Czech, so that every console alphabet has a byte
// for each of its letters, or, in ASCII and CP 437, the letter without its accent.
TEST(CzechCatalogue, WritesASCIIAndCzechLettersOnly) {
  const std::u8string_view czechLetters = u8"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
  const std::string letters(czechLetters.begin(), czechLetters.end());
  for (const CatalogueEntry& entry : kCzechCatalogue) {
    std::string_view text = entry.translation;
    while (!text.empty()) {
      const unsigned char first = static_cast<unsigned char>(text[0]);
      if (first < 0x80) {
        EXPECT_TRUE(first == '\n' || (first >= 0x20 && first < 0x7F)) << entry.english;
        text.remove_prefix(1);
        continue;
      }
      const std::string_view letter = text.substr(0, 2);
      EXPECT_NE(letters.find(letter), std::string::npos) << entry.english << ": " << letter;
      text.remove_prefix(2);
    }
  }
}

}  // namespace
