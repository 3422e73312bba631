#include "bench/decimal_text.h"

#include "base/counted_string.h"
#include "request/dos_number.h"

Real RealFromText(std::string_view text) {
  return ExtractNumber(CountedString<255>(text));
}
