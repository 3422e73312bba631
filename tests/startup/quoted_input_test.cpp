#include "startup/quoted_input.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

std::string Quoted(const std::string& text) {
  return QuotedInput(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// What the user typed comes back readable: UTF-8 as it is, the bytes of controls (C0, DEL, C1,
// bidi) and bytes that are no UTF-8 as \xNN, at most 60 characters, never cut inside a character.
TEST(QuotedInput, QuotesReadablyAndCutsAtACharacter) {
  const std::string sixtyLetters(60, 'a');
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"12a", "'12a'"},
      {"", "''"},
      {"1 234,56 Kč", "'1 234,56 Kč'"},
      {"\t5\r", "'\\x095\\x0D'"},
      {"\x7F", "'\\x7F'"},
      {"K\x87", "'K\\x87'"},                           // Kamenický č, no UTF-8
      {"\xC4", "'\\xC4'"},                             // a lead byte cut short
      {"\xC0\xAF", "'\\xC0\\xAF'"},                    // an overlong form
      {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},           // a surrogate
      {"\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},  // past U+10FFFF
      {"\xE2\x88\x92"
       "5",
       "'\xE2\x88\x92"
       "5'"},  // U+2212 minus
      {"\xC2\x9B"
       "31m",
       "'\\xC2\\x9B31m'"},                                             // C1 CSI
      {"\xC2\x80\xC2\x9F\xC2\xA0", "'\\xC2\\x80\\xC2\\x9F\xC2\xA0'"},  // C1, then no-break space
      {"a\xE2\x80\xAE"
       "b",
       "'a\\xE2\\x80\\xAEb'"},  // U+202E right-to-left override
      {std::string(59, 'a') + "\xE2\x81\xA6z", "'" + std::string(59, 'a') + "\\xE2\\x81\\xA6'"},
      {sixtyLetters + "b", "'" + sixtyLetters + "'"},
      {std::string(59, 'a') + "čč", "'" + std::string(59, 'a') + "č'"},
      {std::string(59, 'a') + "\x01\x02", "'" + std::string(59, 'a') + "\\x01'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(Quoted(c.text), c.quoted);
  }
}

}  // namespace
