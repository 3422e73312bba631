#include "core/csv_rows.h"

#include <algorithm>
#include <iterator>

#include "core/problem_table.h"

namespace {

constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kLineEndCrLf[] = {'\r', '\n'};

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

bool CsvRowHandler::Handle(CsvBytes row, bool endedByLineFeed) {
  ++rowNumber_;
  CsvBytes lineEnd;
  if (endedByLineFeed) {
    const bool crLf = !row.empty() && row.back() == kCarriageReturn;
    if (crLf) row = row.first(row.size() - 1);
    lineEnd = crLf ? CsvBytes(kLineEndCrLf) : CsvBytes(kCsvLineFeed);
  }
  if (rowNumber_ == 1) fileLineEnd_ = endedByLineFeed ? lineEnd : CsvBytes(kCsvLineFeed);
  const bool utf8 = steps_.encoding == CsvEncoding::kUtf8;
  if (utf8 && !IsValidUtf8(row)) {
    report_(rowNumber_, MessageOf(Problem::kInvalidUtf8));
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
    writer_.emplace(steps_.delimiter.value_or(DetectDelimiter(text)), fileLineEnd_, steps_.sink);
  }
  SplitFields(text, writer_->Delimiter(), fields_);
  const std::string problem = steps_.step({.number = rowNumber_,
                                           .bytes = row,
                                           .text = text,
                                           .fields = fields_,
                                           .lineEnd = lineEnd,
                                           .first = first},
                                          *writer_);
  if (!problem.empty()) report_(rowNumber_, problem);
  return true;
}

bool HandleCsvFile(CsvBytes file, CsvRowHandler& handler, const CsvRowHandler::Report& report) {
  bool inQuotes = false;
  std::size_t start = 0;
  for (;;) {
    const CsvBytes rest = file.subspan(start);
    const std::optional<std::size_t> end = FindRowEnd(rest, inQuotes);
    if (!end) break;
    if (!handler.Handle(rest.first(*end), true)) return false;
    start += *end + 1;
  }
  if (inQuotes) {
    report(handler.RowsHandled() + 1, MessageOf(Problem::kQuoteNotEnded));
    return false;
  }
  return start == file.size() || handler.Handle(file.subspan(start), false);
}
