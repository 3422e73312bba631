#pragma once

#include "base/counted_string.h"
#include "cashsplit/cash_list.h"
#include "core/cash_breakdown.h"

// The number fields of the lists, made from integers: right-aligned in `width` characters, with
// blanks in front, and never cut when the text is longer than the width.

// A count of units of 10^-decimals in decimal digits, with the point before the last `decimals`
// of them (none for 0 decimals) and at least one digit before it, "-" in front when negative:
// 1234 haléře with 2 decimals are "12.34". `decimals` is from 0 to 2.
CountedString<255> ExactDecimalText(const SignedCount& units, int decimals);

// An amount in haléře, in crowns with two decimals: -700 haléře are "  -7.00" in 7 places.
CountedString<255> FixedField(const SignedCount& halere, int width);

// A count in decimal digits.
CountedString<255> IntegerField(const ExactCount& count, int width);

// A row of a list: the denomination in 7 places, one blank, the number of pieces in 4 places and
// their value in 9. A row whose fields fit is 21 characters, even when the value fills its field
// and meets the count. A count or a value too long for its field gets one blank in front of it,
// and so does a value that fills its field after a count that outgrew its own: no number in such
// a row runs into the one before it.
CountedString<255> RowText(const CashRow& row);
