#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/czech_notation.h"
#include "core/problem_table.h"

// The amount of today's cash list that a text in the Czech notation writes: its sign and its
// haléře as typed, halves away from zero; or the problem that leaves it without one, and the byte
// of the text where that lies: kNotANumber (where the reading stops), kWrongCurrency (€ or EUR:
// the lists are in crowns; where the currency begins) or kAmountTooLarge (from 10^15 Kč on; at 0).
struct TodaysAmount {
  bool negative = false;
  std::optional<std::uint64_t> halere = std::nullopt;
  Problem problem{};  // when there are no haléře
  std::size_t problemAt = 0;
};
TodaysAmount ReadTodaysAmount(std::span<const std::uint8_t> text, const NotationBytes& bytes);
