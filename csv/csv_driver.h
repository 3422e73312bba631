#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/csv_rows.h"
#include "platform/services.h"
#include "runtime/report_place.h"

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
