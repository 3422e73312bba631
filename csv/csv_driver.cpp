#include "csv/csv_driver.h"

#include <string>

#include "core/problem_table.h"
#include "runtime/console.h"
#include "startup/filter_messages.h"
#include "startup/input_mistake.h"

namespace {

// The rows of the file as they are read, numbered from 1, and whether any was named in a
// message.
class CsvRows {
 public:
  CsvRows(platform::Services& services, const CsvProgram& program)
      : program_(program),
        messages_(services, program.name, program.rowWritten),
        steps_{.delimiter = program.delimiter,
               .encoding = program.encoding,
               .notUtf8 = Problem::kNotUtf8MaybeCp1250,
               .step = program.step,
               .sink =
                   [place = program.rowWritten](CsvBytes row) {
                     WriteBytes(row);
                     CheckOutput(place);
                   }},
        handler_(steps_,
                 [this](std::uint64_t row, std::string_view problem) { Report(row, problem); }) {}

  // Names a row.
  void Report(std::uint64_t row, std::string_view problem) {
    messages_.Write("row %s: %s", row, problem);
  }

  // Reads every row and hands each to Handle; false when a row ended the reading.
  bool ReadAll() {
    for (;;) {
      const CsvBytes held = HeldInput();
      CheckInput(program_.rowRead);
      if (crEnded_) {
        // The row ended with the last byte read, a CR: an LF first in the next bytes makes it CR
        // LF.
        crEnded_ = false;
        const bool crLf = !held.empty() && held[0] == '\n';
        if (crLf) TakeInput(1);
        if (!HandPending(crLf ? CsvLineEnd::kCrLf : CsvLineEnd::kCr)) return false;
        continue;
      }
      if (held.empty()) break;
      const std::optional<std::size_t> end = FindRowEnd(held, handler_.Delimiters(), state_);
      const CsvBytes part = held.first(end.value_or(held.size()));
      if (!end || (*end + 1 == held.size() && held[*end] == '\r')) {
        pending_.insert(pending_.end(), part.begin(), part.end());
        crEnded_ = end.has_value();
        TakeInput(held.size());
        continue;
      }
      const CsvLineEnd lineEnd = LineEndAt(held, *end);
      bool handled = false;
      if (pending_.empty()) {
        handled = handler_.Handle(part, lineEnd);
      } else {
        pending_.insert(pending_.end(), part.begin(), part.end());
        handled = HandPending(lineEnd);
      }
      TakeInput(*end + BytesOf(lineEnd).size());
      if (!handled) return false;
    }
    if (state_ == CsvFieldState::kQuoted) {
      Report(handler_.RowsHandled() + 1, MessageOf(Problem::kQuoteNotEnded));
      return false;
    }
    return pending_.empty() || handler_.Handle(pending_, CsvLineEnd::kNone);
  }

  bool AnyReported() const { return messages_.AnyWritten(); }
  bool AnyStep() const { return handler_.AnyStep(); }
  CsvWriter& Writer() { return handler_.Writer(); }

 private:
  const CsvProgram& program_;
  FilterMessages messages_;
  std::vector<std::uint8_t> pending_;  // the bytes of the row being read
  CsvRowSteps steps_;
  CsvRowHandler handler_;
  CsvFieldState state_ = CsvFieldState::kStart;
  bool crEnded_ = false;  // the bytes read last ended with the CR that ended the pending row

  // Hands the pending row to the handler and starts the next one empty.
  bool HandPending(CsvLineEnd lineEnd) {
    const bool handled = handler_.Handle(pending_, lineEnd);
    pending_.clear();
    return handled;
  }
};

}  // namespace

void RunCsv(platform::Services& services, const CsvProgram& program) {
  UseLargeBuffers();
  CsvRows rows(services, program);
  const bool readToTheEnd = rows.ReadAll();
  if (readToTheEnd && rows.AnyStep() && program.end) program.end(rows.Writer());
  EndProgramWith(rows.AnyReported() || !readToTheEnd ? kInputMistakeStatus : 0);
}
