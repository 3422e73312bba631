// NumberToWords on arbitrary values of the real type, with and without the hundreds style.
//
// Input: bytes 0 to 5 the value (missing bytes are 0); bit 0 of byte 6 sets HundredsStyle.
//
// Properties: at most 98 bytes; "Sorry!" alone exactly for a magnitude of 10^9 or more;
// otherwise words of the fixed set, single blanks between them and none at either end, in the
// grammar that the reader checks, naming the whole part of the value, with "mínus" exactly for a
// negative value whose whole part is not 0, and said as eleven to nineteen hundreds exactly when
// the hundreds style is set and 1100 to 1999 remain after the millions.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/czech_number_reader.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "numwords/number_to_words.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"

namespace {

constexpr std::size_t kLongestWords = 98;
constexpr std::uint64_t kBillion = 1000000000;

// The whole part of the magnitude, or nothing when it is 10^9 or more.
std::optional<std::uint32_t> WholeMagnitudeBelowBillion(Real x) {
  const mpz_class whole = mpz_class(abs(ExactValue(x)));
  if (whole >= kBillion) return std::nullopt;
  return static_cast<std::uint32_t>(whole.get_ui());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Real::Bytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  const Real value = Real::FromBytes(bytes);
  HundredsStyle = size > 6 && (data[6] & 1) != 0;
  const CountedString<255> result = NumberToWords(value);
  const std::string words(result.Bytes().begin(), result.Bytes().end());
  const std::string detail = "value " + HexBytes(value) +
                             (HundredsStyle ? ", hundreds style" : "") + ", words " +
                             Printable(words);

  RequireProperty(words.size() <= kLongestWords, "at most 98 bytes", detail);
  const std::optional<std::uint32_t> whole = WholeMagnitudeBelowBillion(value);
  RequireProperty((words == "Sorry!") == !whole, "\"Sorry!\" exactly from 10^9 on", detail);
  if (!whole) return 0;

  const CzechReading reading = ReadCzechNumber(words);
  RequireProperty(reading.fault.empty(), "well-formed Czech number words",
                  detail + ": " + reading.fault);
  RequireProperty(reading.number.value == *whole, "the words name the whole part",
                  detail + " read as " + std::to_string(reading.number.value));
  RequireProperty(reading.number.negative == (ExactValue(value) < 0 && *whole != 0),
                  "\"mínus\" exactly for a negative value with a whole part", detail);
  const std::uint32_t belowMillion = *whole % 1000000;
  RequireProperty(reading.number.elevenToNineteenHundreds ==
                      (HundredsStyle && belowMillion >= 1100 && belowMillion < 2000),
                  "eleven to nineteen hundreds exactly in the hundreds style", detail);
  return 0;
}
