// The notation reader against the DOS reader: on every text of the DOS syntax, the exact value it
// reads, rounded once into the real type, is what ReadNumber gives, value for value and refusal
// for refusal (a value beyond the type's range is a refusal of the DOS reader).
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/counted_string.h"
#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "real/real.h"
#include "request/dos_number.h"
#include "tests/support/exact_real.h"
#include "tests/support/hex_bytes.h"

namespace {

using namespace std::string_literals;

std::string Repeated(char c, std::size_t count) {
  return std::string(count, c);
}

std::string Shown(const std::optional<Real>& value) {
  return value ? HexBytes(*value) : "no value";
}

void ExpectSameAsDos(const std::string& text) {
  SCOPED_TRACE("text \"" + text + "\"");
  ASSERT_LE(text.size(), 255u);
  const NotationReading reading = ReadCzechNotation(text, kCp437NotationBytes);
  ASSERT_TRUE(reading.value.has_value()) << "refused at " << reading.refusedAt;
  EXPECT_EQ(Shown(RoundedToReal(*reading.value)), Shown(ReadNumber(CountedString<255>(text))));
}

TEST(DosSyntax, EveryDosNumberReadsAsTheDosReaderReadsIt) {
  const std::vector<std::string> texts = {
      "1234",
      "-7",
      "   12",
      "+5",
      "-0",
      "-0.000e5",
      "12.",
      ".5",
      "007",
      "999999999999",
      "3.000000000000000000000",
      "0.1",
      "1099511627777",
      "18446744073726328832",
      "18446744073726328831",
      "0000012345678901234567890",
      "1234567890123456789.1",
      "-2.5e-1",
      "1e3",
      "1E+03",
      "2.5e-1",
      "+.5e1",
      "1e$A",
      "1e$a",
      "1e+$0A",
      "0."s + Repeated('0', 24) + "1e$3F",
      "0."s + Repeated('0', 25) + "1e63",
      "1"s + Repeated('0', 37) + "e-$3F",
      "1"s + Repeated('0', 37) + "e-63",
      "1e"s + Repeated('0', 252) + "5",
      "1e38",
      "1e39",
      "-1e39",
      "1.7014118346031e38",
      "1.7014118346046e38",
      "170141183460391860479231967448702910463",
      "170141183460391860479231967448702910464",
      "3e-39",
      "2e-39",
      "1e-63",
      "0."s + Repeated('0', 252) + "1",
      Repeated('0', 254) + "7",
      Repeated('9', 255),
      "1."s + Repeated('0', 253),
      "5"s + Repeated('0', 39) + "e-30",
      "1"s + Repeated('0', 200) + "e-63",
      "1.234",
      "123.456e2",
  };
  for (const std::string& text : texts) ExpectSameAsDos(text);
}

// Texts of the DOS syntax at random: blanks, a sign, up to 30 digits before and after a point,
// and an exponent from -63 to 63 in decimal or hexadecimal.
TEST(DosSyntax, RandomDosNumbersReadAsTheDosReaderReadsThem) {
  std::mt19937_64 random(1987);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto digits = [&](int count, const char* alphabet, int size) {
    std::string text;
    for (int i = 0; i < count; ++i) text += alphabet[pick(0, size - 1)];
    return text;
  };
  for (int i = 0; i < 20000 && !testing::Test::HasFailure(); ++i) {
    std::string text = Repeated(' ', static_cast<std::size_t>(pick(0, 1) * pick(0, 3)));
    const int sign = pick(0, 2);
    if (sign > 0) text += sign == 1 ? '+' : '-';
    const std::string whole = digits(pick(0, 30), "0123456789", 10);
    text += whole;
    // Without whole digits the fraction has one at least: a point alone is no number here.
    if (whole.empty() || pick(0, 1) == 1) {
      text += '.';
      text += digits(pick(whole.empty() ? 1 : 0, 30), "0123456789", 10);
    }
    if (pick(0, 2) > 0) {
      const int exponent = pick(-63, 63);
      const int magnitude = exponent < 0 ? -exponent : exponent;
      text += pick(0, 1) == 1 ? "e" : "E";
      text += exponent < 0 ? "-" : pick(0, 1) == 1 ? "+" : "";
      const bool hexadecimal = pick(0, 1) == 1;
      if (hexadecimal) text += '$';
      text += Repeated('0', static_cast<std::size_t>(pick(0, 1) * pick(0, 3)));
      if (hexadecimal) {
        static const char kHex[] = "0123456789abcdef";
        if (magnitude >= 16) text += kHex[magnitude / 16];
        text += kHex[magnitude % 16];
      } else {
        text += std::to_string(magnitude);
      }
    }
    ExpectSameAsDos(text);
  }
}

TEST(DosSyntax, WhatTheDosSyntaxRefusesTheNotationRefusesUnlessItIsCzech) {
  for (const std::string text : {"", "+", "-", "e5", "$1", "1e", "1e+", "1e$", "1e$G", "1e+$",
                                 "1e$+1", "1e1.5", "1..5", "1.5.", "--1", "+-1", "abc", "12 345"}) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_FALSE(ReadNumber(CountedString<255>(text)).has_value());
    EXPECT_EQ(ReadCzechNotation(text, kCp437NotationBytes).value.has_value(), text == "12 345");
  }
  // An exponent past 63, blanks after the number and a decimal comma are the notation's own.
  for (const std::string text : {"1e64", "1e-64", "1e$40", "12 ", "\t12", "12,5"}) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_FALSE(ReadNumber(CountedString<255>(text)).has_value());
    EXPECT_TRUE(ReadCzechNotation(text, kCp437NotationBytes).value.has_value());
  }
}

// A point without a digit, which the DOS syntax reads as 0, is no number in the notation.
TEST(DosSyntax, APointWithoutADigitIsTheDosZeroButNoNumberInTheNotation) {
  for (const std::string text : {".", "-.", "+.", ".e5", "-.E+3"}) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_EQ(Shown(ReadNumber(CountedString<255>(text))), Shown(Real()));
    EXPECT_FALSE(ReadCzechNotation(text, kCp437NotationBytes).value.has_value());
  }
}

}  // namespace
