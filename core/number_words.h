#pragma once

#include <cstddef>
#include <cstdint>

#include "base/counted_string.h"
#include "core/czech_words.h"
#include "core/word_encoding.h"

// The words of whole numbers and of amounts of money, each a function of its arguments alone.

struct WordStyle {
  Spelling spelling = Spelling::kDos;
  bool joined = false;  // the words of each numeral without blanks between them: dvacetjedna
  WordEncoding encoding = WordEncoding::kKamenicky;
  // 1100 to 1999 below the millions said as hundreds (dvanáctset), in the DOS spelling only.
  bool hundreds = false;
  bool capital = false;  // the first letter upper case: Tisíc, Minus, Čtyři
};

// How an amount is worded: its currency, the crowns' full name (koruna česká, koruny české,
// korun českých; no effect on the euro), and the hundredths as digits over 100 ("56/100", always
// two digits, the units always said: "nula korun 56/100").
struct MoneyWording {
  Currency currency = Currency::kCzk;
  bool fullName = false;
  bool fraction = false;
};

// The room the words are written into: the longest words of every style (276 bytes, a negative
// amount of six groups of the longest words with the crowns' full name in UTF-8) and the bytes
// that the copies of a fixed size may write past their end; and the same for a magnitude below
// 10^12, which has at most four groups.
inline constexpr std::size_t kWordsRoom = 304;
inline constexpr std::size_t kWordsRoomBelowTrillion = 240;
inline constexpr std::uint64_t kTrillion = 1'000'000'000'000;

// A text of words, with the room of the writers.
using WordsText = CountedString<kWordsRoom>;

// What the writers return for a magnitude at or past the spelling's limit. Every number within it
// has words, so a length of 0 says that there are none. (A plain length rather than an optional
// one: it comes back in a register.)
inline constexpr std::size_t kPastTheLimit = 0;

// Writes the words of the whole number `magnitude`, with the spelling's minus word before it
// when `negative` and it is not 0, into `out`, which has room for kWordsRoom bytes. Returns the
// length of the words, or kPastTheLimit from the spelling's limit on (10^9 in the DOS spelling,
// 10^18 in today's).
std::size_t WriteNumberWords(std::uint8_t* out, bool negative, std::uint64_t magnitude,
                             const WordStyle& style);

// An amount's magnitude: whole units and the hundredths below them, 0 to 99.
struct MoneyMagnitude {
  std::uint64_t units = 0;
  std::uint32_t hundredths = 0;

  static constexpr MoneyMagnitude OfHundredths(std::uint64_t hundredths) {
    return {hundredths / kHundredthsPerUnit,
            static_cast<std::uint32_t>(hundredths % kHundredthsPerUnit)};
  }
};

// Writes an amount of `magnitude` in words, worded as `wording` says: its units and their noun,
// then its hundredths and theirs, each left out when 0 ("nula korun" when both are), with the
// minus word before it when `negative` and it is not 0. Returns the length, or kPastTheLimit
// from a magnitude of the spelling's limit in units on.
std::size_t WriteMoneyWords(std::uint8_t* out, bool negative, MoneyMagnitude magnitude,
                            const WordStyle& style, const MoneyWording& wording);
