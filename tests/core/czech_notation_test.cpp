#include "core/czech_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console_alphabet/upper_half_characters.h"
#include "core/exact_decimal.h"
#include "tests/support/hex_bytes.h"

namespace {

// What the reader makes of a text: the value's canonical text, or where it was refused.
std::string Reading(const std::string& text, const NotationBytes& bytes) {
  const NotationReading reading = ReadCzechNotation(text, bytes);
  if (!reading.value) return "refused at " + std::to_string(reading.refusedAt);
  return std::string(CanonicalText(*reading.value).View());
}

struct Accepted {
  std::string text;
  std::string value;  // canonical
};
struct Refused {
  std::string text;
  std::size_t position;
};

void ExpectAccepted(const std::vector<Accepted>& cases, const NotationBytes& bytes) {
  for (const Accepted& c : cases) {
    SCOPED_TRACE("text " + HexBytes(c.text) + " \"" + c.text + "\"");
    EXPECT_EQ(Reading(c.text, bytes), c.value);
  }
}
void ExpectRefused(const std::vector<Refused>& cases, const NotationBytes& bytes) {
  for (const Refused& c : cases) {
    SCOPED_TRACE("text " + HexBytes(c.text) + " \"" + c.text + "\"");
    EXPECT_EQ(Reading(c.text, bytes), "refused at " + std::to_string(c.position));
  }
}

// Every byte of these texts is ASCII or UTF-8; the alphabet does not matter.
TEST(CzechNotation, ReadsTheCzechWaysOfWritingAnAmount) {
  ExpectAccepted(
      {
          // Decimal comma or point.
          {"1234,56", "1234.56"},
          {"1234.56", "1234.56"},
          {"0,5", "0.5"},
          {",5", "0.5"},
          {"-,5", "-0.5"},
          {"5,", "5"},
          {"1234,500", "1234.5"},
          // Groups of three.
          {"1 234 567,89", "1234567.89"},
          {"1\u00a0234\u00a0567,89", "1234567.89"},
          {"1\u202f234\u202f567,89", "1234567.89"},
          {"1.234.567,89", "1234567.89"},
          {"1.234,5", "1234.5"},
          {"12 345", "12345"},
          {"123 456 789", "123456789"},
          {"000 001", "1"},
          {"1 234.5", "1234.5"},
          {"1.234", "1.234"},  // no comma: the point is the decimal point
                               // Whole crowns.
          {"1234,-", "1234"},
          {"1234,--", "1234"},
          {"1234.-", "1234"},
          {"1.234,-", "1234"},
          {"1 234,-", "1234"},
          // The currency.
          {"1 234,50 Kč", "1234.5"},
          {"CZK 1234.50", "1234.5"},
          {"1234,-Kč", "1234"},
          {"1234,- Kč", "1234"},
          {"1234,--\u00a0Kč", "1234"},
          {"5Kč", "5"},
          {"5 Kč.", "5"},
          {"5\u00a0Kč", "5"},
          {"5\u202fCZK", "5"},
          {"Kč5", "5"},
          {"Kč 5", "5"},
          {"Kč. 5", "5"},
          {"Kč.5", "0.5"},
          {"CZK.5", "0.5"},
          {"Kč\u00a01 234,-", "1234"},
          {"0,0049 Kč", "0.0049"},
          // Signs.
          {"-5 Kč", "-5"},
          {"Kč -5", "-5"},
          {"Kč-5", "-5"},
          {"-Kč 5", "-5"},
          {"+Kč 5", "5"},
          {"\u22125", "-5"},
          {"\u2212Kč 5", "-5"},
          {"Kč \u22121 234,50", "-1234.5"},
          {"-0,00 Kč", "0"},
          // Blanks, tabs and a final CR around the number.
          {"  12  ", "12"},
          {"\t12\t", "12"},
          {"12\r", "12"},
          {" \t5 Kč \t\r", "5"},
      },
      kWindowsCzNotationBytes);
}

TEST(CzechNotation, ReadsEveryNumberOfTheDosForm) {
  ExpectAccepted(
      {
          {"1234", "1234"},
          {"-7", "-7"},
          {"   12", "12"},
          {"+5", "5"},
          {"-0", "0"},
          {"-0.000e5", "0"},
          {"12.", "12"},
          {".5", "0.5"},
          {".", "0"},
          {"-.", "0"},
          {".e5", "0"},
          {"007", "7"},
          {"999999999999", "999999999999"},
          {"3.000000000000000000000", "3"},
          {"1e3", "1000"},
          {"1E+03", "1000"},
          {"2.5e-1", "0.25"},
          {"-2.5e-1", "-0.25"},
          {"+.5e1", "5"},
          {"1e$A", "10000000000"},
          {"1e$a", "10000000000"},
          {"1e+$0A", "10000000000"},
          {"1e-$3F", "1e-63"},
          {"12.5e$1E", "125e29"},
          // Past the range of the real type, and past the exponents of the DOS form: exact.
          {"1e39", "1e39"},
          {"-1e64", "-1e64"},
          {"1e4294967299", "1e4294967299"},
          {"2.5e-4294967299", "25e-4294967300"},
          {"\u22121e3", "-1000"},
          // Exponents that pass the limit stop there.
          {"1e999999999999999999999", "1e1000000000000000"},
          {"1e-$FFFFFFFFFFFFFFFFFFFFFFF", "1e-1000000000000000"},
          {"100e999999999999999", "1e1000000000000000"},
      },
      kWindowsCzNotationBytes);
}

TEST(CzechNotation, RefusesAtTheFirstCharacterThatBeginsNoNumber) {
  ExpectRefused(
      {
          {"", 0},
          {" ", 1},
          {"\r", 0},
          {"abc", 0},
          // A group of other than three digits.
          {"12 34", 5},
          {"12 3456", 6},
          {"1 2345", 5},
          {"1234 567", 5},
          {"12\u00a034", 6},
          {"1.234.56", 8},
          {"1.234.567", 9},
          {"1234.567,8", 8},
          {"1.234.-", 6},
          // Separators of two kinds, or in the fraction.
          {"1 234\u00a0567", 7},
          {"1 234.567,89", 9},
          {"1 234,5 6", 8},
          // Marks, dashes and digits out of place.
          {"1,2,3", 3},
          {",", 1},
          {"-,", 2},
          {",-", 1},
          {"5,-5", 3},
          {"5,---", 4},
          {"1..5", 2},
          {"1.5.", 3},
          // Signs.
          {"--5", 1},
          {"- 5", 1},
          {"+-1", 1},
          {"-", 1},
          {"\u2212\u22125", 3},
          {"-Kč -5", 5},
          {"Kč - 5", 5},
          {"-e5", 1},
          // The currency.
          {"Kč", 3},
          {"Kč ", 4},
          {"Kč.", 4},
          {"Kč .", 5},
          {". Kč", 2},
          {"KČ", 1},
          {"5 KČ", 3},
          {"CX", 1},
          {"5 CZ", 4},
          {"5\u00a0x", 3},
          {"5\u202f", 4},
          {"5  Kč", 3},
          {"5\tKč", 2},
          {"5 Kč Kč", 6},
          {"Kč 5 Kč", 6},
          {"5 Kč..", 6},
          {"5 CZK.", 5},
          {"Kč 12\u00a0x", 8},
          {"Kč 1234\u00a0", 8},
          {"Kč 1\u00a0234\u00a0", 12},
          // Exponents: only in the DOS form, and with a digit.
          {"1e", 2},
          {"1e+", 3},
          {"1e$", 3},
          {"1e$G", 3},
          {"1e$+1", 3},
          {"1e1.5", 3},
          {"e5", 0},
          {"$1", 0},
          {"12,5e3", 4},
          {"1 234e3", 5},
          {"1,-e3", 3},
          {"Kč 5e3", 5},
          {"5e3 Kč", 4},
          // After the final CR nothing may come.
          {"5\r5", 2},
          {"5\r ", 2},
      },
      kWindowsCzNotationBytes);
}

TEST(CzechNotation, RefusesTheDigitPastTheMostSignificantDigits) {
  const std::string most = "1" + std::string(253, '0') + "1";
  EXPECT_EQ(Reading("0000" + most + "000", kWindowsCzNotationBytes), most + "000");
  EXPECT_EQ(Reading(most + "1", kWindowsCzNotationBytes), "refused at 255");
  EXPECT_EQ(Reading("0," + most + "0" + "5", kWindowsCzNotationBytes), "refused at 258");
}

// A text that is not UTF-8 is read in the alphabet's own bytes for the no-break space and č.
TEST(CzechNotation, ReadsTextsThatAreNotUtf8InTheActiveAlphabet) {
  ExpectAccepted({{"1\xA0"
                   "234\xA0"
                   "567,89 K\xE8",
                   "1234567.89"},
                  {"K\xE8 5", "5"},
                  {"5\xA0K\xE8.", "5"}},
                 kWindowsCzNotationBytes);
  ExpectRefused({{"5\xFF"
                  "000",
                  1},
                 {"5 K\x87", 3}},
                kWindowsCzNotationBytes);
  ExpectAccepted({{"5\xFF"
                   "000 K\x87",
                   "5000"}},
                 kKamenickyNotationBytes);
  ExpectRefused({{"5 K\xE8", 3}, {"5 K\x87\xA0", 4}}, kKamenickyNotationBytes);
  ExpectAccepted({{"K\x9F\xFF"
                   "5",
                   "5"}},
                 kLatin2NotationBytes);
  ExpectAccepted({{"5\xFF"
                   "000",
                   "5000"}},
                 kCp437NotationBytes);
  ExpectRefused({{"5 K\x87", 3},
                 {"5\xA0"
                  "000",
                  1}},
                kCp437NotationBytes);
}

// UTF-8 is understood whatever the alphabet; one byte that is not UTF-8 makes the whole text
// 8-bit, so its UTF-8 no-break space is two other characters there.
TEST(CzechNotation, ReadsTheWholeTextOneWay) {
  for (const NotationBytes& bytes : {kCp437NotationBytes, kKamenickyNotationBytes,
                                     kLatin2NotationBytes, kWindowsCzNotationBytes}) {
    ExpectAccepted({{"1\u00a0234 Kč", "1234"}, {"\u2212Kč\u202f5", "-5"}}, bytes);
  }
  ExpectRefused({{"1\u00a0234 K\xE8", 1}}, kWindowsCzNotationBytes);
}

// The bytes a caller passes for each console alphabet are those its table gives to U+00A0 and
// U+010D, and there is none where the table has no such character.
TEST(CzechNotation, TheAlphabetsBytesAreThoseOfTheirTables) {
  const auto byteOf = [](const UpperHalf& table,
                         char16_t character) -> std::optional<std::uint8_t> {
    const auto found = std::ranges::find(table, character);
    if (found == table.end()) return std::nullopt;
    EXPECT_EQ(std::ranges::count(table, character), 1);
    return static_cast<std::uint8_t>(0x80 + (found - table.begin()));
  };
  struct Case {
    const char* name;
    const UpperHalf& table;
    NotationBytes bytes;
  };
  const std::vector<Case> cases = {
      {"CP 437", kCp437UpperHalf, kCp437NotationBytes},
      {"Latin 2", kLatin2UpperHalf, kLatin2NotationBytes},
      {"Kamenický", kKamenickyUpperHalf, kKamenickyNotationBytes},
      {"Windows CZ", kWindowsCzUpperHalf, kWindowsCzNotationBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes.noBreakSpace, byteOf(c.table, u'\u00a0'));
    EXPECT_EQ(c.bytes.smallCCaron, byteOf(c.table, u'\u010d'));
  }
  // The values above, as read from the code charts.
  EXPECT_EQ(kWindowsCzNotationBytes.smallCCaron, 0xE8);
  EXPECT_EQ(kWindowsCzNotationBytes.noBreakSpace, 0xA0);
}

}  // namespace
