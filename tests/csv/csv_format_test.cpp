#include "core/csv_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

CsvBytes BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// The values of the fields of `row`, unquoted.
std::vector<std::string> ValuesOf(std::string_view row, std::uint8_t delimiter) {
  std::vector<CsvField> fields;
  SplitFields(BytesOf(row), delimiter, fields);
  std::vector<std::string> values;
  std::vector<std::uint8_t> value;
  for (const CsvField& field : fields) {
    FieldValue(BytesOf(row.substr(field.start, field.length)), value);
    values.push_back(TextOf(value));
  }
  return values;
}

TEST(CsvRows, EndAtTheFirstLineEndOutsideQuotes) {
  struct Case {
    std::string_view held;
    std::optional<std::size_t> end;
    CsvFieldState stateAfter;
  };
  const Case cases[] = {
      {"a;b\nc", 3, CsvFieldState::kStart},
      {"a;b\r\n", 3, CsvFieldState::kStart},
      {"a;b\rc;d\r", 3, CsvFieldState::kStart},  // a lone CR ends a row too
      {"\"a\nb\";c\nd", 7, CsvFieldState::kStart},
      {"\"a\"\"\nb\"\n", 7, CsvFieldState::kStart},  // a doubled quote stays inside the field
      {"1;monitor 27\";100\n2", 17, CsvFieldState::kStart},  // a quote inside a field is a byte
      {"1;\"a\"b\"\n", 7, CsvFieldState::kStart},  // and so is one after the closing quote
      {"\"open\n", std::nullopt, CsvFieldState::kQuoted},
      {"no end", std::nullopt, CsvFieldState::kPlain},
      {"", std::nullopt, CsvFieldState::kStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    CsvFieldState state = CsvFieldState::kStart;
    EXPECT_EQ(FindRowEnd(BytesOf(c.held), CsvDelimiters(';'), state), c.end);
    EXPECT_EQ(state, c.stateAfter);
  }
}

TEST(CsvRows, CarryTheQuotesFromOnePartOfARowToTheNext) {
  CsvFieldState state = CsvFieldState::kStart;
  EXPECT_EQ(FindRowEnd(BytesOf("1;\"line\n"), CsvDelimiters(';'), state), std::nullopt);
  EXPECT_EQ(state, CsvFieldState::kQuoted);
  EXPECT_EQ(FindRowEnd(BytesOf("break\";2\n3"), CsvDelimiters(';'), state), 8u);
  EXPECT_EQ(state, CsvFieldState::kStart);
}

TEST(CsvRows, EndWithCrLfLfOrALoneCr) {
  struct Case {
    std::string_view held;
    std::size_t at;
    CsvLineEnd lineEnd;
  };
  const Case cases[] = {
      {"a\nb", 1, CsvLineEnd::kLf}, {"a\r\nb", 1, CsvLineEnd::kCrLf},
      {"a\rb", 1, CsvLineEnd::kCr}, {"a\r\r\n", 1, CsvLineEnd::kCr},
      {"a\r", 1, CsvLineEnd::kCr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    EXPECT_EQ(LineEndAt(BytesOf(c.held), c.at), c.lineEnd);
  }
}

TEST(CsvDelimiter, IsASemicolonThenATabThenACommaNotBetweenDigits) {
  struct Case {
    std::string_view firstRow;
    std::optional<std::uint8_t> delimiter;
  };
  const Case cases[] = {
      {"a;b,c\td", ';'},
      {"a\tb,c", '\t'},
      {"a,b", ','},
      {"\"x;y\",z", ','},  // a ; inside quotes counts for nothing
      {"\"a\tb\";c", ';'},
      {"100.55,a", ','},
      {"1,5,x", ','},
      {",5", ','},
      // Otherwise the file is one column: a decimal comma, or no delimiter at all.
      {"1234,56", std::nullopt},
      {"1,5,7", std::nullopt},
      {"castka", std::nullopt},
      {"\"a\tb\"", std::nullopt},
      {"\"a,b\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstRow);
    EXPECT_EQ(DetectDelimiter(BytesOf(c.firstRow)), c.delimiter);
  }
}

TEST(CsvFields, SplitOutsideQuotesAndLoseTheirQuotes) {
  struct Case {
    std::string_view row;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"a;b;c", {"a", "b", "c"}},
      {"", {""}},
      {";", {"", ""}},
      {"\"a;b\";c", {"a;b", "c"}},
      {"\"he said \"\"hi\"\"\";2", {"he said \"hi\"", "2"}},
      {"\"two\r\nlines\";x", {"two\r\nlines", "x"}},
      {"\"\"", {""}},
      {"\"a\"b;c", {"ab", "c"}},  // what follows the closing quote is kept
      {"1;monitor 27\";100", {"1", "monitor 27\"", "100"}},  // a quote inside a field is a byte
      {"a\"b\";c", {"a\"b\"", "c"}},
      {"1 234,56 K\xC4\x8D", {"1 234,56 K\xC4\x8D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(ValuesOf(c.row, ';'), c.values);
  }
}

TEST(CsvFields, AreQuotedOnlyWhenTheyHoldTheDelimiterAQuoteOrALineEnd) {
  struct Case {
    std::string_view value;
    char delimiter;
    std::string_view written;
  };
  const Case cases[] = {
      {"plain words", ';', "plain words"},
      {"1234,56", ';', "1234,56"},
      {"1234,56", ',', "\"1234,56\""},
      {"a;b", ';', "\"a;b\""},
      {"tab\there", '\t', "\"tab\there\""},
      {"say \"hi\"", ';', "\"say \"\"hi\"\"\""},
      {"cr\r", ';', "\"cr\r\""},
      {"lf\n", ';', "\"lf\n\""},
      {"", ';', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<std::uint8_t> out;
    AppendField(BytesOf(c.value), static_cast<std::uint8_t>(c.delimiter), out);
    EXPECT_EQ(TextOf(out), c.written);
  }
}

// Any values written as fields of a row read back as the same values, whatever they hold.
TEST(CsvFields, WrittenAndReadBackAreTheSameValues) {
  std::mt19937 random(20260101);
  constexpr std::string_view kAlphabet = ";,\t\"\r\n a1\xC3\xA1";
  for (int round = 0; round < 2000; ++round) {
    const std::uint8_t delimiter = round % 3 == 0 ? ';' : (round % 3 == 1 ? ',' : '\t');
    std::vector<std::string> values(1 + random() % 5);
    for (std::string& value : values) {
      const std::size_t length = random() % 6;
      for (std::size_t k = 0; k < length; ++k) value += kAlphabet[random() % kAlphabet.size()];
    }
    std::vector<std::uint8_t> row;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (k > 0) row.push_back(delimiter);
      AppendField(BytesOf(values[k]), delimiter, row);
    }
    const std::string text = TextOf(row) + "\n";
    CsvFieldState state = CsvFieldState::kStart;
    ASSERT_EQ(FindRowEnd(BytesOf(text), CsvDelimiters(delimiter), state), text.size() - 1) << text;
    EXPECT_EQ(ValuesOf(TextOf(row), delimiter), values) << text;
  }
}

TEST(CsvUtf8, IsValidOnlyForWellFormedSequences) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},
      {"\xC4\x8D", true},           // č
      {"\xE2\x88\x92", true},       // U+2212
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xEF\xBB\xBFtext", true},   // a byte order mark
      {"\x8D", false},              // a continuation byte alone
      {"\xC4", false},              // cut short
      {"\xC0\xAF", false},          // longer than it needs
      {"\xE0\x80\xAF", false},      // longer than it needs
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE8", false},              // č of Windows-1250
      {"\xC4x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsValidUtf8(BytesOf(c.text)), c.valid);
  }
}

}  // namespace
