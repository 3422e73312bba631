#pragma once

#include <string>
#include <vector>

// Runs a built program on a pseudo-terminal, as a user at a terminal would: standard input,
// output and error are the terminal, which is the program's controlling terminal too.
struct TerminalInput {
  std::vector<std::string> arguments;
  // The whole environment of the program, "NAME=value" entries; nothing else is inherited.
  std::vector<std::string> environment;
  // What the user types, once the program's output holds `typeAfter` (at once when it is empty).
  std::string typed;
  std::string typeAfter;
  // A raw terminal passes bytes as they are both ways. Otherwise the terminal has the usual
  // settings of a new one: it echoes what is typed, turns a typed CR into LF, and shows every LF
  // the program writes as CR LF.
  bool raw = true;
  // Standard output goes to /dev/full instead, standard error stays the terminal.
  bool outputToDevFull = false;
};

struct TerminalRun {
  std::string shown;  // everything the terminal got to show
  int exitCode = -1;  // the exit code, or 128 + the signal number when a signal ended it
};

TerminalRun RunOnTerminal(const std::string& path, const TerminalInput& input);
