/*
 * Checks that CharacterSetNamedBy works from the locale's name alone, and answers nullopt where
 * the name gives no set or one other than ASCII and UTF-8.
 */
#include "platform/linux/locale_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct LocaleNameCase {
  std::string_view locale;
  std::optional<std::string_view> characterSet;
};

TEST(CharacterSetNamedBy, TellsTheSetOnlyWhereTheNameDoes) {
  // After the dot, case, hyphens and underscores do not count, nor does a modifier from "@" on.
  // The rest must match exactly: "utf88" is not UTF-8, and "c" is not "C".
  const LocaleNameCase cases[] = {
      {"C", platform::kAsciiCharacterSet},
      {"POSIX", platform::kAsciiCharacterSet},
      {"C.UTF-8", platform::kUtf8CharacterSet},
      {"C.utf8", platform::kUtf8CharacterSet},
      {"cs_CZ.UTF-8", platform::kUtf8CharacterSet},
      {"cs_CZ.utf-8@euro", platform::kUtf8CharacterSet},
      {"en_US.U_T_F_8", platform::kUtf8CharacterSet},
      {"cs_CZ", std::nullopt},
      {"cs_CZ.ISO-8859-2", std::nullopt},
      {"cs_CZ.CP1250", std::nullopt},
      {"cs_CZ.utf", std::nullopt},
      {"cs_CZ.utf88", std::nullopt},
      {"cs_CZ.", std::nullopt},
      {"c", std::nullopt},
      {"C.", std::nullopt},
  };
  for (const LocaleNameCase& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(platform::CharacterSetNamedBy(c.locale), c.characterSet);
  }
}

}  // namespace
