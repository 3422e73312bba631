#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/problem_table.h"
#include "core/word_encoding.h"
#include "core/word_pieces.h"

// The Czech reasons of the table of problems in Kamenický, the alphabet the DOS programs keep
// their texts in and the console converts from. They are made from the table's UTF-8 while
// compiling, letter by letter as the word pieces are, so each reason is written once; a letter
// without a Kamenický byte stops the compilation.

// A reason's bytes, held as characters so that a view of them is a constant.
struct KamenickyReason {
  std::array<char, WordPiece{}.bytes.size()> chars{};
  std::size_t length = 0;
};

inline constexpr std::array<KamenickyReason, std::size(kProblemTable)> kKamenickyReasons = [] {
  std::array<KamenickyReason, std::size(kProblemTable)> reasons{};
  for (std::size_t i = 0; i < reasons.size(); ++i) {
    PieceText text(WordEncoding::kKamenicky);
    const WordPiece piece = text.Add(kProblemTable[i].czech).ToPiece();
    for (std::size_t k = 0; k < piece.length; ++k) {
      reasons[i].chars[k] = static_cast<char>(piece.bytes[k]);
    }
    reasons[i].length = piece.length;
  }
  return reasons;
}();

// The Czech reason of `problem` in Kamenický; empty for one that has none.
constexpr std::string_view KamenickyReasonOf(Problem problem) {
  const KamenickyReason& reason = kKamenickyReasons[static_cast<std::size_t>(problem)];
  return {reason.chars.data(), reason.length};
}
