#pragma once

#include "base/counted_string.h"

// The lines every cash list is made of, the list of one amount and the totals of many alike. Each
// writes its texts (those with Czech letters through OutputText), the line end, and then tests
// the output once, at a place of its own in the run-time error report.

// The empty line that opens a list.
void WriteEmptyLine();

// "Částka: ", "Zaokrouhleno: " or "Celkem: ", then the amount's field and " Kč".
enum class AmountHeading { kAmount, kRounded, kTotal };
void WriteAmountLine(AmountHeading heading, const CountedString<255>& field);

// "Výčetka:", "Hodnota  Ks  Kč" and the dash line of 22 hyphens under them.
void WriteListHeadings();

// One row of the list, as RowText makes it.
void WriteRowLine(const CountedString<255>& row);

// The dash line that closes the rows.
void WriteClosingDashLine();

// "Zbytek: ", the remainder's field and " Kč".
void WriteRemainderLine(const CountedString<255>& field);
