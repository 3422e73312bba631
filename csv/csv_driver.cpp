#include "csv/csv_driver.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "runtime/console.h"
#include "startup/input_mistake.h"
#include "startup/usage_error.h"

namespace {

constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kLineEndLf[] = {'\n'};
constexpr std::uint8_t kLineEndCrLf[] = {'\r', '\n'};

bool StartsWithByteOrderMark(CsvBytes row) {
  return row.size() >= std::size(kUtf8ByteOrderMark) &&
         std::ranges::equal(row.first(std::size(kUtf8ByteOrderMark)), kUtf8ByteOrderMark);
}

// The rows of the file as they are read, numbered from 1, and whether any was named in a
// message.
class CsvRows {
 public:
  CsvRows(platform::Services& services, const CsvProgram& program)
      : services_(services),
        program_(program),
        streamsMeet_(services.SameFile(platform::kStandardOutput, platform::kStandardError)) {}

  // Names the row last read. Where both streams meet in one file the output so far goes out first
  // and is tested, so that the message follows it; elsewhere it stays in its buffer.
  void Report(std::uint64_t row, std::string_view problem) {
    if (streamsMeet_) {
      FlushOutput();
      CheckOutput(program_.rowWritten);
    }
    WriteProgramMessage(services_, program_.name,
                        "row " + std::to_string(row) + ": " + std::string(problem));
    anyReported_ = true;
  }

  // Reads every row and hands each to Handle; false when a row ended the reading.
  bool ReadAll() {
    for (;;) {
      const CsvBytes held = HeldInput();
      CheckInput(program_.rowRead);
      if (held.empty()) break;
      const std::optional<std::size_t> end = FindRowEnd(held, inQuotes_);
      if (!end) {
        pending_.insert(pending_.end(), held.begin(), held.end());
        TakeInput(held.size());
        continue;
      }
      const CsvBytes part = held.first(*end);
      bool handled = false;
      if (pending_.empty()) {
        handled = Handle(part, true);
      } else {
        pending_.insert(pending_.end(), part.begin(), part.end());
        handled = Handle(pending_, true);
        pending_.clear();
      }
      TakeInput(*end + 1);
      if (!handled) return false;
    }
    if (inQuotes_) {
      Report(rowNumber_ + 1, "a quoted field does not end");
      return false;
    }
    return pending_.empty() || Handle(pending_, false);
  }

  bool AnyReported() const { return anyReported_; }
  bool AnyStep() const { return writer_.has_value(); }
  CsvWriter& Writer() { return *writer_; }

 private:
  // Hands one row, its line end not yet taken off, to the step; false when it ends the reading.
  bool Handle(CsvBytes row, bool endedByLineFeed) {
    ++rowNumber_;
    CsvBytes lineEnd;
    if (endedByLineFeed) {
      const bool crLf = !row.empty() && row.back() == kCarriageReturn;
      if (crLf) row = row.first(row.size() - 1);
      lineEnd = crLf ? CsvBytes(kLineEndCrLf) : CsvBytes(kLineEndLf);
    }
    if (rowNumber_ == 1) fileLineEnd_ = endedByLineFeed ? lineEnd : CsvBytes(kLineEndLf);
    if (program_.encoding == CsvEncoding::kUtf8 && !IsValidUtf8(row)) {
      Report(rowNumber_, "not valid UTF-8");
      return false;
    }
    CsvBytes text = row;
    if (rowNumber_ == 1 && program_.encoding == CsvEncoding::kUtf8 &&
        StartsWithByteOrderMark(row)) {
      text = row.subspan(std::size(kUtf8ByteOrderMark));
    }
    if (text.empty()) {
      WriteEmptyRow(row, lineEnd);
      return true;
    }
    const bool first = !writer_;
    if (first)
      writer_.emplace(program_.delimiter.value_or(DetectDelimiter(text)), fileLineEnd_,
                      program_.rowWritten);
    SplitFields(text, writer_->Delimiter(), fields_);
    const std::string problem = program_.step({.number = rowNumber_,
                                               .bytes = row,
                                               .text = text,
                                               .fields = fields_,
                                               .lineEnd = lineEnd,
                                               .first = first},
                                              *writer_);
    if (!problem.empty()) Report(rowNumber_, problem);
    return true;
  }

  // An empty row, or one of the byte order mark alone, goes out as it came.
  void WriteEmptyRow(CsvBytes row, CsvBytes lineEnd) {
    if (writer_) {
      writer_->Start(row);
      writer_->End(lineEnd);
      return;
    }
    WriteBytes(row);
    WriteBytes(lineEnd);
    CheckOutput(program_.rowWritten);
  }

  platform::Services& services_;
  const CsvProgram& program_;
  const bool streamsMeet_;             // standard output and standard error are one file
  std::vector<std::uint8_t> pending_;  // the head of a row that the buffer held no end of
  bool inQuotes_ = false;
  std::uint64_t rowNumber_ = 0;
  CsvBytes fileLineEnd_ = kLineEndLf;
  std::vector<CsvField> fields_;
  std::optional<CsvWriter> writer_;  // from the first row that is not empty on
  bool anyReported_ = false;
};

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
  WriteBytes(row_);
  CheckOutput(written_);
}

void RunCsv(platform::Services& services, const CsvProgram& program) {
  UseLargeBuffers();
  CsvRows rows(services, program);
  const bool readToTheEnd = rows.ReadAll();
  if (readToTheEnd && rows.AnyStep() && program.end) program.end(rows.Writer());
  EndProgramWith(rows.AnyReported() || !readToTheEnd ? kInputMistakeStatus : 0);
}
