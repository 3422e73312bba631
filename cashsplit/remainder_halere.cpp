#include "cashsplit/remainder_halere.h"

#include <algorithm>

#include "base/wide_integer.h"
#include "cashsplit/denominations.h"

namespace {

// The decimal value of the pieces in haléře: below 2^135, as every count is at most the amount
// over its denomination.
ExactCount PiecesHalere(const PieceCountTable& counts) {
  ExactCount sum;
  for (int k = 0; k < kDenominationCount; ++k) {
    ExactCount value(static_cast<WideUnsigned>(counts[k]));
    value.MultiplyBy(kDenominationHalere[k]);
    sum.Add(value);
  }
  return sum;
}

// (negative ? -amount : amount) - pieces, as a sign and a magnitude.
SignedCount Difference(bool negative, ExactCount amount, const ExactCount& pieces) {
  if (negative) {
    amount.Add(pieces);
    return {true, amount};
  }
  if (amount >= pieces) {
    amount.Subtract(pieces);
    return {false, amount};
  }
  ExactCount shortfall = pieces;
  shortfall.Subtract(amount);
  return {true, shortfall};
}

// x / 2^bits, rounded to nearest, halfway cases away from zero: the last bit shifted out decides.
ExactCount RoundedHalving(ExactCount x, int bits) {
  if (bits == 0) return x;
  x.ShiftRight(bits - 1);
  if (x.DivideBy(2) != 0) x.Add(1);
  return x;
}

}  // namespace

SignedCount RemainderHalere(Real start, const PieceCountTable& counts) {
  // Both sides as whole numbers of 2^-fractionBits haléř; the start is significand * 2^exponent
  // Kč. Shifted left by a positive exponent, significand * 100 stays below 2^134. A start with a
  // negative exponent lies below 2^40 Kč, so its pieces below 2^48 haléře; with an exponent
  // below -43 it lies below 2^-4 Kč and takes no piece. So no shift leaves the 256 bits.
  const Real::Parts parts = start.Decompose();
  const int fractionBits = std::max(-parts.exponent, 0);
  ExactCount amount(WideUnsigned{parts.significand} * 100);
  amount.ShiftLeft(std::max(parts.exponent, 0));
  ExactCount pieces = PiecesHalere(counts);
  pieces.ShiftLeft(fractionBits);
  SignedCount left = Difference(parts.negative, amount, pieces);
  left.magnitude = RoundedHalving(left.magnitude, fractionBits);
  if (left.magnitude.IsZero()) left.negative = false;
  return left;
}
