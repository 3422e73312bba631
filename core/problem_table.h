#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// Every problem that some face reports about its input, once: the message a program writes on
// standard error, cashsplit's Czech reason in its "Řádek N: ..." line, the C library's error code
// and the Python module's exception.
enum class Problem : std::uint8_t {
  kNotANumber,
  kNumberTooLarge,      // a number past the words of today's spelling
  kAmountTooLarge,      // an amount past the words, or past the cash lists
  kNegativeAmount,      // an amount with no pieces to fetch: cashsplit's columns and files
  kLineTooLong,         // a line of a column with more than 255 bytes
  kTextAfterEnd,        // text after the Ctrl-Z that ended a column
  kInvalidUtf8,         // a row of a UTF-8 spreadsheet file
  kQuoteNotEnded,       // a quoted field of a spreadsheet file
  kHasFraction,         // a number of a spreadsheet column spelt without --money
  kNotUtf8MaybeCp1250,  // a row of a spreadsheet file read as UTF-8 on the command line
  kWrongCurrency,       // an amount written in another currency than the one asked for
};

// The C library's codes, as its header numbers them.
inline constexpr int kCRangeError = 3;
inline constexpr int kCSyntaxError = 4;
inline constexpr int kCCurrencyError = 6;
inline constexpr int kCNegativeError = 7;

struct ProblemEntry {
  Problem problem;
  // The message, in English; one that is about a text the user gave is followed by ": " and the
  // text, quoted ("not a number: '12a'").
  std::string_view message;
  bool quotesInput;
  std::string_view czech;   // cashsplit's reason in "Řádek N: ..."; empty when it has none
  int cCode;                // the C library's code; 0 when it reports none
  std::string_view python;  // the Python module's exception; empty when it raises none
};

inline constexpr ProblemEntry kProblemTable[] = {
    // clang-format off
    // problem                   message                            quotes  Czech                   C code         Python
    {Problem::kNotANumber,     "not a number",                      true,  "není číslo",           kCSyntaxError, "SlovyError"},
    {Problem::kNumberTooLarge, "number too large",                  true,  "",                     kCRangeError,  "SlovyError"},
    {Problem::kAmountTooLarge, "amount too large",                  true,  "příliš velká částka",  kCRangeError,  "SlovyError"},
    {Problem::kNegativeAmount, "negative amount",                   true,  "záporná částka",       kCNegativeError, ""},
    {Problem::kLineTooLong,    "line too long",                     false, "příliš dlouhý řádek",  0,             ""},
    {Problem::kTextAfterEnd,   "text after the end-of-file byte",   false, "",                     0,             ""},
    {Problem::kInvalidUtf8,    "not valid UTF-8",                   false, "",                     0,             ""},
    {Problem::kQuoteNotEnded,  "a quoted field does not end",       false, "",                     0,             ""},
    {Problem::kHasFraction,    "has a fraction: add --money",       false, "",                     0,             ""},
    {Problem::kNotUtf8MaybeCp1250, "not valid UTF-8 (files that Excel saves as CSV are usually cp1250: add --encoding=cp1250)", false, "", 0, ""},
    {Problem::kWrongCurrency,  "currency does not match",           true,  "jiná měna",            kCCurrencyError, "SlovyError"},
    // clang-format on
};

constexpr const ProblemEntry& EntryOf(Problem problem) {
  return kProblemTable[static_cast<std::size_t>(problem)];
}

static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kProblemTable); ++i) {
        if (static_cast<std::size_t>(kProblemTable[i].problem) != i) return false;
      }
      return true;
    }(),
    "the table is in the order of Problem");

constexpr std::string_view MessageOf(Problem problem) {
  return EntryOf(problem).message;
}
