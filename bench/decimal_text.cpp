#include "bench/decimal_text.h"

#include "number_entry/number_entry.h"
#include "runtime/counted_string.h"

Real RealFromText(std::string_view text) {
  return ExtractNumber(CountedString<255>(text));
}
