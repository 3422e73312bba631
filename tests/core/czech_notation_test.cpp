#include "core/czech_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console_alphabet/upper_half_characters.h"
#include "core/exact_decimal.h"
#include "tests/support/hex_bytes.h"

namespace {

// What the reader makes of a text: the value's canonical text, or where it was refused, or where
// it became too large.
std::string Reading(const std::string& text, const NotationBytes& bytes) {
  const NotationReading reading = ReadCzechNotation(text, bytes);
  if (reading.tooLarge) return "too large at " + std::to_string(reading.refusedAt);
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
          {". Kč", 1},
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

// A point is a group mark in a well-formed grouping (a first group of one to three digits, not
// beginning with 0, then groups of three): several of them always, one before the decimal comma,
// and one alone only with a currency written; else it is the decimal point.
TEST(CzechNotation, ReadsPointsBetweenGroups) {
  ExpectAccepted(
      {
          // One point with a currency.
          {"2.000 Kč", "2000"},
          {"1.800 Kč", "1800"},
          {"1.005 Kč", "1005"},
          {"Kč 1.800", "1800"},
          {"Kč. 1.800", "1800"},
          {"2.000CZK", "2000"},
          {"CZK 999.999", "999999"},
          {"2.000 €", "2000"},
          {"EUR 2.000", "2000"},
          {"-2.000 Kč", "-2000"},
          {"Kč -1.800", "-1800"},
          {"1.805,50 Kč", "1805.5"},
          {"1.000,50 Kč", "1000.5"},
          {"Kč 3.255,\u2013", "3255"},
          // With a currency, but no grouping: the decimal point.
          {"0.125 Kč", "0.125"},
          {"01.000 Kč", "1"},
          {"12.34 Kč", "12.34"},
          {"1.2345 Kč", "1.2345"},
          {"1.23 Kč", "1.23"},
          {"1000.000 Kč", "1000"},
          {".500 Kč", "0.5"},
          {"1 234.567 Kč", "1234.567"},
          // Several points, with or without a currency.
          {"2.000.000", "2000000"},
          {"1.234.567", "1234567"},
          {"12.345.678", "12345678"},
          {"1.234.567.890", "1234567890"},
          {"1.234.567 Kč", "1234567"},
          {"Kč 1.234.567", "1234567"},
          {"1.234.567,89", "1234567.89"},
          {"1.234.567,-", "1234567"},
          // One point without a currency: the decimal point.
          {"1.005", "1.005"},
          {"2.675", "2.675"},
          {"12.5", "12.5"},
          {"2.000", "2"},
          {"2.000e3", "2000"},
          {".5", "0.5"},
          {"-.5", "-0.5"},
      },
      kWindowsCzNotationBytes);
  ExpectRefused(
      {
          // Not a grouping, and two points are no decimal point.
          {"1.000.5", 7},
          {"1.000.50 Kč", 8},
          {"1.0000.000", 6},
          {"01.000.000", 6},
          {"1234.567.890", 8},
          {"1.234.567.-", 10},
          {"1.234.567.8", 11},
          // A first group with a leading zero is none, so the point is the decimal point.
          {"01.234,5", 6},
          {"0.123,45 Kč", 5},
          // No exponent with a currency.
          {"2.000e3 Kč", 8},
      },
      kWindowsCzNotationBytes);
}

// Whole crowns take the en dash as they take one or two hyphens.
TEST(CzechNotation, ReadsTheEnDashOfWholeCrowns) {
  ExpectAccepted(
      {
          {"500,\u2013", "500"},
          {"Kč 500,\u2013", "500"},
          {"500,\u2013 Kč", "500"},
          {"500,\u2013Kč", "500"},
          {"1 234,\u2013", "1234"},
          {"1.234,\u2013", "1234"},
          {"500.\u2013", "500"},
          {"-500,\u2013", "-500"},
      },
      kWindowsCzNotationBytes);
  ExpectRefused(
      {
          {"500,\u2013\u2013", 7},
          {"500,\u2013-", 7},
          {"500,-\u2013", 5},
          {"\u20135", 0},
          {",\u2013", 1},
          {"500,\u2013e3", 7},
      },
      kWindowsCzNotationBytes);
  ExpectAccepted({{"500,\x96", "500"}, {"500,\x96 K\xE8", "500"}}, kWindowsCzNotationBytes);
  ExpectRefused({{"500,\x96", 4}}, kKamenickyNotationBytes);
}

// A number has a digit: a sign or a decimal mark alone is none.
TEST(CzechNotation, RefusesASignOrAMarkWithoutDigits) {
  ExpectRefused(
      {
          {".", 1},
          {"-.", 2},
          {"+.", 2},
          {"\u2212.", 4},
          {",", 1},
          {"-,", 2},
          {".e5", 1},
          {"-.E+3", 2},
          {". ", 1},
          {"Kč .", 5},
          {"-", 1},
          {"\u2212", 3},
          {"+", 1},
      },
      kWindowsCzNotationBytes);
}

struct Currencied {
  std::string text;
  std::string value;  // canonical
  WrittenCurrency currency;
};

// The reading tells which currency the text names, and reads € and EUR as it reads Kč and CZK.
TEST(CzechNotation, TellsTheCurrencyWritten) {
  const std::vector<Currencied> cases = {
      {"12", "12", WrittenCurrency::kNone},
      {"1.005", "1.005", WrittenCurrency::kNone},
      {"1e3", "1000", WrittenCurrency::kNone},
      {"12 Kč", "12", WrittenCurrency::kCzk},
      {"Kč. 12", "12", WrittenCurrency::kCzk},
      {"CZK 12", "12", WrittenCurrency::kCzk},
      {"12,-Kč", "12", WrittenCurrency::kCzk},
      {"12 €", "12", WrittenCurrency::kEur},
      {"12€", "12", WrittenCurrency::kEur},
      {"12\u00a0€", "12", WrittenCurrency::kEur},
      {"12\u202f€", "12", WrittenCurrency::kEur},
      {"€12", "12", WrittenCurrency::kEur},
      {"€ 12", "12", WrittenCurrency::kEur},
      {"€.5", "0.5", WrittenCurrency::kEur},
      {"EUR 12", "12", WrittenCurrency::kEur},
      {"EUR12", "12", WrittenCurrency::kEur},
      {"12 EUR", "12", WrittenCurrency::kEur},
      {"12EUR", "12", WrittenCurrency::kEur},
      {"1 234,50 €", "1234.5", WrittenCurrency::kEur},
      {"12,– €", "12", WrittenCurrency::kEur},
      {"-€ 5", "-5", WrittenCurrency::kEur},
      {"€ -5", "-5", WrittenCurrency::kEur},
      {"\u22125 EUR", "-5", WrittenCurrency::kEur},
      {" \t12 €\r", "12", WrittenCurrency::kEur},
  };
  for (const Currencied& c : cases) {
    SCOPED_TRACE("text " + HexBytes(c.text) + " \"" + c.text + "\"");
    const NotationReading reading = ReadCzechNotation(c.text, kWindowsCzNotationBytes);
    ASSERT_TRUE(reading.value.has_value()) << "refused at " << reading.refusedAt;
    EXPECT_EQ(CanonicalText(*reading.value).View(), c.value);
    EXPECT_EQ(reading.currency, c.currency);
  }
  const NotationReading eightBit = ReadCzechNotation("12 \x80", kWindowsCzNotationBytes);
  EXPECT_EQ(eightBit.currency, WrittenCurrency::kEur);
  ExpectRefused(
      {
          {"€", 3},
          {"€ ", 4},
          {"EUR", 3},
          {"EU 5", 2},
          {"E5", 1},
          {"5 EU", 4},
          {"5 E", 3},
          {"5 eur", 2},
          {"12 € €", 7},
          {"€ 12 Kč", 7},
          {"12 €.", 6},
          {"5e3 €", 4},
          {"€ 5e3", 5},
          {"EUR 5E3", 5},
          {"€  5", 4},
      },
      kWindowsCzNotationBytes);
  ExpectRefused({{"12 \x80", 3}}, kKamenickyNotationBytes);
}

// An exponent too large for ExactDecimal makes a number too large, and one too far below zero a
// refusal, at the digit that takes it past the limit; up to the limit the value is exact, and zero
// is zero whatever its exponent.
TEST(CzechNotation, TellsAnExponentPastTheLimit) {
  ExpectAccepted(
      {
          {"1e1000000000000000", "1e1000000000000000"},
          {"10e999999999999999", "1e1000000000000000"},
          {"0.01e1000000000000002", "1e1000000000000000"},
          {"1e-1000000000000000", "1e-1000000000000000"},
          {"0.1e-999999999999999", "1e-1000000000000000"},
          {"0e99999999999999999999999", "0"},
          {"-0e-99999999999999999999999", "0"},
      },
      kWindowsCzNotationBytes);
  const std::vector<std::pair<std::string, std::string>> pastTheLimit = {
      {"1e1000000000000001", "too large at 17"},
      {"100e999999999999999", "too large at 18"},
      {"1e99999999999999999999999", "too large at 17"},
      {"1e999999999999999999999", "too large at 17"},
      {"-1e99999999999999999999999", "too large at 18"},
      {"1e$FFFFFFFFFFFFFFFFFFFFFFF", "too large at 15"},
      {" 1e99999999999999999999999 \r", "too large at 18"},
      {"1e1000000000000001x", "refused at 18"},
      {"1e-1000000000000001", "refused at 18"},
      {"1e-99999999999999999999", "refused at 18"},
      {"1e-$FFFFFFFFFFFFFFFFFFFFFFF", "refused at 16"},
      {"0.001e-999999999999998", "refused at 21"},
  };
  for (const auto& [text, reading] : pastTheLimit) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_EQ(Reading(text, kWindowsCzNotationBytes), reading);
  }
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
    EXPECT_EQ(c.bytes.euroSign, byteOf(c.table, u'\u20ac'));
    EXPECT_EQ(c.bytes.enDash, byteOf(c.table, u'\u2013'));
  }
  // The values above, as read from the code charts.
  EXPECT_EQ(kWindowsCzNotationBytes.smallCCaron, 0xE8);
  EXPECT_EQ(kWindowsCzNotationBytes.noBreakSpace, 0xA0);
  EXPECT_EQ(kWindowsCzNotationBytes.euroSign, 0x80);
  EXPECT_EQ(kWindowsCzNotationBytes.enDash, 0x96);
}

}  // namespace
