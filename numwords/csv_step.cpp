#include "numwords/csv_step.h"

#include <optional>
#include <string>
#include <vector>

#include "base/counted_string.h"
#include "console_alphabet/console_alphabet.h"
#include "core/csv_format.h"
#include "core/czech_notation.h"
#include "csv/csv_driver.h"
#include "number_entry/number_entry.h"
#include "numwords/report_segment.h"
#include "real/real.h"
#include "runtime/report_place.h"
#include "startup/quoted_input.h"

namespace {

constexpr ReportPlace kCsvRowRead{kNumwordsSegment, 0x0004};
constexpr ReportPlace kCsvRowWritten{kNumwordsSegment, 0x0005};

constexpr std::string_view kWordsHeader = "slovy";

// The words of a field in the file's encoding, or none when it is not a number. A Windows-1250
// file gets the Kamenický words turned into its letters; UTF-8 ones come from the core as they
// are.
std::optional<CountedString<255>> WordsOfField(CsvBytes field, const SpellingStyle& style,
                                               CsvEncoding encoding) {
  std::optional<CountedString<255>> words;
  if (style.spelling == Spelling::kToday) {
    const NotationReading reading = ReadCzechNotation(
        field, encoding == CsvEncoding::kCp1250 ? kWindowsCzNotationBytes : kCp437NotationBytes);
    if (reading.tooLarge) words = WordsPastTheLimit();
    if (reading.value) words = SpellExactNumber(*reading.value, style);
  } else if (field.size() <= CountedString<255>::kMaximum) {
    CountedString<255> text;
    text.Append(field);
    const std::optional<Real> value = ReadNumber(text);
    if (value) words = SpellNumber(*value, style);
  }
  if (words && encoding == CsvEncoding::kCp1250) WindowsCzInPlace(*words);
  return words;
}

class CsvSpeller {
 public:
  CsvSpeller(SpellingStyle style, const CsvOptions& csv) : style_(style), csv_(csv) {
    style_.encoding =
        csv.encoding == CsvEncoding::kUtf8 ? WordEncoding::kUtf8 : WordEncoding::kKamenicky;
  }

  std::string Row(const CsvRow& row, CsvWriter& out) {
    out.Start(row.bytes);
    std::string problem;
    if (row.fields.size() <= csv_.column) {
      if (row.first) {
        out.Add(kWordsHeader);
      } else {
        out.Add(CsvBytes());
        problem = "no column " + std::to_string(csv_.column + 1);
      }
    } else {
      FieldValue(row.Field(csv_.column), value_);
      const std::optional<CountedString<255>> words = WordsOfField(value_, style_, csv_.encoding);
      if (words) {
        out.Add(words->Bytes());
      } else if (row.first) {
        out.Add(kWordsHeader);
      } else {
        out.Add(CsvBytes());
        problem = "not a number: " + QuotedInput(value_);
      }
    }
    out.End(row.lineEnd);
    return problem;
  }

 private:
  SpellingStyle style_;
  CsvOptions csv_;
  std::vector<std::uint8_t> value_;  // field N without its quotes
};

}  // namespace

void SpellCsvColumn(platform::Services& services, SpellingStyle style, const CsvOptions& csv) {
  CsvSpeller speller(style, csv);
  RunCsv(services,
         {.name = "numwords",
          .rowRead = kCsvRowRead,
          .rowWritten = kCsvRowWritten,
          .delimiter = csv.delimiter,
          .encoding = csv.encoding,
          .step = [&speller](const CsvRow& row, CsvWriter& out) { return speller.Row(row, out); }});
}
