#pragma once

#include <cstdint>

// The place in the program where a failure was found, shown in the run-time error report as
// SSSS:OOOO in upper-case hexadecimal. Every place in the code that tests the console status has
// its own: each module owns one segment number, defined beside its places, and numbers its
// places within it (1 the run time, 2 number entry, 3 numwords, 4 cashsplit, 5 the start-up).
struct ReportPlace {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
};
