#pragma once

#include <cstdint>

namespace platform {

// A reading of the clock: the time of day to the hundredth of a second.
struct ClockTime {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  std::uint8_t hundredths = 0;
};

}  // namespace platform
