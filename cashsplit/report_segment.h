#pragma once

#include <cstdint>

// cashsplit's segment in the run-time error report: every place where it tests the console.
inline constexpr std::uint16_t kCashsplitSegment = 0x0004;
