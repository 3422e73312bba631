#pragma once

#include <cstdint>
#include <span>

#include "base/counted_string.h"
#include "runtime/report_place.h"

// The console streams: standard output through a 128-byte buffer, standard input through a
// 128-byte buffer read one line at a time. A failed read or write is remembered as the console
// status; later reads and writes do nothing until the status is tested, which ends the program
// with the run-time error report.

// Opens standard input and output: forgets every buffer, status and end of an earlier start,
// and asks once whether standard output is a character device.
void StartConsole();

// Writes a text at its own length. On a character device every write is handed to the system at
// once; otherwise the buffer is handed over when it is full and when the program ends.
void WriteText(std::span<const std::uint8_t> bytes);
template <std::size_t Max>
void WriteText(const CountedString<Max>& text) {
  WriteText(text.Bytes());
}
// The line end, CR LF.
void WriteLineEnd();
// Hands what the buffer holds to the system now.
void FlushOutput();

// Reads one line into `line`: the bytes up to, not including, the first CR, LF or Ctrl-Z, or up
// to the end of the input; at most 255 of them are kept. Then the rest of the line is skipped, up
// to and including its CR or LF, and one LF directly after a CR. A Ctrl-Z is never consumed: it
// ends this line and every later one, as the end of the input does.
// True when a line end (CR or LF) ended the line; false when the end of the input, a Ctrl-Z or a
// failed read did, after which every later line is empty too.
bool ReadLine(CountedString<255>& line);

// Tests the console status; after a failure ends the program with the run-time error report.
void CheckOutput(ReportPlace place);
void CheckInput(ReportPlace place);

// The normal end of a program: writes what the buffer still holds and ends with exit code 0.
// When that last write fails, or an earlier failure was never tested, the program ends with the
// run-time error report instead, at the place 0001:0001.
[[noreturn]] void EndProgram();
