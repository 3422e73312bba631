#include "column/column_driver.h"

#include <cstdint>
#include <string>

#include "runtime/console.h"
#include "startup/usage_error.h"

namespace {

void ReportNotANumber(platform::Services& services, const ColumnProgram& program,
                      std::uint64_t lineNumber) {
  FlushOutput();
  CheckOutput(program.outputFlushed);
  WriteProgramMessage(services, program.name,
                      "line " + std::to_string(lineNumber) + ": not a number");
}

}  // namespace

void RunColumn(platform::Services& services, const ColumnProgram& program) {
  UseLargeBuffers();
  bool everyLineANumber = true;
  CountedString<255> line;
  for (std::uint64_t lineNumber = 1; ReadColumnLine(line); ++lineNumber) {
    CheckInput(program.lineRead);
    if (program.step(line) == LineOutcome::kNotANumber) {
      ReportNotANumber(services, program, lineNumber);
      everyLineANumber = false;
    }
  }
  CheckInput(program.lineRead);
  if (program.end) program.end();
  EndProgramWith(everyLineANumber ? 0 : kLineNotANumberStatus);
}
