#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "real/real.h"

// Fractions (the 39 bits below the hidden one) that stress rounding and alignment: none set,
// single bits at both ends and in the middle, runs of ones from either end and in the middle, all
// ones, all ones but the last, alternating bits, and the two end bits together.
std::vector<std::uint64_t> FractionPatterns();

// Exponent bytes at and next to both ends of the range, at the bias and around 39 to 41 steps
// on either side of it, so that crossed pairs meet every alignment that decides a rounding, and
// a few between (64, 214) so that sums of far-apart values meet too.
std::vector<int> ExponentPatterns();

// Every exponent pattern crossed with every fraction pattern, with both signs, and 0.
std::vector<Real> StructuredOperands();

// Fixed-seed random operands.
class RandomOperands {
 public:
  explicit RandomOperands(std::uint64_t seed) : engine_(seed) {}

  // Six uniformly random bytes (so an exponent byte of 0, the value 0, one time in 256).
  Real AnyBytes();

  // Two values whose exponents differ by at most 3 or by 39 to 41, with fractions often made
  // of long runs and often nearly equal, so that cancellation and halfway cases are frequent.
  std::pair<Real, Real> NearbyExponents();

  // Two values whose significands have 41 or 42 significant bits together, so that their exact
  // product has 40 to 42 bits and is often exactly halfway. Their exponents mostly keep the
  // product near 1, sometimes put it anywhere in the range or beyond it.
  std::pair<Real, Real> ShortProducts();

  // Two values of any exponents, half the time within 45 of each other, each fraction random or
  // a single run of ones at any place, as floating-point test suites draw them.
  std::pair<Real, Real> SingleRuns();

 private:
  std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }
  bool Coin() { return (engine_() & 1) != 0; }
  // A fraction uniform over its 39 bits, or built of random runs of ones and zeros.
  std::uint64_t Fraction();
  // Random bits, or one run of ones of random place and length.
  std::uint64_t SingleRunFraction();
  // An odd number of exactly `bits` bits.
  std::uint64_t OddOfWidth(int bits);

  std::mt19937_64 engine_;
};
