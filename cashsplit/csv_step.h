#pragma once

#include "cashsplit/cash_style.h"
#include "csv/csv_options.h"
#include "platform/services.h"

// cashsplit --csv=N, a filter over a spreadsheet file on standard input whose field N is an
// amount: writes a header row, then every row back whole with one count column per
// denomination of the list in `style` added ("5000", "2000", ... "1", and for the DOS list on to
// "0.10"), and the rounded amount ("Zaokrouhleno") of today's list or the remainder ("Zbytek")
// of the DOS list, with the decimal mark of the row's amount (a comma when it holds one), then
// the row "Celkem" with the sums of the added columns. The header is the first row when its
// field N is no number, and otherwise one of empty names for the input's fields. A row that is
// not a number, a negative amount or one too large keeps its fields, gets empty added fields and
// is not summed; the driver names it and ends the program with exit status 1.
[[noreturn]] void WriteCsvCashColumns(platform::Services& services, CashStyle style,
                                      const CsvOptions& csv);
