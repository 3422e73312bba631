#pragma once

#include "csv/csv_options.h"
#include "platform/services.h"
#include "request/request.h"

// numwords --csv=N, a filter over a spreadsheet file on standard input: writes every row back
// whole with one field more at its end, the words of field N as `request` asks with no label, in
// the file's encoding. When field N of the first row is not a number, that row is the header and
// gets the field "slovy". Any other row whose field N has no words (not a number, or in today's
// spellings a number or an amount past the words), or that has no field N, gets an empty field,
// and the driver names it and ends the program with exit status 1.
[[noreturn]] void SpellCsvColumn(platform::Services& services, const Request& request,
                                 const CsvOptions& csv);
