#pragma once

#include <cstdint>

#include "base/counted_string.h"
#include "console_alphabet/console_alphabet.h"
#include "tests/support/kept_value.h"

// Keeps the selection of the console alphabet (OutputText and what the selection records) and puts
// it back when it goes, for tests that start or select an alphabet.
class KeptAlphabet {
 private:
  KeptValue<OutputTextFunction> outputText_{OutputText};
  KeptValue<CountedString<15>> name_{AlphabetName};
  KeptValue<std::uint8_t> letter_{AlphabetLetter};
  KeptValue<std::uint16_t> codePage_{AlphabetCodePage};
};
