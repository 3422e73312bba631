#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>
#include <vector>

#include "core/cash_breakdown.h"

// The exact model of the cash lists' breakdown, in whole haléře, the one reference of every test
// of the pieces a list takes.

// The denominations of the lists in haléře, from the largest down, written out by hand: the DOS
// list's 17 entries, with 50 and 20 Kč a second time after 20 Kč, and today's 12.
extern const std::vector<std::uint64_t> kDosListHalere;
extern const std::vector<std::uint64_t> kCurrentListHalere;

// From the first denomination on, as many pieces of each as fit into what the ones before it
// left: counts[k] are the pieces of denominations[k], and `left` is what remains after the last.
// An amount of 0 or less takes no piece and is left whole.
struct HalereBreakdown {
  std::vector<mpz_class> counts;
  mpz_class left;
};
HalereBreakdown GreedyHalere(const mpz_class& halere, std::span<const std::uint64_t> denominations);

// An exact count as a GMP whole number, and back; the number lies below 2^256.
mpz_class ExactCountValue(ExactCount count);
ExactCount ExactCountOf(const mpz_class& value);
