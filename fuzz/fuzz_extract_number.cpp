// ExtractNumber on arbitrary texts of up to 255 bytes.
//
// Property: the value is, bit for bit, the one that the slow exact model reads from the same
// text (the syntax parsed on its own, the value an exact rational rounded once into the type).
#include <algorithm>

#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "fuzz/reference_number.h"
#include "request/dos_number.h"
#include "tests/support/hex_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> text(data, std::min<std::size_t>(size, 255));
  CountedString<255> line;
  line.Append(text);
  const Real value = ExtractNumber(line);
  const Real expected = ReferenceNumber(text);
  RequireProperty(value == expected, "ExtractNumber equals the exact model",
                  "text " + Printable(text) + "\nvalue    " + HexBytes(value) + "\nexpected " +
                      HexBytes(expected));
  return 0;
}
