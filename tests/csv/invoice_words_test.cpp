// The expected file of the invoice example against the rule set: the words added to every row are
// those the rules say, word by word, for the row's amount in whole haléře with the crowns' full
// name, so that the fixture itself is checked, not only the program against it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/csv_format.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "tests/support/rule_words.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string FieldText(CsvBytes row, const CsvField& field) {
  std::vector<std::uint8_t> value;
  FieldValue(row.subspan(field.start, field.length), value);
  return std::string(value.begin(), value.end());
}

TEST(InvoiceWords, EveryRowOfTheExpectedFileSaysItsAmountAsTheRulesDo) {
  const std::string text = FileText(FIXTURES_DIR "/faktury-slovy.csv");
  const CsvBytes all(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::size_t at = 0;
  std::size_t rows = 0;
  std::vector<CsvField> fields;
  while (at < all.size()) {
    CsvFieldState state = CsvFieldState::kStart;
    const std::optional<std::size_t> end = FindRowEnd(all.subspan(at), CsvDelimiters(';'), state);
    ASSERT_TRUE(end.has_value());
    const CsvBytes row = all.subspan(at, *end);
    at += *end + BytesOf(LineEndAt(all.subspan(at), *end)).size();
    if (rows++ == 0) continue;  // the header
    SplitFields(row, ';', fields);
    ASSERT_EQ(fields.size(), 5u) << "row " << rows;
    const std::string amount = FieldText(row, fields[3]);
    const std::string words = FieldText(row, fields[4]);
    const NotationReading reading = ReadCzechNotation(amount, kCp437NotationBytes);
    if (!reading.value) {
      EXPECT_EQ(words, "") << "row " << rows << ": " << amount;
      continue;
    }
    const std::optional<std::uint64_t> halere =
        HundredthsBelow(*reading.value, 100'000'000'000'000);
    ASSERT_TRUE(halere.has_value()) << amount;
    EXPECT_EQ(words, RuleMoneyWords(reading.value->Negative(), *halere,
                                    {.spelling = Spelling::kToday}, {.fullName = true}))
        << "row " << rows << ": " << amount;
  }
  EXPECT_EQ(rows, 1001u);
}

}  // namespace
