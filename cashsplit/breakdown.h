#pragma once

#include <array>

#include "base/wide_integer.h"
#include "cashsplit/denominations.h"
#include "cashsplit/exact_count.h"
#include "real/real.h"

// The state of the breakdown loop. What is still to be broken down: the extracted amount plus
// AmountBias at the start, less one denomination for every piece counted.
extern Real Amount;

// PieceCounts[k] is the number of pieces of Denominations[k] counted so far. Only the 5000 Kč
// count grows past 2; it takes every whole 5000 of any amount the type can hold (up to about
// 1.7e38 Kč, so about 3.4e34 pieces), which needs the wide integer.
using PieceCountTable = std::array<WideInt, kDenominationCount>;
extern PieceCountTable PieceCounts;

// Takes from Amount as many pieces of each denomination, from the largest down, as still fit, and
// adds them to PieceCounts; stops as soon as less than the smallest denomination is left. Amount
// keeps what is left. The pieces of 5000 Kč are counted all at once, by exact division; the rest
// goes one piece at a time, in the type's arithmetic.
void BreakDown();

// One amount broken down, as the cash list shows it.
struct CashBreakdown {
  Real shownAmount;        // the amount plus AmountBias, as the echo line shows it
  PieceCountTable counts;  // the pieces of each denomination
  SignedCount remainder;   // what the pieces leave of shownAmount, in whole haléře
};

// Breaks `amount` down: Amount starts as `amount` plus AmountBias and every count at 0; BreakDown
// takes the pieces; the remainder is what they leave of the start, worked out exactly
// (RemainderHalere).
CashBreakdown BreakDownAmount(Real amount);
