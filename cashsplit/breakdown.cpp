#include "cashsplit/breakdown.h"

#include "cashsplit/remainder_halere.h"
#include "real/real_arithmetic.h"

Real Amount;
PieceCountTable PieceCounts;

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

CashBreakdown BreakDownAmount(Real amount) {
  Amount = amount + AmountBias;
  const Real shownAmount = Amount;
  PieceCounts = {};
  BreakDown();
  return {shownAmount, PieceCounts, RemainderHalere(shownAmount, PieceCounts)};
}
