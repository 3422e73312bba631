// The slow models of the fuzz targets on cases whose answers are known, so that a fault of a
// model can neither hide a fault of the code nor raise a false alarm.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/cash_list_reader.h"
#include "fuzz/csv_file_model.h"
#include "fuzz/number_entry_model.h"
#include "fuzz/property_check.h"
#include "fuzz/reference_number.h"
#include "fuzz/utf8_decoding.h"
#include "tests/support/czech_text.h"
#include "tests/support/exact_real.h"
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

std::optional<mpq_class> ExactNumberOf(std::string_view text) {
  return ExactNumber(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The value before any rounding, far past the type's range and below its smallest magnitude.
TEST(ExactNumber, ReadsTheSyntaxExactlyOrGivesNothing) {
  const std::vector<std::pair<std::string, std::optional<mpq_class>>> cases = {
      {"  -12.50", mpq_class(-25, 2)},
      {"1234.499999", mpq_class(1234499999, 1000000)},
      {"2.5e-1", mpq_class(1, 4)},
      {"+.5E1", mpq_class(5)},
      {"1e$A", mpq_class(10000000000)},
      {"1e15", mpq_class(1000000000000000)},
      {"999999999999999.995", mpq_class(mpz_class("999999999999999995")) / 1000},
      {"1e63", ExactPowerOfTen(63)},
      {"1e-63", ExactPowerOfTen(-63)},
      {".", mpq_class(0)},
      {"-0", mpq_class(0)},
      {"1e64", std::nullopt},
      {"12 ", std::nullopt},
      {"\t12", std::nullopt},
      {"12,5", std::nullopt},
      {"1 234", std::nullopt},
      {"5 Kc", std::nullopt},
      {"e5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ExactNumberOf(text), value);
  }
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
      {"5000.00   20 100000.00", "500000 20 10000000"},
      {"5000.00   20100000.00", std::nullopt},  // the value touches the count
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

struct CsvModelCase {
  std::string file;
  std::optional<char> given;
  bool utf8 = true;
  // Each row as "WRITTEN|LINE END|FIELDS".
  std::vector<std::string> rows;
  std::optional<char> delimiter;
  CsvModelEnd end = CsvModelEnd::kEndOfFile;
  std::uint64_t endRow = 0;
};

std::vector<std::string> ModelRows(const CsvModelFile& model) {
  std::vector<std::string> rows;
  for (const CsvModelRow& row : model.rows) {
    rows.push_back(row.written + "|" + row.lineEnd + "|" + std::to_string(row.fields.size()));
  }
  return rows;
}

TEST(CsvModel, ReadsRowsFieldsAndTheDelimiterByTheFormatsRules) {
  using Rows = std::vector<std::string>;
  const std::vector<CsvModelCase> cases = {
      {"a;b\r\n1;2\n3;4\r5", std::nullopt, true,
       Rows({"a;b|\r\n|2", "1;2|\n|2", "3;4|\r|2", "5||1"}), ';'},
      // A quote opens quotes only at the start of a field; there it holds delimiters and line
      // ends, and a doubled one is one.
      {"\"x;\ny\";1\nc\"d;2\n\"e\"\"\";3\n", std::nullopt, true,
       Rows({"\"x;\ny\";1|\n|2", "c\"d;2|\n|2", "\"e\"\"\";3|\n|2"}), ';'},
      // The first row that is not empty chooses: a TAB before a comma, a decimal comma is none.
      {"\n\ta,b\n", std::nullopt, true, Rows({"|\n|0", "\ta,b|\n|2"}), '\t'},
      {"x,\"1;2\"\n", std::nullopt, true, Rows({"x,\"1;2\"|\n|2"}), ','},
      {"1234,56\n7\n", std::nullopt, true, Rows({"1234,56|\n|1", "7|\n|1"}), std::nullopt},
      // One column: a later row with a ";" outside quotes goes back as one quoted field.
      {"\xEF\xBB\xBF"
       "5\nx;y\n\"a;b\"\n\"a\"b;c\"\n",
       std::nullopt, true,
       Rows({"\xEF\xBB\xBF"
             "5|\n|1",
             "\"x;y\"|\n|1", "\"a;b\"|\n|1", "\"ab;c\"\"\"|\n|1"}),
       std::nullopt},
      // The delimiter given is the only one, from the first row on.
      {"\"b|c\"|a;d\n", '|', true, Rows({"\"b|c\"|a;d|\n|2"}), '|'},
      {"a;1\n2;\"3\n4\n", std::nullopt, true, Rows({"a;1|\n|2"}), ';', CsvModelEnd::kQuoteNotEnded,
       2},
      {"a;1\n\xC4;2\n", std::nullopt, true, Rows({"a;1|\n|2"}), ';', CsvModelEnd::kNotUtf8, 2},
      {"a;1\n\xC4;2\n", std::nullopt, false, Rows({"a;1|\n|2", "\xC4;2|\n|2"}), ';'},
      // A closing quote last in the file ends the quotes.
      {"\"a\"", std::nullopt, true, Rows({"\"a\"||1"}), std::nullopt},
  };
  for (const CsvModelCase& c : cases) {
    SCOPED_TRACE(Printable(c.file));
    const CsvModelFile model = ReadCsvModel(c.file, c.given, c.utf8);
    EXPECT_EQ(ModelRows(model), c.rows);
    EXPECT_EQ(model.delimiter, c.delimiter);
    EXPECT_EQ(model.end, c.end);
    EXPECT_EQ(model.endRow, c.endRow);
  }
}

TEST(CsvModel, AValueLosesItsQuotesAndKeepsWhatFollowsThem) {
  EXPECT_EQ(CsvModelValue("\"a\"\"b\"c"), "a\"bc");
  EXPECT_EQ(CsvModelValue("a\"b"), "a\"b");
  EXPECT_EQ(CsvModelValue("\"open"), "open");
  EXPECT_EQ(CsvModelValue(""), "");
}

}  // namespace
