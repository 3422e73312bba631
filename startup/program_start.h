#pragma once

#include <string_view>

#include "platform/services.h"

// What a program tells about itself when asked with --help or --version: plain ASCII, each line
// ended by LF alone, as usual for such texts on Linux.
struct ProgramAbout {
  std::string_view name;   // as the user types it, e.g. "numwords"
  std::string_view usage;  // the whole usage text
};

// The start of both programs, first thing in their bodies: installs `services` as the services in
// force for the rest of the run, opens the console, selects the console alphabet and tells a UTF-8
// terminal what the bytes of that alphabet show. Then, when the one and only argument is "--help"
// or "--version", writes the usage text or the name and version to standard output and ends the
// program; every other command line is left to the program as its input line.
void StartProgram(platform::Services& services, const ProgramAbout& about);
