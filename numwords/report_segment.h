#pragma once

#include <cstdint>

// numwords' segment in the run-time error report: every place where it tests the console.
inline constexpr std::uint16_t kNumwordsSegment = 0x0003;
