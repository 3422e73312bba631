#include "bench/decimal_text.h"

#include "base/counted_string.h"
#include "number_entry/number_entry.h"

Real RealFromText(std::string_view text) {
  return ExtractNumber(CountedString<255>(text));
}
