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
    messages_.Write("row " + std::to_string(row) + ": " + std::string(problem));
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
        handled = handler_.Handle(part, true);
      } else {
        pending_.insert(pending_.end(), part.begin(), part.end());
        handled = handler_.Handle(pending_, true);
        pending_.clear();
      }
      TakeInput(*end + 1);
      if (!handled) return false;
    }
    if (inQuotes_) {
      Report(handler_.RowsHandled() + 1, MessageOf(Problem::kQuoteNotEnded));
      return false;
    }
    return pending_.empty() || handler_.Handle(pending_, false);
  }

  bool AnyReported() const { return messages_.AnyWritten(); }
  bool AnyStep() const { return handler_.AnyStep(); }
  CsvWriter& Writer() { return handler_.Writer(); }

 private:
  const CsvProgram& program_;
  FilterMessages messages_;
  std::vector<std::uint8_t> pending_;  // the head of a row that the buffer held no end of
  CsvRowSteps steps_;
  CsvRowHandler handler_;
  bool inQuotes_ = false;
};

}  // namespace

void RunCsv(platform::Services& services, const CsvProgram& program) {
  UseLargeBuffers();
  CsvRows rows(services, program);
  const bool readToTheEnd = rows.ReadAll();
  if (readToTheEnd && rows.AnyStep() && program.end) program.end(rows.Writer());
  EndProgramWith(rows.AnyReported() || !readToTheEnd ? kInputMistakeStatus : 0);
}
