#include "core/csv_rows.h"

#include <algorithm>
#include <iterator>

#include "core/problem_table.h"

namespace {

bool StartsWithByteOrderMark(CsvBytes row) {
  return row.size() >= std::size(kUtf8ByteOrderMark) &&
         std::equal(std::begin(kUtf8ByteOrderMark), std::end(kUtf8ByteOrderMark), row.begin());
}

}  // namespace

void CsvWriter::Start(CsvBytes written) {
  row_.clear();
  if (lastRowOpen_) row_.assign(fileLineEnd_.begin(), fileLineEnd_.end());
  lastRowOpen_ = false;
  row_.insert(row_.end(), written.begin(), written.end());
  rowHasField_ = !written.empty();
}

void CsvWriter::Add(CsvBytes value) {
  if (rowHasField_) row_.push_back(delimiter_);
  rowHasField_ = true;
  AppendField(value, delimiter_, row_);
}

void CsvWriter::End(CsvBytes lineEnd) {
  row_.insert(row_.end(), lineEnd.begin(), lineEnd.end());
  lastRowOpen_ = lineEnd.empty();
  sink_(row_);
}

bool CsvRowHandler::Handle(CsvBytes row, CsvLineEnd end) {
  ++rowNumber_;
  const CsvBytes lineEnd = BytesOf(end);
  if (rowNumber_ == 1 && end != CsvLineEnd::kNone) fileLineEnd_ = lineEnd;
  const bool utf8 = steps_.encoding == CsvEncoding::kUtf8;
  if (utf8 && !IsValidUtf8(row)) {
    report_(rowNumber_, MessageOf(steps_.notUtf8));
    return false;
  }
  CsvBytes text = row;
  if (rowNumber_ == 1 && utf8 && StartsWithByteOrderMark(row)) {
    text = row.subspan(std::size(kUtf8ByteOrderMark));
  }
  if (text.empty()) {
    // An empty row, or one of the byte order mark alone, goes out as it came.
    if (writer_) {
      writer_->Start(row);
      writer_->End(lineEnd);
    } else {
      std::vector<std::uint8_t> whole(row.begin(), row.end());
      whole.insert(whole.end(), lineEnd.begin(), lineEnd.end());
      steps_.sink(whole);
    }
    return true;
  }
  const bool first = !writer_;
  if (first) {
    delimiter_ = steps_.delimiter ? steps_.delimiter : DetectDelimiter(text);
    delimiters_ = CsvDelimiters(delimiter_);
    writer_.emplace(delimiter_.value_or(kOneColumnDelimiter), fileLineEnd_, steps_.sink);
  }
  SplitFields(text, delimiter_, fields_);
  const std::string problem = steps_.step({.number = rowNumber_,
                                           .written = WrittenBack(row, text),
                                           .text = text,
                                           .fields = fields_,
                                           .lineEnd = lineEnd,
                                           .first = first},
                                          *writer_);
  if (!problem.empty()) report_(rowNumber_, problem);
  return true;
}

// A row as it goes out: as it came, unless the file is one column and the row holds a `;` outside
// quotes, which would split it where the added fields are read after a `;`; then its field is
// written as a field of a file with that delimiter, in quotes, after the byte order mark it has.
CsvBytes CsvRowHandler::WrittenBack(CsvBytes row, CsvBytes text) {
  if (delimiter_) return row;
  SplitFields(text, kOneColumnDelimiter, oneColumnFields_);
  if (oneColumnFields_.size() == 1) return row;
  FieldValue(text, value_);
  written_.assign(row.begin(), row.end() - static_cast<std::ptrdiff_t>(text.size()));
  AppendField(value_, kOneColumnDelimiter, written_);
  return written_;
}

bool HandleCsvFile(CsvBytes file, CsvRowHandler& handler, const CsvRowHandler::Report& report) {
  CsvFieldState state = CsvFieldState::kStart;
  std::size_t start = 0;
  for (;;) {
    const CsvBytes rest = file.subspan(start);
    const std::optional<std::size_t> end = FindRowEnd(rest, handler.Delimiters(), state);
    if (!end) break;
    const CsvLineEnd lineEnd = LineEndAt(rest, *end);
    if (!handler.Handle(rest.first(*end), lineEnd)) return false;
    start += *end + BytesOf(lineEnd).size();
  }
  if (state == CsvFieldState::kQuoted) {
    report(handler.RowsHandled() + 1, MessageOf(Problem::kQuoteNotEnded));
    return false;
  }
  return start == file.size() || handler.Handle(file.subspan(start), CsvLineEnd::kNone);
}
