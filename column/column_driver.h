#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/counted_string.h"
#include "platform/services.h"
#include "runtime/report_place.h"
#include "startup/input_mistake.h"

// What a program's step made of one line of a column: handled, or left out for a reason that the
// driver names on standard error.
enum class LineOutcome {
  kHandled,
  kNotANumber,      // "not a number: '12a'"
  kNumberTooLarge,  // "number too large: '1e12'"
  kAmountTooLarge,  // "amount too large: '1e20'"
  kNegativeAmount,  // "negative amount: '-5'"
  kWrongCurrency,   // "currency does not match: '12 €'"
  kLineTooLong,     // "line too long": more than 255 bytes
};

// One line of a column as the step gets it: its first 255 bytes, its number from 1, and whether
// it had more, which the step leaves out as kLineTooLong.
struct ColumnLine {
  const CountedString<255>& text;
  std::uint64_t number;
  bool tooLong;
};

// A program's part in a column of lines: its name for the message, the places where the driver
// tests the console for it, and its work.
struct ColumnProgram {
  std::string_view name;
  // The input is tested here after every line read, and once more when the input has ended.
  ReportPlace lineRead;
  // The output is tested here after it is handed over before a message, where both streams meet.
  ReportPlace outputFlushed;
  // Handles one line: writes what the program writes for it, a line it leaves out included, and
  // tests its own output.
  std::function<LineOutcome(const ColumnLine& line)> step;
  // Runs once after the last line, before the end, with the number of lines left out; none when
  // empty.
  std::function<void(std::uint64_t linesLeftOut)> end = {};
};

// A filter over a column of lines (--lines): with the large buffers, reads standard input with
// ReadColumnLine, numbering the lines from 1, and hands each line to the program's step, up to
// the end of the input or a line that starts with Ctrl-Z, which ends the column as it ends a DOS
// text file. For a line the step leaves out "NAME: line N: " and the reason go to standard error;
// where both streams meet in one file the output so far goes out first, so that the message
// follows the output of the lines before it ("not a number: '12a'", with the line quoted as
// QuotedInput quotes it); the lines after it are still handled. Then the end step. After a Ctrl-Z
// the input is read on, and the first line that holds anything but its line end, the Ctrl-Z's own
// line when more follows the Ctrl-Z, is named in "NAME: line N: text after the end-of-file byte".
// The program ends with exit status 0, or kInputMistakeStatus after a message.
[[noreturn]] void RunColumn(platform::Services& services, const ColumnProgram& program);
