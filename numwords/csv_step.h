#pragma once

#include "csv/csv_options.h"
#include "numwords/number_to_words.h"
#include "platform/services.h"

// numwords --csv=N, a filter over a spreadsheet file on standard input: writes every row back
// whole with one field more at its end, the words of field N in `style` with no label, in the
// file's encoding. Today's spellings read the field as the Czech notation, exactly; the DOS
// spelling reads it as the DOS number. When field N of the first row is not a number, that row
// is the header and gets the field "slovy". Any later row whose field N is not a number, or that
// has no field N, gets an empty field, and the driver names it and ends the program with exit
// status 1.
[[noreturn]] void SpellCsvColumn(platform::Services& services, SpellingStyle style,
                                 const CsvOptions& csv);
