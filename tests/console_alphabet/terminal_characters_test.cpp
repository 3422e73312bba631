/*
 * Checks the UTF-8 characters that TerminalCharactersOf gives for the 256 bytes of a code page.
 * The results are tested for being well formed, then compared with hand-picked cases, with glibc's
 * iconv and between code pages. The last two tests tie the display to the conversion tables: a
 * Kamenický letter sent through Latin2Table or WindowsCzTable must still show as the same letter,
 * and the symbols must match CP 437.
 */
#include "console_alphabet/terminal_characters.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console_alphabet/tables.h"
#include "platform/utf8_character.h"

namespace {

// Only the first `length` bytes of the array belong to the character.
std::string Shown(const platform::Utf8Character& character) {
  return {character.bytes.begin(), character.bytes.begin() + character.length};
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue the character before them, so the text must not begin
    // with one, as back() needs an existing string. Č, 0xC4 0x8C, starts a string with the first
    // byte and extends it with the second.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
      characters.back() += c;
    } else {
      characters.emplace_back(1, c);
    }
  }
  return characters;
}

// True when `bytes` is one character in well-formed UTF-8 (shortest form, no surrogate, at most
// U+10FFFF).
bool IsOneUtf8Character(std::string_view bytes) {
  if (bytes.empty()) return false;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return bytes.size() == 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    // Reached by a continuation byte in the lead position and by 0xF8 and above, neither of which
    // can start a character.
    return false;
  }
  if (bytes.size() != length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits. For €, 0xE2 0x82 0xAC, the value goes from 0x02 to
    // 0x82 and then to 0x20AC.
    value = value << 6 | (next & 0x3F);
  }
  // Indexed by length, so the first two entries are mere fillers. The bytes 0xC0 0x80 decode to 0,
  // which is below 0x80 and therefore rejected as an overlong form.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

constexpr std::uint16_t kAlphabetCodePages[] = {0, 437, 852, 895, 1250};

TEST(TerminalCharacters, EveryByteShowsAsOneWellFormedCharacterAndAsciiAsItself) {
  for (const std::uint16_t codePage : kAlphabetCodePages) {
    SCOPED_TRACE(codePage);
    const platform::TerminalCharacters characters = TerminalCharactersOf(codePage);
    for (std::size_t byte = 0; byte < characters.size(); ++byte) {
      SCOPED_TRACE(byte);
      const std::string shown = Shown(characters[byte]);
      EXPECT_TRUE(IsOneUtf8Character(shown));
      if (byte < 0x80) {
        // The count and char constructor keeps byte 0 as a string of one zero char, where a C
        // string would come out empty.
        EXPECT_EQ(shown, std::string(1, static_cast<char>(byte)));
      }
    }
  }
}

TEST(TerminalCharacters, ShowWhatTheBytesStandForInEachAlphabet) {
  struct Case {
    std::uint16_t codePage;
    std::uint8_t byte;
    std::string_view shown;
  };
  const Case cases[] = {
      {0, 0x0D, "\r"},        {0, 0x80, "Ç"},         {0, 0xA1, "í"},
      {437, 0xA1, "í"},       {437, 0xCD, "═"},       {437, 0xFF, "\u00A0"},
      {852, 0xAC, "Č"},       {852, 0xD8, "ě"},       {852, 0xFD, "ř"},
      {852, 0xB7, "Ě"},       {895, 0x80, "Č"},       {895, 0x87, "č"},
      {895, 0xAC, "¼"},       {895, 0xCD, "═"},       {895, 0xE1, "ß"},
      {895, 0xFF, "\u00A0"},  {1250, 0x80, "€"},      {1250, 0x8A, "Š"},
      {1250, 0xE8, "č"},      {1250, 0xF8, "ř"},      {1250, 0x81, "\uFFFD"},
      {1250, 0x83, "\uFFFD"}, {1250, 0x88, "\uFFFD"}, {1250, 0x90, "\uFFFD"},
      {1250, 0x98, "\uFFFD"},
  };
  for (const Case& c : cases) {
    // Widened to int so that the trace prints a number and not a character.
    SCOPED_TRACE(testing::Message() << c.codePage << " byte " << int{c.byte});
    EXPECT_EQ(Shown(TerminalCharactersOf(c.codePage)[c.byte]), c.shown);
  }
}

// The character of one byte in a code page as glibc's iconv reads it; U+FFFD for a byte it
// turns into nothing.
std::string IconvCharacter(const char* codePage, std::uint8_t byte) {
  const iconv_t converter = iconv_open("UTF-8", codePage);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "glibc has no converter for " << codePage;
    return {};
  }
  char in = static_cast<char>(byte);
  char out[8] = {};
  char* inCursor = &in;
  char* outCursor = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  const std::size_t result = iconv(converter, &inCursor, &inLeft, &outCursor, &outLeft);
  iconv_close(converter);
  // A byte can fail in two ways, by an error return or by success without any output, and both
  // count as the replacement character.
  if (result == static_cast<std::size_t>(-1) || outCursor == out) return "\uFFFD";
  return std::string(out, outCursor);
}

// The tables built into the program agree with glibc for every byte of the code pages it knows.
TEST(TerminalCharacters, AgreeWithGlibcForEveryByte) {
  struct Case {
    std::uint16_t codePage;
    const char* iconvName;
  };
  // Code page 0 is held to CP 437 as well, so its bytes from 0x80 up still show characters, such
  // as Ç for 0x80.
  const Case cases[] = {{0, "IBM437"}, {437, "IBM437"}, {852, "IBM852"}, {1250, "CP1250"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconvName);
    const platform::TerminalCharacters characters = TerminalCharactersOf(c.codePage);
    for (unsigned byte = 0; byte < 0x100; ++byte) {
      SCOPED_TRACE(byte);
      EXPECT_EQ(Shown(characters[byte]),
                IconvCharacter(c.iconvName, static_cast<std::uint8_t>(byte)));
    }
  }
}

// The 44 letters of Kamenický in byte order from 0x80; every alphabet that has them all shows
// the same letter for a text converted into it.
constexpr std::string_view kKamenickyLetters = "ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ";

TEST(TerminalCharacters, KamenickyLatin2AndWindowsCzShowTheSameLetters) {
  const std::vector<std::string> letters = Utf8Characters(kKamenickyLetters);
  // The loop below uses the position as an offset from 0x80, so a missing or extra letter must
  // stop the test first; 0xAC - 0x80 is 44.
  ASSERT_EQ(letters.size(), 0xAC - 0x80);
  const platform::TerminalCharacters kamenicky = TerminalCharactersOf(895);
  const platform::TerminalCharacters latin2 = TerminalCharactersOf(852);
  const platform::TerminalCharacters windowsCz = TerminalCharactersOf(1250);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::size_t byte = 0x80 + i;
    SCOPED_TRACE(letters[i]);
    EXPECT_EQ(Shown(kamenicky[byte]), letters[i]);
    // For the first letter, Latin2Table turns 0x80 into 0xAC, and code page 852 shows that byte as
    // Č.
    EXPECT_EQ(Shown(latin2[Latin2Table[byte]]), letters[i]);
    EXPECT_EQ(Shown(windowsCz[WindowsCzTable[byte]]), letters[i]);
  }
}

// Above its letters Kamenický is CP 437.
TEST(TerminalCharacters, KamenickySymbolsAreThoseOfCp437) {
  const platform::TerminalCharacters kamenicky = TerminalCharactersOf(895);
  const platform::TerminalCharacters cp437 = TerminalCharactersOf(437);
  // Starts right after the last letter, 0xAB, so together with the letter test the whole upper
  // half of code page 895 is covered.
  for (std::size_t byte = 0xAC; byte < 0x100; ++byte) {
    SCOPED_TRACE(byte);
    EXPECT_EQ(Shown(kamenicky[byte]), Shown(cp437[byte]));
  }
}

}  // namespace
