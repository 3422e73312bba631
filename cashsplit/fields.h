#pragma once

#include "base/counted_string.h"
#include "base/wide_integer.h"
#include "real/real.h"

// The number fields of the report: right-aligned in `width` characters, with blanks in front, and
// never cut when the text is longer than the width.

// A text that is already a number, right-aligned.
CountedString<255> NumberField(const CountedString<255>& text, int width);

// x in fixed-point notation with exactly `decimals` digits after the point, rounded halfway cases
// away from zero; "-" in front of a negative x even when every digit shown is 0.
CountedString<255> FixedField(Real x, int width, int decimals);

// The decimal digits of n without leading zeros, "-" in front when n is negative.
CountedString<255> IntegerText(WideInt n);
CountedString<255> IntegerField(WideInt n, int width);

// A row of a list: the denomination in 7 places, one blank, the number of pieces in 4 places and
// their value in 9. A row whose fields fit is 21 characters, even when the value fills its field
// and meets the count. A count or a value too long for its field gets one blank in front of it,
// and so does a value that fills its field after a count that outgrew its own: no number in such
// a row runs into the one before it.
CountedString<255> RowText(const CountedString<255>& denomination, const CountedString<255>& pieces,
                           const CountedString<255>& value);
