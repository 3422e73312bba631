#pragma once

#include "base/counted_string.h"
#include "real/real.h"

// The DOS words of `value` put together one word at a time, as the DOS program did: the words
// of each count, then the form of its group word chosen by the count's last digit and the last
// letter of the words so far. Slow; the reference that the pieces NumberToWords copies are
// checked against. Follows `hundredsStyle` as NumberToWords follows HundredsStyle.
CountedString<255> NumberToWordsWordByWord(Real value, bool hundredsStyle);
