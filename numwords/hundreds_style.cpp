#include "numwords/hundreds_style.h"

#include <cstdint>

#include "base/wide_integer.h"

namespace {

// The seed: hundredths of a second since midnight, so every clock reading of a day differs.
std::uint64_t SeedFrom(platform::ClockTime time) {
  return ((std::uint64_t{time.hour} * 60 + time.minute) * 60 + time.second) * 100 + time.hundredths;
}

// One step of SplitMix64: neighbouring seeds give unrelated outputs, so runs started a hundredth of
// a second apart draw independently.
std::uint64_t SplitMix64(std::uint64_t state) {
  std::uint64_t z = state + 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

}  // namespace

int DrawZeroToSix(platform::ClockTime time) {
  constexpr unsigned kOutcomes = 7;
  // random * 7 / 2^64, rounded down: each outcome takes a seventh of the 2^64 outputs, give or
  // take one.
  const WideUnsigned scaled = WideUnsigned{SplitMix64(SeedFrom(time))} * kOutcomes;
  return static_cast<int>(scaled >> 64);
}

bool DrawHundredsStyle(platform::ClockTime time) {
  return DrawZeroToSix(time) == 0;
}
