#include "numwords/csv_step.h"

#include <string>
#include <vector>

#include "base/counted_string.h"
#include "console_alphabet/console_alphabet.h"
#include "core/csv_format.h"
#include "core/czech_notation.h"
#include "core/problem_table.h"
#include "csv/csv_driver.h"
#include "numwords/report_segment.h"
#include "request/request.h"
#include "runtime/report_place.h"
#include "startup/quoted_input.h"

namespace {

constexpr ReportPlace kCsvRowRead{kNumwordsSegment, 0x0004};
constexpr ReportPlace kCsvRowWritten{kNumwordsSegment, 0x0005};

constexpr std::string_view kWordsHeader = "slovy";

// The words of a field in the file's encoding, or the problem that leaves it without any. A
// Windows-1250 file gets the Kamenický words turned into its letters; UTF-8 ones come from the
// core as they are.
RequestAnswer WordsOfField(CsvBytes field, const Request& request, CsvEncoding encoding) {
  RequestAnswer answer = AnswerRequest(
      request, field,
      encoding == CsvEncoding::kCp1250 ? kWindowsCzNotationBytes : kCp437NotationBytes);
  if (!answer.problem && encoding == CsvEncoding::kCp1250) {
    // Kamenický has a byte for each letter: the longest words, of 239 letters, fit.
    CountedString<255> words(answer.words);
    WindowsCzInPlace(words);
    answer.words = words;
  }
  return answer;
}

class CsvSpeller {
 public:
  // A spreadsheet column is never DOS input: it is read in the Czech notation and spelt in
  // today's words, whatever the options, and a number of it has no fraction.
  CsvSpeller(Request request, const CsvOptions& csv) : request_(request), csv_(csv) {
    request_.reader = Reader::kCzechNotation;
    if (request_.style.spelling == Spelling::kDos) request_.style.spelling = Spelling::kToday;
    request_.style.hundreds = false;
    request_.refusesFraction = true;
    request_.style.encoding =
        csv.encoding == CsvEncoding::kUtf8 ? WordEncoding::kUtf8 : WordEncoding::kKamenicky;
  }

  std::string Row(const CsvRow& row, CsvWriter& out) {
    out.Start(row.written);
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
      const RequestAnswer answer = WordsOfField(value_, request_, csv_.encoding);
      if (!answer.problem) {
        out.Add(answer.words.Bytes());
      } else if (row.first && *answer.problem == Problem::kNotANumber) {
        out.Add(kWordsHeader);
      } else {
        out.Add(CsvBytes());
        problem = std::string(MessageOf(*answer.problem));
        if (EntryOf(*answer.problem).quotesInput) problem += ": " + QuotedInput(value_);
      }
    }
    out.End(row.lineEnd);
    return problem;
  }

 private:
  Request request_;
  CsvOptions csv_;
  // Refilled for each row and still needed for the message after the spelling.
  std::vector<std::uint8_t> value_;  // field N without its quotes
};

}  // namespace

void SpellCsvColumn(platform::Services& services, const Request& request, const CsvOptions& csv) {
  CsvSpeller speller(request, csv);
  RunCsv(services,
         {.name = "numwords",
          .rowRead = kCsvRowRead,
          .rowWritten = kCsvRowWritten,
          .delimiter = csv.delimiter,
          .encoding = csv.encoding,
          .step = [&speller](const CsvRow& row, CsvWriter& out) { return speller.Row(row, out); }});
}
