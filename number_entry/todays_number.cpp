#include "number_entry/todays_number.h"

#include <cstdint>

#include "console_alphabet/console_alphabet.h"

namespace {

constexpr std::uint16_t kLatin2CodePage = 852;
constexpr std::uint16_t kWindowsCzCodePage = 1250;

}  // namespace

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
