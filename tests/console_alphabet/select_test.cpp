#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console_alphabet/console_alphabet.h"
#include "tests/support/fake_services.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/kept_alphabet.h"

namespace {

std::string ConversionName(OutputTextFunction conversion) {
  if (conversion == nullptr) return "unset";
  if (conversion == AsciiText) return "AsciiText";
  if (conversion == Cp437Text) return "Cp437Text";
  if (conversion == KamenickyText) return "KamenickyText";
  if (conversion == Latin2Text) return "Latin2Text";
  if (conversion == WindowsCzText) return "WindowsCzText";
  return "an unknown function";
}

// What a selection leaves in the public record.
struct Selection {
  std::uint8_t letter;
  OutputTextFunction conversion;
  std::string_view name;  // Kamenický bytes
  std::uint16_t codePage;
};

void ExpectSelection(const Selection& expected) {
  EXPECT_EQ(static_cast<int>(AlphabetLetter), static_cast<int>(expected.letter));
  EXPECT_EQ(ConversionName(OutputText), ConversionName(expected.conversion));
  EXPECT_EQ(HexBytes(AlphabetName), HexBytes(expected.name));
  EXPECT_EQ(AlphabetCodePage, expected.codePage);
}

constexpr std::string_view kKamenickyName =
    "Kamenick\x98"
    "ch";

constexpr Selection kNothingFrom(std::uint8_t letter) {
  return {letter, Cp437Text, "", 0};
}

struct StartUpCase {
  const char* description;
  std::uint16_t codePage;
  std::vector<std::string> environment;
  Selection expected;
};

const std::vector<StartUpCase> kStartUpCases = {
    {"437", 437, {}, {'4', Cp437Text, "CP 437", 437}},
    {"852", 852, {}, {'L', Latin2Text, "Latin 2", 852}},
    {"892 is shown as 895", 892, {}, {'K', KamenickyText, kKamenickyName, 895}},
    {"895", 895, {}, {'K', KamenickyText, kKamenickyName, 895}},
    {"1250", 1250, {}, {'W', WindowsCzText, "Windows CZ", 1250}},
    {"850 names no alphabet", 850, {}, kNothingFrom(0)},
    {"no code page", 0, {}, kNothingFrom(0)},
    {"other variables only",
     852,
     {"PATH=C:\\DOS", "PROMPT=$p$g"},
     {'L', Latin2Text, "Latin 2", 852}},
    {"variable overrides the code page",
     852,
     {"ALPHABET=W"},
     {'W', WindowsCzText, "Windows CZ", 1250}},
    {"lower-case w with 437", 437, {"ALPHABET=w"}, {'W', WindowsCzText, "Windows CZ", 1250}},
    {"ASCII has code page 0", 437, {"ALPHABET=A"}, {'A', AsciiText, "ASCII", 0}},
    {"variable alone", 0, {"ALPHABET=k"}, {'K', KamenickyText, kKamenickyName, 895}},
    {"only the first byte counts", 1250, {"ALPHABET=latin"}, {'L', Latin2Text, "Latin 2", 852}},
    {"digit 4 with 850", 850, {"ALPHABET=4"}, {'4', Cp437Text, "CP 437", 437}},
    {"found among other entries",
     0,
     {"COMSPEC=C:\\COMMAND.COM", "ALPHABET=L", "TEMP=C:\\TMP"},
     {'L', Latin2Text, "Latin 2", 852}},
    {"empty value leaves the code page letter",
     1250,
     {"ALPHABET="},
     {'W', WindowsCzText, "Windows CZ", 1250}},
    {"code page number as value", 852, {"ALPHABET=852"}, kNothingFrom('8')},
    {"unknown letter hides the code page", 1250, {"ALPHABET=x"}, kNothingFrom('X')},
    {"leading space", 852, {"ALPHABET= L"}, kNothingFrom(' ')},
    {"small c-caron becomes the capital", 852, {"ALPHABET=\x87"}, kNothingFrom(0x80)},
    {"lower-case name not found", 852, {"alphabet=A"}, {'L', Latin2Text, "Latin 2", 852}},
    {"mixed-case name not found", 852, {"Alphabet=A"}, {'L', Latin2Text, "Latin 2", 852}},
    {"longer name not taken", 437, {"ALPHABETS=W"}, {'4', Cp437Text, "CP 437", 437}},
    // UTF-8 text keeps the Kamenický bytes for the console to write as UTF-8.
    {"UTF-8 text", 852, {"ALPHABET=U"}, {'U', KamenickyText, "UTF-8", 65001}},
    {"lower-case u", 0, {"ALPHABET=utf-8"}, {'U', KamenickyText, "UTF-8", 65001}},
    // A console of UTF-8 text, as the system is in a UTF-8 locale; the variable still chooses.
    {"UTF-8 by the code page", 65001, {}, {'U', KamenickyText, "UTF-8", 65001}},
    {"UTF-8 under the variable", 65001, {"ALPHABET=K"}, {'K', KamenickyText, kKamenickyName, 895}},
    {"UTF-8 under an empty variable", 65001, {"ALPHABET="}, {'U', KamenickyText, "UTF-8", 65001}},
    {"UTF-8 under a letter of nothing", 65001, {"ALPHABET=X"}, kNothingFrom('X')},
    // A console of ASCII alone, as a terminal in the C locale is.
    {"US-ASCII", 20127, {}, {'A', AsciiText, "ASCII", 0}},
    {"US-ASCII under the variable", 20127, {"ALPHABET=L"}, {'L', Latin2Text, "Latin 2", 852}},
};

// The tests start and select alphabets; the fixture puts the selection back however a test ends.
class AlphabetStartUp : public testing::Test {
 protected:
  // Starts the alphabet for each row of kStartUpCases, with the row's code page and environment,
  // and checks the row while its services are installed.
  static void StartEachRow(const std::function<void(const StartUpCase&)>& check) {
    for (const StartUpCase& row : kStartUpCases) {
      SCOPED_TRACE(row.description);
      FakeServices fake;
      fake.codePage = row.codePage;
      fake.environment = row.environment;
      InstalledFake installed(fake);
      StartConsoleAlphabet();
      check(row);
    }
  }

 private:
  KeptAlphabet kept_;
};

TEST_F(AlphabetStartUp, SelectsFromCodePageAndVariable) {
  StartEachRow([](const StartUpCase& row) { ExpectSelection(row.expected); });
}

TEST_F(AlphabetStartUp, TellsWhetherUtf8TextIsSelected) {
  StartEachRow(
      [](const StartUpCase& row) { EXPECT_EQ(Utf8TextSelected(), row.expected.letter == 'U'); });
}

TEST_F(AlphabetStartUp, ForgetsAnEarlierSelection) {
  FakeServices fake;
  InstalledFake installed(fake);
  fake.codePage = 852;
  StartConsoleAlphabet();
  fake.codePage = 850;
  StartConsoleAlphabet();
  ExpectSelection(kNothingFrom(0));
}

// Once an alphabet is selected, a later letter that names none is recorded and nothing else
// changes; there is no fall-back to CP 437. A letter that names one selects it.
TEST_F(AlphabetStartUp, CalledAgainKeepsTheSelectionForAnUnknownLetter) {
  FakeServices fake;
  InstalledFake installed(fake);
  fake.codePage = 852;
  StartConsoleAlphabet();

  fake.environment = {"ALPHABET=?"};
  SelectAlphabet();
  ExpectSelection({'?', Latin2Text, "Latin 2", 852});

  fake.codePage = 0;
  fake.environment.clear();
  SelectAlphabet();
  ExpectSelection({0, Latin2Text, "Latin 2", 852});

  fake.environment = {"ALPHABET=a"};
  SelectAlphabet();
  ExpectSelection({'A', AsciiText, "ASCII", 0});
}

}  // namespace
