#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>
#include <vector>

// Reads back the text of a cash list, as cashsplit writes it: its lines and the numbers of its
// fields, exactly, with the layout they must stand in.

// The lines of a text that ends every line with CR LF; nothing when the text does not end so.
std::optional<std::vector<std::string_view>> CrLfLines(std::string_view text);

// A number as a field shows it.
struct ShownNumber {
  mpz_class value;  // in hundredths for a field with 2 decimals (haléře), else whole
  int integerDigits = 0;
  bool negative = false;  // the text has a "-", also when it shows 0
};

// The number of a field right-aligned in `width` places: as many blanks as bring the text to the
// width, then "-" or nothing, digits without leading zeros and, with 2 decimals, "." and two
// digits. Nothing when the field is anything else.
std::optional<ShownNumber> ReadField(std::string_view field, int width, int decimals);

// A row of the list. Nothing unless every field is a number set apart from the one before it:
// the denomination in 7 places, then either exactly 14 more with a blank, the count in 4 places
// and the value in 9 (where the value may meet the count), or the count and the value each after
// blanks of their own.
struct ShownRow {
  ShownNumber denomination;
  ShownNumber count;
  ShownNumber value;
};
std::optional<ShownRow> ReadRow(std::string_view row);
