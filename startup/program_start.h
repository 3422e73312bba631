#pragma once

#include <span>
#include <string_view>

#include "platform/services.h"
#include "startup/command_line_options.h"

// What a program tells about itself when asked with --help or --version, each line ended by LF
// alone, as usual for such texts on Linux: plain ASCII in English, the letters of the selected
// alphabet in Czech. It also names the program's own options.
struct ProgramAbout {
  std::string_view name;   // as the user types it, e.g. "numwords"
  std::string_view usage;  // the whole usage text
  std::span<const KnownOption> options = {};
};

// What --version writes after the name and version.
inline constexpr std::string_view kCopyrightAndLicence =
    "Copyright (C) 2026 The numwords and cashsplit authors.\n"
    "License MIT <https://opensource.org/licenses/MIT>.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The start of both programs, first thing in their bodies: installs `services` as the services in
// force for the rest of the run and reads the options; an unknown one ends the program with the
// usage error. Then opens the console, selects the console alphabet and tells a UTF-8 terminal
// what the bytes of that alphabet show, or, for UTF-8 text, has the console write it. With --help
// or --version among the options it writes the usage text or the name and version to standard
// output and ends the program, --help first. Otherwise it gives the options to the program, and
// the operands that form its input line.
CommandLineOptions StartProgram(platform::Services& services, const ProgramAbout& about);
