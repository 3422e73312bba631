#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>

#include "libslovy/slovy.h"

// The text a call writes into a buffer, or the code it gives instead.
struct Outcome {
  int code;
  std::string text;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
inline void PrintTo(const Outcome& outcome, std::ostream* os) {
  *os << "{" << outcome.code << ", \"" << outcome.text << "\"}";
}

// What `call(buf, size, needed)` gives into a buffer of `Size` bytes: an error leaves the buffer
// an empty text and `needed` 0; a text is `needed` bytes long.
template <std::size_t Size = SLOVY_VALUE_SIZE, typename Call>
Outcome Into(Call call) {
  std::array<char, Size> buf;
  buf.fill('X');
  std::size_t needed = 99;
  const int code = call(buf.data(), buf.size(), &needed);
  if (code != SLOVY_OK) {
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(needed, 0u);
    return {code, ""};
  }
  EXPECT_EQ(std::strlen(buf.data()), needed);
  return {code, buf.data()};
}
