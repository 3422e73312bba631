#include "core/eight_bit_words.h"

namespace {

constexpr int kAscii = static_cast<int>(WordEncoding::kAscii);
static_assert(static_cast<int>(WordEncoding::kCp437) == kAscii + 1);

constexpr TensAndUnitsOf<kEncodingsInAPair> kTensAndUnitsOfThePair =
    MakeTensAndUnitsOf<kEncodingsInAPair>(kAscii);

}  // namespace

constinit const WordSetsOf<kEncodingsInAPair> kAsciiAndCp437WordSets =
    MakeWordSetsOf<kEncodingsInAPair>(kAscii, kTensAndUnitsOfThePair);

// Every word table of every style and encoding together: the main ones and the two pairs of
// 8-bit ones, which take the same room.
static_assert(sizeof(kWordSets) + sizeof(kTensAndUnits) +
                      2 * (sizeof(kAsciiAndCp437WordSets) + sizeof(kTensAndUnitsOfThePair)) <=
                  kWordTablesBudget,
              "the word tables stay within their budget");
