#pragma once

#include <cstddef>
#include <string>

#include "base/counted_string.h"

// The bytes of a counted string as a std::string, for comparing and printing in tests.
template <std::size_t Max>
std::string TextOf(const CountedString<Max>& text) {
  return {text.Bytes().begin(), text.Bytes().end()};
}
