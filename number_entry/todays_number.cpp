#include "number_entry/todays_number.h"

#include <cstdint>

#include "console_alphabet/console_alphabet.h"

namespace {

constexpr std::uint16_t kLatin2CodePage = 852;
constexpr std::uint16_t kWindowsCzCodePage = 1250;

// The no-break space and č of the selected alphabet. ASCII, UTF-8 (for a text that is not valid
// UTF-8) and no selection read their bytes as CP 437 does.
const NotationBytes& SelectedNotationBytes() {
  switch (AlphabetCodePage) {
    case kKamenickyCodePage:
      return kKamenickyNotationBytes;
    case kLatin2CodePage:
      return kLatin2NotationBytes;
    case kWindowsCzCodePage:
      return kWindowsCzNotationBytes;
    default:
      return kCp437NotationBytes;
  }
}

}  // namespace

NotationReading ReadTodaysNumber(const CountedString<255>& line) {
  return ReadCzechNotation(line.Bytes(), SelectedNotationBytes());
}
