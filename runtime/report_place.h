#pragma once

#include <cstdint>

// The place in the program where a failure was found, shown in the run-time error report as
// SSSS:OOOO in upper-case hexadecimal. Every place in the code that tests the console status has
// its own: each module owns one segment number and numbers its places within it.
struct ReportPlace {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
};

// Segments of the modules that test the console status.
inline constexpr std::uint16_t kRuntimeSegment = 0x0001;
inline constexpr std::uint16_t kNumberEntrySegment = 0x0002;
inline constexpr std::uint16_t kNumwordsSegment = 0x0003;
inline constexpr std::uint16_t kCashsplitSegment = 0x0004;
inline constexpr std::uint16_t kStartupSegment = 0x0005;
