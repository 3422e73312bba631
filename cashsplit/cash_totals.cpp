#include "cashsplit/cash_totals.h"

#include <cassert>

void CashTotals::AddAmount(const SignedCount& halere) {
  (halere.negative ? debit_ : credit_).Add(halere.magnitude);
}

void CashTotals::AddPieces(int entry, WideUnsigned count) {
  assert(0 <= entry && entry < kMaximumDenominations);
  pieces_[entry].Add(ExactCount(count));
}

void CashTotals::AddRemainder(const ExactCount& halere) {
  remainder_.Add(halere);
}

SignedCount CashTotals::Amount() const {
  SignedCount sum;
  sum.negative = debit_ > credit_;
  sum.magnitude = sum.negative ? debit_ : credit_;
  sum.magnitude.Subtract(sum.negative ? credit_ : debit_);
  return sum;
}
