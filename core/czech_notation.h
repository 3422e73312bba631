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
// - the DOS form: a sign, digits with an optional point (12, 12., 12.5, .5), and an optional
//   exponent: E or e, an optional + or -, then decimal digits or $ and hexadecimal digits (1e3,
//   2.5e-1, 1e$A). The exponent may have any number of digits;
// - a decimal comma or point, with or without digits after it (1234,56, 0,5, ,5, 5,), and whole
//   crowns with a dash: a hyphen, two of them or the en dash U+2013 (1234,-, 1234,--, 1234,–,
//   1234.-);
// - the whole part in groups of three digits after a first group of one to three, separated by
//   one blank, one no-break space or one narrow no-break space, the same one throughout
//   (1 234 567,89, 000 001), or by points (1.234.567,89), as below;
// - the currency Kč, Kč., CZK, € (U+20AC) or EUR after the amount or before it, with one blank,
//   no-break space or narrow no-break space between them or none (1 234,50 Kč, CZK 1234.50,
//   1234,-Kč, 12 €, EUR 12); before the amount Kč. takes the blank, since Kč.5 is Kč and .5;
// - a sign +, - or U+2212 directly before the digits or directly before a currency before them
//   (-5 Kč, Kč -5, -Kč 5), never followed by a blank and never twice.
// A point is a group mark only in a well-formed grouping: a first group of one to three digits
// that does not begin with 0, then groups of exactly three digits, each after a point. Then
// several points are group marks (2.000.000, 1.234.567 Kč), and so is one before the decimal
// comma (1.000,50); one point alone is a group mark only when a currency is written before or
// after the amount (2.000 Kč, Kč 1.800, but 0.125 Kč and 12.34 Kč), and without a currency it is
// the decimal point (1.005, 2.675). Points after groups set apart by blanks are no group marks.
//
// A number has at least one digit before its exponent: a sign or a mark alone is none. An
// exponent goes only with the DOS form: not with groups, a comma, a dash or a currency.
//
// A text that is valid UTF-8 is read as UTF-8, so Kč, €, the no-break spaces, the en dash and
// U+2212 are read in their UTF-8 form; any other text is read byte by byte in the active 8-bit
// alphabet, whose bytes for the no-break space, č, € and the en dash the caller gives.
struct NotationBytes {
  std::optional<std::uint8_t> noBreakSpace;  // U+00A0, a byte from 0x80 up
  std::optional<std::uint8_t> smallCCaron;   // U+010D, a byte from 0x80 up
  std::optional<std::uint8_t> euroSign;      // U+20AC, a byte from 0x80 up
  std::optional<std::uint8_t> enDash;        // U+2013, a byte from 0x80 up
};

// Those bytes in each console alphabet. An ASCII console, or one with no alphabet selected,
// reads its bytes as CP 437 does.
inline constexpr NotationBytes kCp437NotationBytes = {
    .noBreakSpace = 0xFF, .smallCCaron = {}, .euroSign = {}, .enDash = {}};
inline constexpr NotationBytes kKamenickyNotationBytes = {
    .noBreakSpace = 0xFF, .smallCCaron = 0x87, .euroSign = {}, .enDash = {}};
inline constexpr NotationBytes kLatin2NotationBytes = {
    .noBreakSpace = 0xFF, .smallCCaron = 0x9F, .euroSign = {}, .enDash = {}};
inline constexpr NotationBytes kWindowsCzNotationBytes = {
    .noBreakSpace = 0xA0, .smallCCaron = 0xE8, .euroSign = 0x80, .enDash = 0x96};

// The currency a text names: none, the crown (Kč, Kč., CZK) or the euro (€, EUR).
enum class WrittenCurrency : std::uint8_t { kNone, kCzk, kEur };

// The value a text spells, or, when it spells none, the 0-based byte position of the first
// character not accepted: the text before it begins some number and that character continues
// none (the length of the text when it ends too early, as "12 34" and "Kč" do). A number with
// more than ExactDecimal::kMostDigits significant digits is refused at the first digit past them.
//
// A number other than zero whose exponent passes ExactDecimal::kExponentLimit is never held
// otherwise: past +kExponentLimit it is a number too large (no value, tooLarge, and refusedAt the
// exponent's digit that takes it past the limit), past -kExponentLimit it is refused at that
// digit.
//
// Its members have no initializers, so that a reading made in place is not cleared whole before
// it is filled.
struct NotationReading {
  std::optional<ExactDecimal> value;
  // When there is no value; 0 when there is.
  std::size_t refusedAt;
  // When there is no value: the text is a number, too large to hold.
  bool tooLarge;
  // With a value: the currency written before or after the amount; kNone otherwise.
  WrittenCurrency currency;
  // With a currency written: the 0-based byte where it begins; 0 otherwise.
  std::size_t currencyAt;
};

NotationReading ReadCzechNotation(std::span<const std::uint8_t> text, const NotationBytes& bytes);

// Whether a reading's amount is written in another currency than `expected`; one written without
// a currency is in any.
constexpr bool WrittenInAnotherCurrency(const NotationReading& reading, WrittenCurrency expected) {
  return reading.currency != WrittenCurrency::kNone && reading.currency != expected;
}

inline NotationReading ReadCzechNotation(std::string_view text, const NotationBytes& bytes) {
  return ReadCzechNotation(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), bytes);
}
