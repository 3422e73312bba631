#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/counted_string.h"
#include "platform/utf8_character.h"
#include "runtime/report_place.h"

// The console streams: standard output through a 128-byte buffer, standard input through a
// 128-byte buffer read one line at a time. A failed read or write is remembered as the console
// status; later reads and writes do nothing until the status is tested, which ends the program
// with the run-time error report.

// Ctrl-Z, the byte that ends a DOS text file.
inline constexpr std::uint8_t kEndOfFileByte = 0x1A;

// Opens standard input and output: forgets every buffer, status and end of an earlier start,
// and asks once whether standard output is a character device.
void StartConsole();

// For a column of lines: from now on both streams go through 64 KB buffers, and the output is
// handed over when its buffer is full, when ReadColumnLine must wait for input and at the end,
// on a character device too.
void UseLargeBuffers();

// UTF-8 text: from now on every byte written to standard output goes out as the UTF-8 bytes of
// its character in `characters`, and a line end is LF alone.
void WriteUtf8Text(const platform::TerminalCharacters& characters);

// Writes a text at its own length. On a character device every write is handed to the system at
// once; otherwise the buffer is handed over when it is full and when the program ends.
void WriteText(std::span<const std::uint8_t> bytes);
template <std::size_t Max>
void WriteText(const CountedString<Max>& text) {
  WriteText(text.Bytes());
}
// Writes bytes as they are, in UTF-8 text too: for a text already in the encoding it goes out in,
// as the rows of a spreadsheet file are.
void WriteBytes(std::span<const std::uint8_t> bytes);
// The line end: CR LF, or LF alone in UTF-8 text.
void WriteLineEnd();
// True when `count` bytes go into the output buffer without handing it over, so that writing them
// cannot change the console status: never on a character device, which gets every write at once.
bool FitsInOutputBuffer(std::size_t count);
// The bytes WriteText puts out for `text`: the text itself, or in UTF-8 text the UTF-8 of each
// of its characters; at most 255 of them are kept. A short text written again and again is made
// once and then written with WriteBytes.
CountedString<255> TextAsWritten(std::span<const std::uint8_t> text);
// The bytes WriteLineEnd puts out.
CountedString<255> LineEndAsWritten();
// Hands what the buffer holds to the system now.
void FlushOutput();

// Reads one line into `line`: the bytes up to, not including, the first CR, LF or Ctrl-Z, or up
// to the end of the input; at most 255 of them are kept. Then the rest of the line is skipped, up
// to and including its CR or LF, and one LF directly after a CR. A Ctrl-Z is never consumed: it
// ends this line and every later one, as the end of the input does.
// True when a line end (CR or LF) ended the line; false when the end of the input, a Ctrl-Z or a
// failed read did, after which every later line is empty too.
bool ReadLine(CountedString<255>& line);

// Reads one line of a column of lines, as a filter does: the bytes up to the next LF, less a CR
// directly before it, or up to the end of the input; at most 255 of them are kept. Every other
// byte, a CR or Ctrl-Z among them, belongs to the line: a Ctrl-Z at its start is for the caller
// to see. Before it waits for more input it hands over what the output buffer holds, so that the
// answers to the lines so far are out first. `cut` tells whether the line had more than 255
// bytes, so that what was kept is not all of it.
// False when the input ended, or a read failed, before any byte of a line.
bool ReadColumnLine(CountedString<255>& line, bool& cut);

// For a reader that splits the input itself: the bytes the input buffer holds that no read has
// taken yet. When it holds none it is refilled, after what the output buffer holds was handed
// over, so that the answers so far are out before the program waits. Empty at the end of the
// input or after a failed read.
std::span<const std::uint8_t> HeldInput();
// Takes the first `count` bytes of HeldInput, which the next read then starts after.
void TakeInput(std::size_t count);

// Tests the console status; after a failure ends the program with the run-time error report.
void CheckOutput(ReportPlace place);
void CheckInput(ReportPlace place);

// The normal end of a program: writes what the buffer still holds and ends with exit code 0.
// When that last write fails, or an earlier failure was never tested, the program ends with the
// run-time error report instead, at the place 0001:0001.
[[noreturn]] void EndProgram();
// The same end with another exit code, for a run that went through but found a mistake.
[[noreturn]] void EndProgramWith(std::uint8_t exitCode);
