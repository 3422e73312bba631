#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cash_lists/denominations.h"
#include "core/cash_breakdown.h"

// Every denomination of either list, the DOS list's and today's, once each, in haléře and from the
// largest down: the places where the totals keep their pieces and the writer its ready rows.
inline constexpr int kSlotCount = 15;
inline constexpr std::array<std::uint64_t, kSlotCount> kSlotHalere = {
    500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10};

namespace slot_lookup {

// The denominations leave fifteen different remainders when divided by 23, so the remainder
// finds a denomination's slot with no search and no branch on which it is.
inline constexpr std::uint64_t kModulus = 23;
inline constexpr std::array<std::int8_t, kModulus> kSlotOfRemainder = [] {
  std::array<std::int8_t, kModulus> slots{};
  slots.fill(-1);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    slots[kSlotHalere[slot] % kModulus] = static_cast<std::int8_t>(slot);
  }
  return slots;
}();

}  // namespace slot_lookup

// The slot of a denomination in haléře; -1 for an amount that is none of them.
constexpr int DenominationSlot(std::uint64_t halere) {
  const int slot = slot_lookup::kSlotOfRemainder[halere % slot_lookup::kModulus];
  return slot >= 0 && kSlotHalere[static_cast<std::size_t>(slot)] == halere ? slot : -1;
}

// Every denomination has a slot of its own, and every denomination of both lists is there.
constexpr bool EverySlotFound() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (DenominationSlot(kSlotHalere[slot]) != slot) return false;
  }
  for (const std::uint64_t halere : kDenominationHalere) {
    if (DenominationSlot(halere) < 0) return false;
  }
  for (const std::uint64_t halere : kCurrentDenominationHalere) {
    if (DenominationSlot(halere) < 0) return false;
  }
  return true;
}
static_assert(EverySlotFound());
