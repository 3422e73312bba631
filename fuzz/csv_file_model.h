#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A spreadsheet file read by the rules of its format, slowly and on its own: rows end with CR LF,
// LF or a lone CR outside quotes; a quote opens a field only at its start, and inside quotes a
// doubled quote is one and a single one closes them; the delimiter is the one given, or comes
// from the first row that is not empty (";" outside quotes, else a TAB, else a "," not between
// two digits, else none: one column), which is read with all three as delimiters; in UTF-8 a
// byte order mark opens the file and every row is well-formed UTF-8.

inline constexpr char kOneColumnWrittenDelimiter = ';';

// Why the reading stopped.
enum class CsvModelEnd : std::uint8_t { kEndOfFile, kQuoteNotEnded, kNotUtf8 };

struct CsvModelRow {
  std::string bytes;    // as read, without its line end
  std::string text;     // without the byte order mark of row 1
  std::string lineEnd;  // "\r\n", "\n", "\r", or empty for a last row without one
  // The fields of `text` split at the file's delimiter, each as written (quotes and all); none
  // for an empty row.
  std::vector<std::string> fields;
  // How the row goes back: as read, or in a file of one column, a row that a reader splitting at
  // ";" sees more than one field in as its field's value in quotes, its quotes doubled.
  std::string written;
};

struct CsvModelFile {
  std::vector<CsvModelRow> rows;  // every row before the one that stopped the reading
  std::optional<char> delimiter;  // none: one column
  CsvModelEnd end = CsvModelEnd::kEndOfFile;
  std::uint64_t endRow = 0;  // the row the end names when it is not the end of the file
};

CsvModelFile ReadCsvModel(std::string_view file, std::optional<char> delimiter, bool utf8);

// The value of a field as written: the text between its quotes with doubled quotes made one and
// what follows the closing quote as it is, or the field itself when it starts with no quote.
std::string CsvModelValue(std::string_view field);
