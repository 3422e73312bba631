#pragma once

#include <array>

#include "base/wide_integer.h"
#include "cash_lists/cash_list.h"
#include "cash_lists/denominations.h"
#include "real/real.h"

// The DOS list: the breakdown over Denominations in the real type, as the DOS program took it.

// The state of the breakdown loop, one per thread, so that lists made on many threads at once (the
// library's callers) do not share it. What is still to be broken down: the extracted amount plus
// AmountBias at the start, less one denomination for every piece counted.
extern thread_local Real Amount;

// PieceCounts[k] is the number of pieces of Denominations[k] counted so far. Only the 5000 Kč
// count grows past 2; it takes every whole 5000 of any amount the type can hold (up to about
// 1.7e38 Kč, so about 3.4e34 pieces), which needs the wide integer.
using PieceCountTable = std::array<WideInt, kDenominationCount>;
extern thread_local PieceCountTable PieceCounts;

// Takes from Amount as many pieces of each denomination, from the largest down, as still fit, and
// adds them to PieceCounts; stops as soon as less than the smallest denomination is left. Amount
// keeps what is left. The pieces of 5000 Kč are counted all at once, by exact division; the rest
// goes one piece at a time, in the type's arithmetic.
void BreakDown();

// Starts Amount as `amount` plus AmountBias and every count at 0, and lets BreakDown take the
// pieces. Returns the start, the amount plus AmountBias.
Real BreakDownAmount(Real amount);

// What the pieces `counts` leave of `start`, in whole haléře: the exact binary value of `start`
// less the decimal value of every piece (0.20 Kč as 20 haléře, not the type's 0.2), rounded once
// to whole haléře, halfway cases away from zero. So the rows and the remainder add up to `start`
// rounded to two decimals. A remainder that rounds to 0 is not negative.
SignedCount RemainderHalere(Real start, const PieceCountTable& counts);

// The DOS list of `amount`, broken down by BreakDownAmount: the echo amount is the start, as
// FixedDecimalText shows it; each row's value is its count times its denomination in the type;
// the remainder is what the pieces leave of the start (RemainderHalere), from 0.01 Kč on.
CashList DosCashList(Real amount);
