#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/csv_format.h"
#include "core/problem_table.h"

// The rows of a spreadsheet file as a program's step sees them, and the rows it writes back,
// with no console: whoever reads the file hands its rows in, and takes the written rows from a
// sink.

// The delimiter of the rows written for a file of one column: the one a Czech spreadsheet
// writes, which a decimal comma does not clash with.
inline constexpr std::uint8_t kOneColumnDelimiter = ';';

// The encoding of a spreadsheet file, which its rows are written back in.
enum class CsvEncoding { kUtf8, kCp1250 };

// One row of the file as a program's step gets it.
struct CsvRow {
  std::uint64_t number = 0;  // from 1, every row of the file counted
  // As it is written back, without its line end: as read, the file's byte order mark heading row
  // 1, except in a file of one column, where a row that a reader splitting at the written rows'
  // `;` would see more than one field in has its one field in quotes.
  CsvBytes written;
  CsvBytes text;                     // the same without the byte order mark: what the fields split
  std::span<const CsvField> fields;  // in `text`, at least one
  CsvBytes lineEnd;                  // CR LF, LF, CR, or nothing for a last row without one
  bool first = false;  // the first row that is not empty: a header, when its amount is no number

  CsvBytes Field(std::size_t k) const { return text.subspan(fields[k].start, fields[k].length); }
};

// Where each row goes once it is whole, its line end included.
using CsvRowSink = std::function<void(CsvBytes row)>;

// Makes the rows of the output with the file's delimiter, one at a time, each handed to the sink
// as a whole.
class CsvWriter {
 public:
  CsvWriter(std::uint8_t delimiter, CsvBytes fileLineEnd, CsvRowSink sink)
      : delimiter_(delimiter), fileLineEnd_(fileLineEnd), sink_(std::move(sink)) {}

  std::uint8_t Delimiter() const { return delimiter_; }
  // The line end of the file's first row, or LF when it had none.
  CsvBytes FileLineEnd() const { return fileLineEnd_; }

  // Starts a row with the bytes of fields as they are written: `written` holds one field or more
  // (a row of the input), or nothing for a row of no field yet. A row after one that ended
  // without a line end gets the file's line end first.
  void Start(CsvBytes written = {});
  // Adds a field with `value`, quoted when it needs quotes, after the delimiter unless it is the
  // row's first.
  void Add(CsvBytes value);
  void Add(std::string_view value) {
    Add(CsvBytes(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
  }
  // Ends the row with `lineEnd` and hands it to the sink.
  void End(CsvBytes lineEnd);

 private:
  std::uint8_t delimiter_;
  CsvBytes fileLineEnd_;
  CsvRowSink sink_;
  std::vector<std::uint8_t> row_;
  bool rowHasField_ = false;
  bool lastRowOpen_ = false;  // the last row written had no line end
};

// What a program does with the rows of a file: the file's delimiter (none: detected from the
// first row that is not empty) and encoding, the problem it names a row with that is not valid
// UTF-8 in a UTF-8 file, its step for a row that is not empty, which writes rows of `out` and
// says what is wrong with the row ("not a number: '12a'") or nothing, and where the rows written
// go.
struct CsvRowSteps {
  std::optional<std::uint8_t> delimiter;
  CsvEncoding encoding = CsvEncoding::kUtf8;
  Problem notUtf8 = Problem::kInvalidUtf8;
  std::function<std::string(const CsvRow& row, CsvWriter& out)> step;
  CsvRowSink sink;
};

// Hands the rows of a file, one at a time and numbered from 1, to the program's step: takes the
// byte order mark off the first, writes an empty row back as it is, and finds the delimiter at
// the first row that is not empty; in a file of one column, a row that holds a `;` outside quotes
// goes back with its field quoted, so that it stays one field where the added fields follow a
// `;`. Calls `report` for a row the step finds wrong, and for one
// that is not valid UTF-8 in a UTF-8 file, which ends the reading.
class CsvRowHandler {
 public:
  using Report = std::function<void(std::uint64_t row, std::string_view problem)>;

  CsvRowHandler(const CsvRowSteps& steps, Report report)
      : steps_(steps),
        report_(std::move(report)),
        delimiters_(steps.delimiter ? CsvDelimiters(steps.delimiter)
                                    : CsvDelimiters::Candidates()) {}

  // Hands over one row, without the line end that ended it. False when the row ends the reading.
  bool Handle(CsvBytes row, CsvLineEnd lineEnd);

  // The bytes that split the fields of the next row, for finding where it ends: the file's
  // delimiter once it is known, and until then every byte that may be it.
  const CsvDelimiters& Delimiters() const { return delimiters_; }

  std::uint64_t RowsHandled() const { return rowNumber_; }
  bool AnyStep() const { return writer_.has_value(); }
  CsvWriter& Writer() { return *writer_; }

 private:
  CsvBytes WrittenBack(CsvBytes row, CsvBytes text);

  const CsvRowSteps& steps_;
  Report report_;
  std::uint64_t rowNumber_ = 0;
  CsvBytes fileLineEnd_ = BytesOf(CsvLineEnd::kLf);  // the line end of row 1
  CsvDelimiters delimiters_;
  std::vector<CsvField> fields_;
  std::vector<CsvField> oneColumnFields_;  // a row of one column split at kOneColumnDelimiter
  std::vector<std::uint8_t> value_;        // the one field of such a row, without its quotes
  std::vector<std::uint8_t> written_;      // that row as it is written back
  std::optional<std::uint8_t> delimiter_;  // the file's, none for a file of one column
  std::optional<CsvWriter> writer_;        // from the first row that is not empty on
};

// Hands every row of `file`, a whole file in memory, to `handler`: a quoted field that does not
// end is reported as the row after the last one and ends the reading. True when the file was read
// to its end.
bool HandleCsvFile(CsvBytes file, CsvRowHandler& handler, const CsvRowHandler::Report& report);
