#pragma once

#include <array>

#include "base/wide_integer.h"
#include "cashsplit/exact_count.h"

// The totals over the lists of many amounts, all exact: the sum of the amounts and of the
// remainders in haléře, and the pieces of each denomination. Nothing passes through the real
// type, so no sum loses a haléř however many amounts there are.
class CashTotals {
 public:
  static constexpr int kMaximumDenominations = 17;

  void AddAmount(const SignedCount& halere);
  void AddPieces(int entry, WideUnsigned count);
  void AddRemainder(const ExactCount& halere);

  // The sum of the amounts, negative ones taken off.
  SignedCount Amount() const;
  const ExactCount& Pieces(int entry) const { return pieces_[entry]; }
  const ExactCount& Remainder() const { return remainder_; }

 private:
  ExactCount credit_;  // the positive amounts
  ExactCount debit_;   // the magnitudes of the negative ones
  std::array<ExactCount, kMaximumDenominations> pieces_{};
  ExactCount remainder_;
};
