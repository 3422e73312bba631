#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_format.h"
#include "platform/services.h"
#include "runtime/report_place.h"

// The encoding of a spreadsheet file, which its rows are written back in.
enum class CsvEncoding { kUtf8, kCp1250 };

// One row of the file as a program's step gets it.
struct CsvRow {
  std::uint64_t number = 0;  // from 1, every row of the file counted
  CsvBytes bytes;  // as read, without its line end: the file's byte order mark heads row 1
  CsvBytes text;   // the same without the byte order mark: what the fields split
  std::span<const CsvField> fields;  // in `text`, at least one
  CsvBytes lineEnd;                  // CR LF, LF, or nothing for a last row without one
  bool first = false;  // the first row that is not empty: a header, when its amount is no number

  CsvBytes Field(std::size_t k) const { return text.subspan(fields[k].start, fields[k].length); }
};

// Writes the rows of the output with the file's delimiter, one at a time, each handed to the
// console as a whole.
class CsvWriter {
 public:
  // Every row written is tested at `written`.
  CsvWriter(std::uint8_t delimiter, CsvBytes fileLineEnd, ReportPlace written)
      : delimiter_(delimiter), fileLineEnd_(fileLineEnd), written_(written) {}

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
  // Ends the row with `lineEnd`, writes it and tests the output.
  void End(CsvBytes lineEnd);

 private:
  std::uint8_t delimiter_;
  CsvBytes fileLineEnd_;
  ReportPlace written_;
  std::vector<std::uint8_t> row_;
  bool rowHasField_ = false;
  bool lastRowOpen_ = false;  // the last row written had no line end
};

// A program's part in --csv: its name for the messages, the places where the driver tests the
// console for it, the file's delimiter (none: detected from the first row) and encoding, and its
// work.
struct CsvProgram {
  std::string_view name;
  // The input is tested here after every part of a row read, and once more at its end.
  ReportPlace rowRead;
  // The output is tested here after every row written, and before a message.
  ReportPlace rowWritten;
  std::optional<std::uint8_t> delimiter;
  CsvEncoding encoding = CsvEncoding::kUtf8;
  // Writes what the program makes of a row that is not empty, as rows of `out`, and says what is
  // wrong with the row ("not a number: '12a'"), or nothing when it is right.
  std::function<std::string(const CsvRow& row, CsvWriter& out)> step;
  // Writes the rows after the last one, when the step was given any row and the file was read
  // to its end; none when empty.
  std::function<void(CsvWriter& out)> end = {};
};

// A filter over a spreadsheet file (--csv) on standard input, with the large buffers: reads its
// rows (RFC 4180: quoted fields may hold the delimiter, quotes and line breaks; CR LF or LF), and
// hands each to the program's step, an empty row written back as it is. For a row the step finds
// wrong, the output so far goes out and "NAME: row N: " and what is wrong go to standard error;
// the rows after it are still handled. A quoted field that does not end, or, in UTF-8, a row that
// is not valid UTF-8, is named the same way and ends the reading, the rows before it written and
// the end step left out. The program ends with exit status 0, or kInputMistakeStatus after a
// message.
[[noreturn]] void RunCsv(platform::Services& services, const CsvProgram& program);
