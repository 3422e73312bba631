#pragma once

#include <bit>
#include <cstdint>

// 128-bit integers, the width that holds every whole number the real type can hold (below 2^127)
// and the exact product of two significands.
__extension__ typedef __int128 WideInt;
__extension__ typedef unsigned __int128 WideUnsigned;

// The number of bits needed to write x: 0 for 0, otherwise the position of its top bit plus one.
constexpr int BitLength(WideUnsigned x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}
