/*
 * Runs text written in Kamenický bytes through five output alphabets and compares the resulting
 * bytes. The tests loop over one list of alphabets, so a new alphabet is covered by adding a row.
 * Short expected results are written out by hand, while those for the full-length text are looked
 * up in the alphabet's own table. That second check shows that a function applies its table to the
 * whole text, not that the table's entries are right.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console_alphabet/console_alphabet.h"
#include "console_alphabet/tables.h"
#include "tests/support/hex_bytes.h"

namespace {

using Text = CountedString<255>;
using InPlaceProcedure = void (*)(Text&);

Text TextOf(const std::vector<std::uint8_t>& bytes) {
  Text text;
  text.Append(bytes);
  return text;
}

// Each alphabet's conversion, its in-place twin and its table; Kamenický has neither of the last
// two and passes the text through.
struct Alphabet {
  const char* name;
  OutputTextFunction convert;
  InPlaceProcedure convertInPlace;
  const ByteTable* table;
  std::vector<std::uint8_t> prompt;  // "Číslo: " converted
};

const std::array<Alphabet, 5> kAlphabets{{
    {"A", AsciiText, AsciiInPlace, &AsciiTable, {0x43, 0x69, 0x73, 0x6C, 0x6F, 0x3A, 0x20}},
    {"4", Cp437Text, Cp437InPlace, &Cp437Table, {0x43, 0xA1, 0x73, 0x6C, 0x6F, 0x3A, 0x20}},
    {"K", KamenickyText, nullptr, nullptr, {0x80, 0xA1, 0x73, 0x6C, 0x6F, 0x3A, 0x20}},
    {"L", Latin2Text, Latin2InPlace, &Latin2Table, {0xAC, 0xA1, 0x73, 0x6C, 0x6F, 0x3A, 0x20}},
    {"W",
     WindowsCzText,
     WindowsCzInPlace,
     &WindowsCzTable,
     {0xC8, 0xED, 0x73, 0x6C, 0x6F, 0x3A, 0x20}},
}};

// The source bytes are Kamenický: 0x80 is Č and 0xA1 is í, and the remaining five are ASCII.
const Text kPrompt = TextOf({0x80, 0xA1, 0x73, 0x6C, 0x6F, 0x3A, 0x20});

// 255 bytes running down from 0xFE through every byte of 0x80 and above, twice, ending on Č, which
// every table converts: a conversion that stops one byte short shows.
Text LongKamenickyText() {
  Text text;
  for (unsigned i = 0; i < Text::kMaximum; ++i) {
    // At i = 0 this gives 0x80 + 254 % 128 = 0xFE, at i = 126 it reaches 0x80, the next byte wraps
    // to 0xFF, and i = 254 ends on 0x80.
    text.Append(static_cast<std::uint8_t>(0x80 + (Text::kMaximum - 1 - i) % 0x80));
  }
  return text;
}

Text ExpectedConversion(const Alphabet& alphabet, const Text& text) {
  if (alphabet.table == nullptr) return text;
  Text converted;
  for (std::uint8_t byte : text.Bytes()) converted.Append((*alphabet.table)[byte]);
  return converted;
}

TEST(Conversion, PromptBecomesTheAlphabetsBytes) {
  for (const Alphabet& alphabet : kAlphabets) {
    SCOPED_TRACE(alphabet.name);
    const Text argument = kPrompt;
    EXPECT_EQ(HexBytes(alphabet.convert(argument)), HexBytes(TextOf(alphabet.prompt)));
    EXPECT_EQ(HexBytes(argument), HexBytes(kPrompt)) << "the argument changed";
  }
}

TEST(Conversion, EmptyTextStaysEmpty) {
  for (const Alphabet& alphabet : kAlphabets) {
    SCOPED_TRACE(alphabet.name);
    EXPECT_TRUE(alphabet.convert(Text()).Empty());
    if (alphabet.convertInPlace == nullptr) continue;
    Text text;
    alphabet.convertInPlace(text);
    EXPECT_TRUE(text.Empty());
  }
}

TEST(Conversion, AsciiTextPassesUnchanged) {
  Text ascii;
  // The run starts with 0x00, so a conversion that took a zero byte for the end of the text would
  // fail here.
  for (unsigned byte = 0; byte < 0x80; ++byte) ascii.Append(static_cast<std::uint8_t>(byte));
  for (const Alphabet& alphabet : kAlphabets) {
    SCOPED_TRACE(alphabet.name);
    EXPECT_EQ(HexBytes(alphabet.convert(ascii)), HexBytes(ascii));
  }
}

TEST(Conversion, FullLengthTextIsConvertedToTheLastByte) {
  const Text original = LongKamenickyText();
  // A shorter text would leave the last position untested, so the test stops here instead of
  // passing for nothing.
  ASSERT_EQ(original.Length(), 255u);
  for (const Alphabet& alphabet : kAlphabets) {
    SCOPED_TRACE(alphabet.name);
    const Text expected = ExpectedConversion(alphabet, original);
    const Text converted = alphabet.convert(original);
    EXPECT_EQ(converted.Length(), 255u);
    EXPECT_EQ(HexBytes(converted), HexBytes(expected));
    if (alphabet.convertInPlace == nullptr) continue;
    // The in-place procedure overwrites its argument, and the original is still needed for the
    // alphabets that follow.
    Text text = original;
    alphabet.convertInPlace(text);
    EXPECT_EQ(text.Length(), 255u);
    EXPECT_EQ(HexBytes(text), HexBytes(expected));
  }
}

}  // namespace
