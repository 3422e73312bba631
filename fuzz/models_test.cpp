// The slow models of the fuzz targets on cases whose answers are known, so that a fault of a
// model can neither hide a fault of the code nor raise a false alarm.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/cash_list_reader.h"
#include "fuzz/czech_modern_reader.h"
#include "fuzz/czech_number_reader.h"
#include "fuzz/joined_words.h"
#include "fuzz/number_entry_model.h"
#include "fuzz/property_check.h"
#include "fuzz/reference_number.h"
#include "fuzz/utf8_decoding.h"
#include "tests/support/czech_text.h"
#include "tests/support/hex_bytes.h"

namespace {

Real NumberOf(std::string_view text) {
  return ReferenceNumber(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

struct NumberCase {
  std::string text;
  Real::Bytes expected;
};

TEST(ReferenceNumber, ReadsTheSyntaxAndRoundsOnce) {
  const std::string largest = "170141183460314489226776631181521715200";  // (2^40 - 1) * 2^87
  const std::vector<NumberCase> cases = {
      {"1", {0x81, 0, 0, 0, 0, 0}},
      {"  +1.", {0x81, 0, 0, 0, 0, 0}},
      {".5", {0x80, 0, 0, 0, 0, 0}},
      {"-7", {0x83, 0, 0, 0, 0, 0xE0}},
      {"1e$A", {0xA2, 0x00, 0x00, 0xF9, 0x02, 0x15}},
      {"1E+10", {0xA2, 0x00, 0x00, 0xF9, 0x02, 0x15}},
      {"999999999999", {0xA8, 0xFF, 0x0F, 0xA5, 0xD4, 0x68}},
      // 2^40 + 1 and 2^37 + 1/8 lie halfway between two neighbours and go up, away from zero
      // (to nearest even they would go down); just below halfway goes down.
      {"1099511627777", {0xA9, 0x01, 0, 0, 0, 0}},
      {"-1099511627777", {0xA9, 0x01, 0, 0, 0, 0x80}},
      {"137438953472.125", {0xA6, 0x01, 0, 0, 0, 0}},
      {"1099511627776.9999", {0xA9, 0, 0, 0, 0, 0}},
      // Just below 2^-128 rounds up to it and stays; 2.9e-39 rounds below it and is 0.
      {"2.938735877055718e-39", {0x01, 0, 0, 0, 0, 0}},
      {"2.9e-39", Real::Bytes{}},
      {largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"-" + largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      // Only the value counts: a mantissa past the largest value that rounds to it is read,
      // however many digits it has; halfway to 2^127 is beyond the range.
      {largest.substr(0, 38) + "7", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"170141183460391860479231967448702910464", Real::Bytes{}},
      {"-0", Real::Bytes{}},
      {".", Real::Bytes{}},
      {"12 ", Real::Bytes{}},
      {"\t12", Real::Bytes{}},
      {"12,5", Real::Bytes{}},
      {"1e$-A", Real::Bytes{}},
      {"1e64", Real::Bytes{}},
      {"1e39", Real::Bytes{}},
      {".000000000001e-63", Real::Bytes{}},
      {"1." + std::string(80, '0'), {0x81, 0, 0, 0, 0, 0}},
      {"e5", Real::Bytes{}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HexBytes(NumberOf(c.text)), HexBytes(Real::FromBytes(c.expected)));
  }
}

struct WordsCase {
  std::string words;                   // UTF-8
  std::optional<std::uint32_t> value;  // nothing for words the reader must refuse
  bool negative = false;
  bool elevenToNineteenHundreds = false;
};

TEST(ReadCzechNumber, ReadsTheSpellersGrammarAndRefusesAnythingElse) {
  const std::vector<WordsCase> cases = {
      {"nula", 0},
      {"jedno sto jedna", 101},
      {"jeden tisíc dvěstě třicet čtyři", 1234},
      {"dvanáctset třicet čtyři", 1234, false, true},
      {"tři milióny dvanáctset třicet čtyři", 3001234, false, true},
      {"dvacet jeden milión", 21000000},
      {"jedno sto dvanáct tisíc", 112000},
      {"mínus tři", 3, true},
      {"devětset devadesát devět miliónů devětset devadesát devět tisíc devětset devadesát devět",
       999999999},
      {"jedna tisíc", std::nullopt},
      {"jeden", std::nullopt},
      {"dva tisíc", std::nullopt},
      {"dvanáct tisíce", std::nullopt},
      {"pět milióny", std::nullopt},
      {"jedno", std::nullopt},
      {"dvě", std::nullopt},
      {"tisíc", std::nullopt},
      {"mínus", std::nullopt},
      {"mínus nula", std::nullopt},
      {"jeden tisíc jedenáctset", std::nullopt},
      {"jeden tisíc jeden milión", std::nullopt},
      {"dvacet dvacet", std::nullopt},
      {" jedna", std::nullopt},
      {"jedna  dva", std::nullopt},
      {"jedna ", std::nullopt},
      {"", std::nullopt},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.words);
    const CzechReading reading = ReadCzechNumber(KamenickyBytes(c.words));
    if (!c.value) {
      EXPECT_FALSE(reading.fault.empty());
      continue;
    }
    EXPECT_EQ(reading.fault, "");
    EXPECT_EQ(reading.number.value, *c.value);
    EXPECT_EQ(reading.number.negative, c.negative);
    EXPECT_EQ(reading.number.elevenToNineteenHundreds, c.elevenToNineteenHundreds);
  }
}

struct ModernCase {
  std::string words;                   // UTF-8
  std::optional<std::uint64_t> whole;  // nothing for words the reader must refuse
  std::uint32_t halers = 0;
  bool negative = false;
};

void ExpectReadings(const std::vector<ModernCase>& cases, ModernReading (*read)(std::string_view)) {
  for (const ModernCase& c : cases) {
    SCOPED_TRACE(c.words);
    const ModernReading reading = read(KamenickyBytes(c.words));
    if (!c.whole) {
      EXPECT_FALSE(reading.fault.empty());
      continue;
    }
    EXPECT_EQ(reading.fault, "");
    EXPECT_EQ(reading.number.whole, *c.whole);
    EXPECT_EQ(reading.number.halers, c.halers);
    EXPECT_EQ(reading.number.negative, c.negative);
  }
}

TEST(ReadModernNumber, ReadsTodaysGrammarAndRefusesAnythingElse) {
  ExpectReadings(
      {
          {"nula", 0},
          {"sto jedna", 101},
          {"tisíc dvě stě třicet čtyři", 1234},
          {"milion jeden tisíc", 1001000},
          {"dvacet jedna miliarda", 21000000000},
          {"dvacet dvě miliardy dva miliony", 22002000000},
          {"miliarda jeden milion", 1001000000},
          {"mínus tisíc", 1000, 0, true},
          {"devět set devadesát devět miliard devět set devadesát devět milionů devět set "
           "devadesát devět tisíc devět set devadesát devět",
           999999999999},
          {"jeden tisíc", std::nullopt},
          {"jedna tisíc", std::nullopt},
          {"milion tisíc", std::nullopt},
          {"dva miliardy", std::nullopt},
          {"dvacet jeden miliarda", std::nullopt},
          {"dvě tisíce", std::nullopt},
          {"pět miliony", std::nullopt},
          {"dvěstě", std::nullopt},
          {"jedno sto", std::nullopt},
          {"dva sta", std::nullopt},
          {"milión", std::nullopt},
          {"sto jeden", std::nullopt},
          {"dvě", std::nullopt},
          {"tisíc miliarda", std::nullopt},
          {"mínus", std::nullopt},
          {"jedna ", std::nullopt},
      },
      ReadModernNumber);
}

TEST(ReadModernAmount, ReadsCrownsAndHalersAndRefusesAnythingElse) {
  ExpectReadings(
      {
          {"nula korun", 0},
          {"jedna koruna", 1},
          {"dvacet dvě koruny", 22},
          {"tisíc korun", 1000},
          {"dvacet jedna miliarda korun", 21000000000},
          {"jeden haléř", 0, 1},
          {"mínus pět korun dvacet pět haléřů", 5, 25, true},
          {"tisíc dvě stě třicet čtyři koruny padesát šest haléřů", 1234, 56},
          {"jeden koruna", std::nullopt},
          {"dva koruny", std::nullopt},
          {"jedna haléř", std::nullopt},
          {"dvě haléře", std::nullopt},
          {"pět koruny", std::nullopt},
          {"sto haléřů", std::nullopt},
          {"tisíc", std::nullopt},
          {"nula", std::nullopt},
          {"haléřů", std::nullopt},
          {"jedna koruna jedna koruna", std::nullopt},
      },
      ReadModernAmount);
}

TEST(SplitJoinedWords, PutsTheBlanksBackBetweenTheWordsOfEachNumeral) {
  const auto split = [](std::string_view joined, JoinedSpelling spelling) {
    return SplitJoinedWords(KamenickyBytes(joined), spelling);
  };
  EXPECT_EQ(split("jedentisícjednostojedenáct", JoinedSpelling::kDos),
            KamenickyBytes("jeden tisíc jedno sto jedenáct"));
  EXPECT_EQ(split("dvěstědvamilióny", JoinedSpelling::kDos), KamenickyBytes("dvěstě dva milióny"));
  EXPECT_EQ(
      split("mínus tisícdvěstětřicetčtyři koruny padesátšest haléřů", JoinedSpelling::kModern),
      KamenickyBytes("mínus tisíc dvě stě třicet čtyři koruny padesát šest haléřů"));
  EXPECT_EQ(split("dvacetjednamiliardašestset", JoinedSpelling::kModern),
            KamenickyBytes("dvacet jedna miliarda šest set"));
  EXPECT_EQ(split("Sorry!", JoinedSpelling::kModern), "Sorry!");
}

TEST(JoinedArguments, JoinsWithinTheLineOrGivesNothing) {
  EXPECT_EQ(JoinedArguments("   12  \t\t 345   "), "12 345");
  EXPECT_EQ(JoinedArguments(std::string(300, 'x')), std::string(255, 'x'));
  EXPECT_EQ(JoinedArguments(std::string(254, 'x') + " y"), std::string(254, 'x') + " ");
  EXPECT_EQ(JoinedArguments(" \t\x01 "), std::nullopt);
}

struct PromptingCase {
  std::string input;
  std::string line;
  std::size_t prompts;
  bool readPastEnd;
  std::size_t promptsBeforeReadPastEnd;
};

TEST(PromptingOn, ReadsLinesUntilOneIsNotEmptyOrTheInputEnds) {
  const std::vector<PromptingCase> cases = {
      {"\r\n\n7\n", "7", 3, false, 0},
      {"", "", 1, true, 1},
      {"\n\n", "", 3, true, 3},
      // A CR ends the line with nothing read past it; the LF after it comes with the next line.
      {"7\r", "7", 1, false, 0},
      {"\r", "", 2, true, 2},
      {"\r\n7", "7", 2, true, 2},
      {"\x1A"
       "5\n",
       "", 1, false, 0},
      {"\n\r5", "5", 3, true, 3},
      {std::string(300, '9') + "\n", std::string(255, '9'), 1, false, 0},
  };
  for (const PromptingCase& c : cases) {
    SCOPED_TRACE(Printable(c.input));
    const Prompting prompting = PromptingOn(c.input);
    EXPECT_EQ(prompting.line, c.line);
    EXPECT_EQ(prompting.prompts, c.prompts);
    EXPECT_EQ(prompting.readPastEnd, c.readPastEnd);
    EXPECT_EQ(prompting.promptsBeforeReadPastEnd, c.promptsBeforeReadPastEnd);
  }
}

struct Utf8Case {
  std::string text;
  std::optional<std::u32string> codePoints;
};

TEST(DecodeUtf8, ReadsWellFormedUtf8AndRefusesEverythingElse) {
  const std::vector<Utf8Case> cases = {
      {"", U""},
      {"a\r\n", U"a\r\n"},
      {"\xC4\x8D", U"\u010D"},
      {"\xE2\x94\x80\xEF\xBF\xBD", U"\u2500\uFFFD"},
      {"\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"\xF4\x90\x80\x80", std::nullopt},  // U+110000
      {"\xC0\xAF", std::nullopt},          // "/" in two bytes
      {"\xC1\xBF", std::nullopt},
      {"\xE0\x9F\xBF", std::nullopt},  // U+07FF in three bytes
      {"\xF0\x8F\xBF\xBF", std::nullopt},
      {"\xED\xA0\x80", std::nullopt},  // a surrogate
      {"\xED\xBF\xBF", std::nullopt},
      {"\x80", std::nullopt},
      {"a\xC4", std::nullopt},
      {"\xC4"
       "a",
       std::nullopt},
      {"\xE2\x94", std::nullopt},
      {"\xF8\x88\x80\x80\x80", std::nullopt},
      {"\xFF", std::nullopt},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(Printable(c.text));
    EXPECT_EQ(DecodeUtf8(c.text), c.codePoints);
  }
}

// A row read back as its three numbers, "denomination count value" in haléře and pieces.
std::optional<std::string> RowNumbers(std::string_view row) {
  const std::optional<ShownRow> read = ReadRow(row);
  if (!read) return std::nullopt;
  return read->denomination.value.get_str() + " " + read->count.value.get_str() + " " +
         read->value.value.get_str();
}

TEST(ReadRow, ReadsTheFieldsInTheirPlacesOrSetApartAndRefusesThemRunTogether) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"   0.50    1     0.50", "50 1 50"},
      {"5000.00   20100000.00", "500000 20 10000000"},  // the value fills its field
      {"5000.00  999 4995000.00", "500000 999 499500000"},
      {"5000.00  10000 50000000.00", "500000 10000 5000000000"},
      {"5000.00 26843134215000.00", std::nullopt},
      {"5000.00  9994995000.00", std::nullopt},
      {"  0.50    1     0.50", std::nullopt},   // a place short
      {"   0.50   1      0.50", std::nullopt},  // the count out of its place
      {"   0.50    1     0.5 ", std::nullopt},
      {"   0.50   01     0.50", std::nullopt},
      {"   0.50    1    -0.50", "50 1 -50"},
      {"   .50     1     0.50", std::nullopt},
      {"5000.00  999 4995000.00 ", std::nullopt},
  };
  for (const auto& [row, numbers] : cases) {
    SCOPED_TRACE(row);
    EXPECT_EQ(RowNumbers(row), numbers);
  }
}

TEST(ReadField, ReadsARightAlignedNumberThatGrowsPastItsWidth) {
  EXPECT_EQ(ReadField("   0.01", 7, 2)->value, 1);
  EXPECT_EQ(ReadField("0.01", 4, 2)->value, 1);
  EXPECT_EQ(ReadField("180.00", 4, 2)->value, 18000);
  EXPECT_EQ(ReadField("1234567890.10", 7, 2)->integerDigits, 10);
  EXPECT_TRUE(ReadField("  -0.00", 7, 2)->negative);
  EXPECT_FALSE(ReadField(" 180.00", 4, 2));
  EXPECT_FALSE(ReadField("  0.01", 7, 2));
  EXPECT_FALSE(ReadField("   0.1 ", 7, 2));
  EXPECT_FALSE(ReadField("    1.0", 7, 2));
  EXPECT_FALSE(ReadField("   00.10", 7, 2));
}

TEST(CrLfLines, SplitsAtEveryCrLfAndWantsOneAtTheEnd) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(CrLfLines("\r\na\r\n\r\n"), Lines({"", "a", ""}));
  EXPECT_EQ(CrLfLines(""), Lines());
  EXPECT_EQ(CrLfLines("a\r\nb"), std::nullopt);
  EXPECT_EQ(CrLfLines("a\n"), std::nullopt);
}

}  // namespace
