#pragma once

#include <cstdint>

#include "runtime/report_place.h"

// Ends the program at once: standard output is closed with what it still holds, then
// "Runtime error NNN at SSSS:OOOO." and CR LF go to the console device, and the program ends with
// the error number's low 8 bits as exit code.
[[noreturn]] void RunError(std::uint16_t errorNumber, ReportPlace place);
