#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/counted_string.h"
#include "core/czech_notation.h"
#include "core/number_words.h"
#include "core/problem_table.h"
#include "real/real.h"
#include "request/option_table.h"

// What is spelt: a whole number, or an amount of money in units and hundredths.
enum class Subject : std::uint8_t { kNumber, kAmount };

// How the text is read: as the DOS programs read it, into the real type (the words are those of
// its whole part), or exactly, in the Czech notation.
enum class Reader : std::uint8_t { kDos, kCzechNotation };

// The longest text the DOS reader takes: a line of the DOS programs. A longer one is not a number.
inline constexpr std::size_t kDosTextLimit = 255;

// What a face asks for: what is spelt, how the text is read, and how the words are written.
struct Request {
  Subject subject = Subject::kNumber;
  Reader reader = Reader::kDos;
  WordStyle style;
  MoneyWording wording;  // of an amount
  // A number read in the Czech notation whose fraction is not zero is refused (kHasFraction)
  // rather than spelt by its whole part: in a spreadsheet column a fraction means money.
  bool refusesFraction = false;
  // Today's words stop at 10^12, the range of the library's first calls.
  bool belowTrillion = false;

  // The first magnitude in units that has no words: 10^9 in the DOS spelling, 10^18 in today's
  // (10^12 below a trillion).
  std::uint64_t Limit() const;
};

// The request that a set of options makes in a face (kCommandLineFace, kLibraryFace, kPageFace;
// the library's calls add kMoney for an amount). The rules every face shares: the wording options
// (full name, fraction, a currency) ask for an amount, and an amount, --modern and --with-one for
// today's spelling, read in the Czech notation (--with-one: with the one written out); on the
// command line the DOS spelling is the default; the DOS option means the DOS reader and the DOS
// words, never an amount. The words are Kamenický, for the caller to set another encoding.
Request RequestOf(const OptionSet& options, std::uint8_t face);

// The words of a request, or the problem that leaves it without any and the 0-based byte of the
// text where it lies: where the Czech notation refused the text, and 0 where it is the whole text.
// `pastLimit` marks the DOS reader's value from 10^9 on, whose words are "Sorry!": the programs
// write them as words, the library gives its range code.
struct RequestAnswer {
  WordsText words;
  std::optional<Problem> problem;
  std::size_t problemAt = 0;
  bool pastLimit = false;
};

// The words of `text` as `request` asks, in its encoding: the DOS reader's words of the value's
// whole part, "Sorry!" from 10^9 on, as the DOS programs said it, or kNotANumber for a text it
// refuses; the Czech notation's words of the exact value, its 8-bit bytes taken as `bytes` says,
// or kNotANumber, kHasFraction as the request says, and past the spelling's limit
// kNumberTooLarge or kAmountTooLarge. An amount
// written with a currency other than the request's (Kč or CZK with euros asked, € or EUR with
// crowns) is kWrongCurrency, at the currency's first byte; a number is read whatever currency
// it is written with, since its words name none.
RequestAnswer AnswerRequest(const Request& request, std::span<const std::uint8_t> text,
                            const NotationBytes& bytes);

inline RequestAnswer AnswerRequest(const Request& request, std::string_view text,
                                   const NotationBytes& bytes) {
  return AnswerRequest(
      request, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), bytes);
}

// The words of a value the DOS reader gave, as the DOS reader path of AnswerRequest says them.
CountedString<255> WordsOfValue(const Request& request, Real value);
