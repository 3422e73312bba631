/*
 * Checks the lookup from a character set name to its code page number, walking one table that
 * mixes accepted names with near misses.
 */
#include "platform/linux/character_set_code_page.h"

#include <gtest/gtest.h>

namespace {

struct CharacterSetCase {
  const char* name;
  std::uint16_t codePage;
};

TEST(CodePageOfCharacterSet, NamesTheCodePageWithoutRegardToCase) {
  // Zero means no match. Names must match completely apart from case, so both CP43 and CP437X
  // miss.
  const CharacterSetCase cases[] = {
      {"IBM437", 437},       {"cp437", 437},    {"IBM852", 852},
      {"Cp852", 852},        {"CP895", 895},    {"KEYBCS2", 895},
      {"kamenicky", 895},    {"CP1250", 1250},  {"windows-1250", 1250},
      {"UTF-8", 65001},      {"utf-8", 65001},  {"UTF8", 0},
      {"ANSI_X3.4-1968", 0}, {"ISO-8859-2", 0}, {"CP437X", 0},
      {"CP43", 0},           {"", 0},           {"WINDOWS1250", 0},
      {"IBM850", 0},
  };
  for (const CharacterSetCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::CodePageOfCharacterSet(c.name), c.codePage);
  }
}

}  // namespace
