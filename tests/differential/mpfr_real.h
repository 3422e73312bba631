#pragma once

#include <mpfr.h>

#include "real/real.h"

// An MPFR number at the real type's precision of 40 bits. Making one widens MPFR's exponent
// range far beyond the type's, so that MPFR rounds as if the exponent were unbounded;
// TypeValueOf then applies the type's own limits.
class Mpfr40 {
 public:
  Mpfr40();
  ~Mpfr40();
  Mpfr40(const Mpfr40&) = delete;
  Mpfr40& operator=(const Mpfr40&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

  // Holds x exactly.
  void Set(Real x);

 private:
  mpfr_t value_;
};

// Sets result to operation(result, MPFR_RNDN) rounded to nearest with ties away from zero, the
// type's rounding. MPFR does it with this begin and end pair around a round-to-nearest call.
template <typename Operation>
void RoundNearestAway(Mpfr40& result, Operation operation) {
  mpfr_round_nearest_away_begin(result.get());
  mpfr_round_nearest_away_end(result.get(), operation(result.get(), MPFR_RNDN));
}

struct TypeValue {
  Real value;
  bool overflow = false;  // the magnitude is 2^127 or more; value is the largest with the sign
};

// A number already rounded to 40 bits, brought into the type: a magnitude below 2^-128 gives 0,
// one of 2^127 or more an overflow.
TypeValue TypeValueOf(const Mpfr40& rounded);
