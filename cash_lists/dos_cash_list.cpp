#include "cash_lists/dos_cash_list.h"

#include <algorithm>

#include "real/real_arithmetic.h"

thread_local Real Amount;
thread_local PieceCountTable PieceCounts;

namespace {

// Counts every whole 5000 Kč of Amount at once and leaves Amount the exact remainder, which is
// what taking the pieces one by one gives as long as each subtraction of 5000 is exact (below
// 2^43, where the type's last place is at most 8, a divisor of 5000), and what exact arithmetic
// gives above that.
//
// The remainder is a value of the type, so storing it rounds nothing. With exponent >= 0 (where
// Amount = significand * 2^exponent) Amount is a whole number and the remainder a whole number
// below 5000. With exponent < 0 Amount is `significand` units of 2^exponent, 5000 is a whole number
// of those units, and the remainder is fewer units than the significand. Either way it needs at
// most 40 significant bits, at an exponent far above the type's smallest magnitude.
void CountLargestPieces() {
  const Real largest = Denominations[0];
  if (largest > Amount) return;
  const Real::Parts parts = Amount.Decompose();
  // 5000 is a whole number of crowns.
  const auto pieceValue = static_cast<WideUnsigned>(WholePart(largest));
  // Amount and the piece as whole numbers of one unit, 2^unitExponent: Amount is below 2^127 and
  // at least 5000, so its exponent is at most 87 and, when negative, at least -27.
  WideUnsigned amountUnits = parts.significand;
  WideUnsigned pieceUnits = pieceValue;
  int unitExponent = 0;
  if (parts.exponent >= 0) {
    amountUnits <<= parts.exponent;
  } else {
    pieceUnits <<= -parts.exponent;
    unitExponent = parts.exponent;
  }
  PieceCounts[0] += static_cast<WideInt>(amountUnits / pieceUnits);
  Amount = RoundToReal(false, amountUnits % pieceUnits, unitExponent).value;
}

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

void BreakDown() {
  CountLargestPieces();
  // One pass per piece or per step to the next entry. The end test is against the smallest
  // denomination, not against entry k: while at least 0.10 is left, the 0.10 entry fits, so k never
  // passes the last entry. The first pass also runs for an amount below 0.10 and only moves on.
  const Real smallest = Denominations[kDenominationCount - 1];
  int k = 0;
  do {
    if (Denominations[k] > Amount) {
      ++k;
    } else {
      ++PieceCounts[k];
      Amount = Amount - Denominations[k];
    }
  } while (Amount >= smallest);
}

Real BreakDownAmount(Real amount) {
  Amount = amount + AmountBias;
  const Real start = Amount;
  PieceCounts = {};
  BreakDown();
  return start;
}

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

CashList DosCashList(Real amount) {
  const Real start = BreakDownAmount(amount);
  CashList list;
  list.echoAmount = ShownHalere(start);
  for (int k = 0; k < kDenominationCount; ++k) {
    if (PieceCounts[k] <= 0) continue;
    const Real value = RealFromInteger(PieceCounts[k]) * Denominations[k];
    list.AddRow({kDenominationHalere[k], ExactCount(static_cast<WideUnsigned>(PieceCounts[k])),
                 ShownHalere(value).magnitude});
  }
  // Shown from 0.01 Kč on; a negative amount is left whole and shows no remainder.
  const SignedCount remainder = RemainderHalere(start, PieceCounts);
  if (!remainder.negative && !remainder.magnitude.IsZero()) list.remainder = remainder.magnitude;
  return list;
}
