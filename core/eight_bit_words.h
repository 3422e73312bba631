#pragma once

#include <cstddef>

#include "core/word_pieces.h"

// The word sets of the 8-bit encodings other than Kamenický (plain ASCII and CP 437, Latin 2 and
// Windows-1250), so that words for those alphabets go out as they are made. Each pair is built
// in a file of its own, which keeps every compilation short. Indexed by the encoding's place in
// its pair, then by spelling and joined.
inline constexpr std::size_t kEncodingsInAPair = 2;
extern const WordSetsOf<kEncodingsInAPair> kAsciiAndCp437WordSets;
extern const WordSetsOf<kEncodingsInAPair> kLatin2AndWindowsCzWordSets;

// The word set of an 8-bit encoding other than Kamenický.
inline const WordSet& EightBitWordSet(WordEncoding encoding, Spelling spelling, bool joined) {
  const auto index = static_cast<std::size_t>(encoding) - kMainEncodings;
  const WordSetsOf<kEncodingsInAPair>& pair =
      index < kEncodingsInAPair ? kAsciiAndCp437WordSets : kLatin2AndWindowsCzWordSets;
  return pair[index % kEncodingsInAPair][static_cast<std::size_t>(spelling)][joined ? 1 : 0];
}
