#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/exact_decimal.h"

// The reader of a number as a Czech user writes it, and as the DOS programs read it, into an
// ExactDecimal. Accepted, with blanks and tabs before and after and a final CR left out:
//
// - the DOS form: a sign, digits with an optional point (12, 12., 12.5, .5, and . alone for 0),
//   and an optional exponent: E or e, an optional + or -, then decimal digits or $ and
//   hexadecimal digits (1e3, 2.5e-1, 1e$A). The exponent may have any number of digits;
// - a decimal comma or point, with or without digits after it (1234,56, 0,5, ,5, 5,), and whole
//   crowns with a dash (1234,-, 1234,--, 1234.-);
// - the whole part in groups of three digits after a first group of one to three, separated by
//   one blank, one no-break space or one narrow no-break space, the same one throughout, or by a
//   point when the decimal mark is a comma (1 234 567,89, 1.234.567,89);
// - the currency Kč, Kč. or CZK after the amount or before it, with one blank, no-break space or
//   narrow no-break space between them or none (1 234,50 Kč, CZK 1234.50, 1234,-Kč); before the
//   amount Kč. takes the blank, since Kč.5 is Kč and .5;
// - a sign +, - or U+2212 directly before the digits or directly before a currency before them
//   (-5 Kč, Kč -5, -Kč 5), never followed by a blank and never twice.
// An exponent goes only with the DOS form: not with groups, a comma, a dash or a currency.
//
// A text that is valid UTF-8 is read as UTF-8, so Kč, the no-break spaces and U+2212 are read in
// their UTF-8 form; any other text is read byte by byte in the active 8-bit alphabet, whose bytes
// for the no-break space and for č the caller gives.
struct NotationBytes {
  std::optional<std::uint8_t> noBreakSpace;  // U+00A0, a byte from 0x80 up
  std::optional<std::uint8_t> smallCCaron;   // U+010D, a byte from 0x80 up
};

// Those bytes in each console alphabet. An ASCII console, or one with no alphabet selected,
// reads its bytes as CP 437 does.
inline constexpr NotationBytes kCp437NotationBytes = {.noBreakSpace = 0xFF, .smallCCaron = {}};
inline constexpr NotationBytes kKamenickyNotationBytes = {.noBreakSpace = 0xFF,
                                                          .smallCCaron = 0x87};
inline constexpr NotationBytes kLatin2NotationBytes = {.noBreakSpace = 0xFF, .smallCCaron = 0x9F};
inline constexpr NotationBytes kWindowsCzNotationBytes = {.noBreakSpace = 0xA0,
                                                          .smallCCaron = 0xE8};

// The value a text spells, or, when it spells none, the 0-based byte position of the first
// character not accepted: the text before it begins some number and that character continues
// none (the length of the text when it ends too early, as "12 34" and "Kč" do). A number with
// more than ExactDecimal::kMostDigits significant digits is refused at the first digit past them.
struct NotationReading {
  std::optional<ExactDecimal> value;
  // When there is no value; 0 when there is. Without an initializer here, so that a reading made
  // in place is not cleared whole before it is filled.
  std::size_t refusedAt;
};

NotationReading ReadCzechNotation(std::span<const std::uint8_t> text, const NotationBytes& bytes);

inline NotationReading ReadCzechNotation(std::string_view text, const NotationBytes& bytes) {
  return ReadCzechNotation(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), bytes);
}
