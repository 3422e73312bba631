/*
 * Builds the Latin 2 and Windows-1250 word sets while compiling.
 */
#include "core/eight_bit_words.h"

namespace {

constexpr int kLatin2 = static_cast<int>(WordEncoding::kLatin2);
// The builders reach the second encoding as first + 1.
static_assert(static_cast<int>(WordEncoding::kWindowsCz) == kLatin2 + 1);

constexpr TensAndUnitsOf<kEncodingsInAPair> kTensAndUnitsOfThePair =
    MakeTensAndUnitsOf<kEncodingsInAPair>(kLatin2);

}  // namespace

// Each set keeps a pointer into kTensAndUnitsOfThePair.
constinit const WordSetsOf<kEncodingsInAPair> kLatin2AndWindowsCzWordSets =
    MakeWordSetsOf<kEncodingsInAPair>(kLatin2, kTensAndUnitsOfThePair);
