#include "tests/support/exact_breakdown.h"

#include <array>
#include <cstddef>
#include <stdexcept>

const std::vector<std::uint64_t> kDosListHalere = {500000, 200000, 100000, 50000, 20000, 10000,
                                                   5000,   2000,   5000,   2000,  1000,  500,
                                                   200,    100,    50,     20,    10};
const std::vector<std::uint64_t> kCurrentListHalere = {500000, 200000, 100000, 50000, 20000, 10000,
                                                       5000,   2000,   1000,   500,   200,   100};

HalereBreakdown GreedyHalere(const mpz_class& halere,
                             std::span<const std::uint64_t> denominations) {
  HalereBreakdown breakdown{std::vector<mpz_class>(denominations.size()), halere};
  if (halere <= 0) return breakdown;
  for (std::size_t k = 0; k < denominations.size(); ++k) {
    mpz_fdiv_qr_ui(breakdown.counts[k].get_mpz_t(), breakdown.left.get_mpz_t(),
                   breakdown.left.get_mpz_t(), denominations[k]);
  }
  return breakdown;
}

mpz_class ExactCountValue(ExactCount count) {
  constexpr std::uint64_t kChunk = std::uint64_t{1} << 32;
  mpz_class value;
  mpz_class place = 1;
  while (!count.IsZero()) {
    value += place * mpz_class(static_cast<unsigned long>(count.DivideBy(kChunk)));
    place *= static_cast<unsigned long>(kChunk);
  }
  return value;
}

ExactCount ExactCountOf(const mpz_class& value) {
  if (value < 0 || mpz_sizeinbase(value.get_mpz_t(), 2) > 256) {
    throw std::invalid_argument("not a count of 256 bits");
  }
  std::array<std::uint64_t, 4> limbs{};
  mpz_export(limbs.data(), nullptr, -1, sizeof(std::uint64_t), 0, 0, value.get_mpz_t());
  return ExactCount(limbs);
}
