/*
 * Checks the upper-case table and the four conversion tables, which are indexed by a Kamenický
 * byte, over their whole range of 256 entries. The range falls into three parts: ASCII below 0x80,
 * letters from 0x80 to 0xAB and symbols from 0xAC. Letter entries are compared with the
 * hand-written rows, and those rows are in turn checked against the platform's iconv and its
 * locale data, so a slip made in both row and table still shows. Symbol entries are compared with
 * listed runs, or with the byte itself where a table keeps it.
 */
#include "console_alphabet/tables.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console_alphabet/console_alphabet.h"

namespace {

// The 44 accented letters of Kamenický and their entries in each table; a character literal stands
// for an ASCII entry.
struct LetterRow {
  std::uint8_t byte;
  const char* letter;  // UTF-8
  // This is again a Kamenický byte, so it can be passed to RowOf to find the capital's row; a
  // capital holds its own byte here.
  std::uint8_t upperCase;
  std::uint8_t ascii;
  std::uint8_t cp437;
  std::uint8_t latin2;
  std::uint8_t windowsCz;
};

// clang-format off
constexpr std::array<LetterRow, 44> kLetterRows{{
    {0x80, "Č", 0x80, 'C', 'C', 0xAC, 0xC8},
    {0x81, "ü", 0x9A, 'u', 0x81, 0x81, 0xFC},
    {0x82, "é", 0x90, 'e', 0x82, 0x82, 0xE9},
    {0x83, "ď", 0x85, 'd', 'd', 0xD4, 0xEF},
    {0x84, "ä", 0x8E, 'a', 0x84, 0x84, 0xE4},
    {0x85, "Ď", 0x85, 'D', 'D', 0xD2, 0xCF},
    {0x86, "Ť", 0x86, 'T', 'T', 0x9B, 0x8D},
    {0x87, "č", 0x80, 'c', 'c', 0x9F, 0xE8},
    {0x88, "ě", 0x89, 'e', 'e', 0xD8, 0xEC},
    {0x89, "Ě", 0x89, 'E', 'E', 0xB7, 0xCC},
    {0x8A, "Ĺ", 0x8A, 'L', 'L', 0x91, 0xC5},
    {0x8B, "Í", 0x8B, 'I', 'I', 0xD6, 0xCD},
    {0x8C, "ľ", 0x9C, 'l', 'l', 0x96, 0xBE},
    {0x8D, "ĺ", 0x8A, 'l', 'l', 0x92, 0xE5},
    {0x8E, "Ä", 0x8E, 'A', 0x8E, 0x8E, 0xC4},
    {0x8F, "Á", 0x8F, 'A', 'A', 0xB5, 0xC1},
    {0x90, "É", 0x90, 'E', 0x90, 0x90, 0xC9},
    {0x91, "ž", 0x92, 'z', 'z', 0xA7, 0x9E},
    {0x92, "Ž", 0x92, 'Z', 'Z', 0xA6, 0x8E},
    {0x93, "ô", 0xA7, 'o', 0x93, 0x93, 0xF4},
    {0x94, "ö", 0x99, 'o', 0x94, 0x94, 0xF6},
    {0x95, "Ó", 0x95, 'O', 'O', 0xE0, 0xD3},
    {0x96, "ů", 0xA6, 'u', 'u', 0x85, 0xF9},
    {0x97, "Ú", 0x97, 'U', 'U', 0xE9, 0xDA},
    {0x98, "ý", 0x9D, 'y', 'y', 0xEC, 0xFD},
    {0x99, "Ö", 0x99, 'O', 0x99, 0x99, 0xD6},
    {0x9A, "Ü", 0x9A, 'U', 0x9A, 0x9A, 0xDC},
    {0x9B, "Š", 0x9B, 'S', 'S', 0xE6, 0x8A},
    {0x9C, "Ľ", 0x9C, 'L', 'L', 0x95, 0xBC},
    {0x9D, "Ý", 0x9D, 'Y', 'Y', 0xED, 0xDD},
    {0x9E, "Ř", 0x9E, 'R', 'R', 0xFC, 0xD8},
    {0x9F, "ť", 0x86, 't', 't', 0x9C, 0x9D},
    {0xA0, "á", 0x8F, 'a', 0xA0, 0xA0, 0xE1},
    {0xA1, "í", 0x8B, 'i', 0xA1, 0xA1, 0xED},
    {0xA2, "ó", 0x95, 'o', 0xA2, 0xA2, 0xF3},
    {0xA3, "ú", 0x97, 'u', 0xA3, 0xA3, 0xFA},
    {0xA4, "ň", 0xA5, 'n', 'n', 0xE5, 0xF2},
    {0xA5, "Ň", 0xA5, 'N', 'N', 0xD5, 0xD2},
    {0xA6, "Ů", 0xA6, 'U', 'U', 0xDE, 0xD9},
    {0xA7, "Ô", 0xA7, 'O', 'O', 0xE2, 0xD4},
    {0xA8, "š", 0x9B, 's', 's', 0xE7, 0x9A},
    {0xA9, "ř", 0x9E, 'r', 'r', 0xFD, 0xF8},
    {0xAA, "ŕ", 0xAB, 'r', 'r', 0xEA, 0xE0},
    {0xAB, "Ŕ", 0xAB, 'R', 'R', 0xE8, 0xC0},
}};
// clang-format on

constexpr std::uint8_t kFirstLetter = 0x80;
// One past the last letter: 0x80 + 44 rows = 0xAC.
constexpr std::uint8_t kFirstSymbol = 0xAC;

// The range is half open, so 0xAB is a letter and 0xAC is not.
constexpr bool IsLetterByte(unsigned byte) {
  return byte >= kFirstLetter && byte < kFirstSymbol;
}

// The byte must satisfy IsLetterByte, because the subtraction is used as an index without a check:
// 0x85 gives row 5. It relies on the rows standing in byte order without gaps, which
// CoverTheLetterBytesInOrder verifies.
const LetterRow& RowOf(std::uint8_t byte) {
  return kLetterRows[byte - kFirstLetter];
}

// Comparing these strings instead of the bytes makes a failure print 0xAC rather than a raw
// character. Two digits are the minimum width, and a byte value with its prefix and closing zero
// takes five of the eight chars.
std::string Hex(unsigned byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// The UTF-8 of one byte in the given code page, through the platform's converter.
std::string DecodeByte(const char* codePage, std::uint8_t byte) {
  // The target encoding comes first and the source second.
  iconv_t converter = iconv_open("UTF-8", codePage);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "no converter for " << codePage;
    return {};
  }
  // The converter reads chars, so a byte of 0x80 or above is passed on with its bit pattern
  // unchanged.
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inCursor = in;
  char* outCursor = out;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof out;
  const std::size_t result = iconv(converter, &inCursor, &inLeft, &outCursor, &outLeft);
  // The descriptor is closed before the result is examined, so both returns below leave nothing
  // open.
  iconv_close(converter);
  // A byte that cannot be converted yields an empty string, which equals none of the listed
  // letters and so fails the caller's comparison or counts as a different letter.
  if (result == static_cast<std::size_t>(-1)) return {};
  // iconv has moved outCursor past the last byte it wrote, so the two pointers bound the character
  // without a terminating zero.
  return std::string(out, outCursor);
}

// The code point of a UTF-8 letter of two bytes (all 44 letters lie in U+0080 to U+07FF).
wint_t CodePointOf(std::string_view utf8) {
  // ASSERT_EQ cannot be used in a function that returns a value, so the failure is recorded here
  // and the next line returns before the bytes are read.
  EXPECT_EQ(utf8.size(), 2u) << utf8;
  if (utf8.size() != 2) return 0;
  // The lead byte gives five bits and the second byte six. Č is 0xC4 0x8C: 4 << 6 is 0x100, and
  // 0x0C makes it U+010C.
  return ((static_cast<unsigned char>(utf8[0]) & 0x1F) << 6) |
         (static_cast<unsigned char>(utf8[1]) & 0x3F);
}

struct NamedTable {
  const char* name;
  // A reference, so the tests read the program's table itself and not a copy.
  const ByteTable& table;
};

const std::array<NamedTable, 4> kConversionTables{{
    {"AsciiTable", AsciiTable},
    {"Cp437Table", Cp437Table},
    {"Latin2Table", Latin2Table},
    {"WindowsCzTable", WindowsCzTable},
}};

TEST(LetterRows, CoverTheLetterBytesInOrder) {
  for (std::size_t i = 0; i < kLetterRows.size(); ++i) {
    EXPECT_EQ(kLetterRows[i].byte, kFirstLetter + i) << "row " << i;
  }
  // The letters must end exactly where the symbol tests begin, or some bytes would be tested by
  // neither.
  EXPECT_EQ(kFirstLetter + kLetterRows.size(), kFirstSymbol);
}

TEST(LetterRows, EveryTableHoldsTheListedEntries) {
  for (const LetterRow& row : kLetterRows) {
    SCOPED_TRACE(Hex(row.byte) + " " + row.letter);
    EXPECT_EQ(Hex(UpperCaseTable[row.byte]), Hex(row.upperCase));
    EXPECT_EQ(Hex(AsciiTable[row.byte]), Hex(row.ascii));
    EXPECT_EQ(Hex(Cp437Table[row.byte]), Hex(row.cp437));
    EXPECT_EQ(Hex(Latin2Table[row.byte]), Hex(row.latin2));
    EXPECT_EQ(Hex(WindowsCzTable[row.byte]), Hex(row.windowsCz));
  }
}

TEST(LetterRows, Latin2AndWindowsCzEntriesAreTheSameLetter) {
  for (const LetterRow& row : kLetterRows) {
    SCOPED_TRACE(Hex(row.byte) + " " + row.letter);
    // Decoding the entry in its own code page must lead back to the row's letter: for Č, 0xAC in
    // CP852 and 0xC8 in WINDOWS-1250.
    EXPECT_EQ(DecodeByte("CP852", row.latin2), row.letter);
    EXPECT_EQ(DecodeByte("WINDOWS-1250", row.windowsCz), row.letter);
  }
}

// CP 437 keeps the byte exactly where CP 437 has the same letter there; elsewhere the letter loses
// its accent as in ASCII.
TEST(LetterRows, Cp437EntryKeepsTheByteOnlyWhereCp437HasTheLetter) {
  for (const LetterRow& row : kLetterRows) {
    SCOPED_TRACE(Hex(row.byte) + " " + row.letter);
    // For example, 0x81 is ü in both sets and stays 0x81, while 0x80 is Č here but Ç in CP 437, so
    // its entry is the plain 'C'.
    if (DecodeByte("CP437", row.byte) == row.letter) {
      EXPECT_EQ(Hex(row.cp437), Hex(row.byte));
    } else {
      EXPECT_EQ(Hex(row.cp437), Hex(row.ascii));
    }
  }
}

TEST(LetterRows, UpperCaseEntryIsTheCapitalOfTheLetter) {
  // The locale is named explicitly because towupper_l must know the accented letters whatever
  // locale the process runs in.
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(utf8, static_cast<locale_t>(nullptr)) << "the C.UTF-8 locale is missing";
  for (const LetterRow& row : kLetterRows) {
    SCOPED_TRACE(Hex(row.byte) + " " + row.letter);
    // RowOf has no range check, so a wrong entry has to stop the test before it is used as an
    // index.
    ASSERT_TRUE(IsLetterByte(row.upperCase));
    const LetterRow& capital = RowOf(row.upperCase);
    // towupper_l leaves a capital as it is, so the rows of capitals are covered by the same
    // comparison.
    EXPECT_EQ(CodePointOf(capital.letter), towupper_l(CodePointOf(row.letter), utf8));
    // Dropping the accent keeps the case.
    const bool isCapital = row.upperCase == row.byte;
    EXPECT_EQ(std::isupper(row.ascii) != 0, isCapital) << row.ascii;
    // The two rows must agree without their accents too: ď has 'd', and its capital's row 0x85 has
    // 'D'.
    EXPECT_EQ(std::toupper(row.ascii), capital.ascii);
  }
  freelocale(utf8);
}

TEST(UpperCaseTable, CapitalisesAsciiAndLettersAndKeepsEverythingElse) {
  for (unsigned byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(Hex(byte));
    unsigned expected = byte;
    if (byte >= 'a' && byte <= 'z') expected = byte - 'a' + 'A';
    // The ASCII and letter ranges do not overlap, so at most one of these two lines changes the
    // expected value.
    if (IsLetterByte(byte)) expected = RowOf(static_cast<std::uint8_t>(byte)).upperCase;
    EXPECT_EQ(Hex(UpperCaseTable[byte]), Hex(expected));
    EXPECT_EQ(Hex(UpperCaseChar(static_cast<std::uint8_t>(byte))), Hex(expected));
  }
  // Evaluated by the compiler: č at 0x87 becomes Č at 0x80, and the build breaks if UpperCaseChar
  // stops being constexpr.
  static_assert(UpperCaseChar(0x87) == 0x80, "usable in constant expressions");
}

TEST(ConversionTables, AsciiBytesMapToThemselves) {
  for (const NamedTable& named : kConversionTables) {
    SCOPED_TRACE(named.name);
    for (unsigned byte = 0; byte < kFirstLetter; ++byte) {
      EXPECT_EQ(Hex(named.table[byte]), Hex(byte));
    }
  }
}

TEST(ConversionTables, AsciiAndCp437KeepTheSymbols) {
  const std::array<NamedTable, 2> symbolKeepingTables{{
      {"AsciiTable", AsciiTable},
      {"Cp437Table", Cp437Table},
  }};
  for (const NamedTable& named : symbolKeepingTables) {
    SCOPED_TRACE(named.name);
    for (unsigned byte = kFirstSymbol; byte < 256; ++byte) {
      EXPECT_EQ(Hex(named.table[byte]), Hex(byte));
    }
  }
}

// The symbols from 0xAC on, one run of source bytes per row, targets in source order.
struct SymbolRun {
  // The source byte of the first target; the following targets belong to the bytes after it, so
  // 0xAD is the second entry of the run at 0xAC.
  std::uint8_t first;
  std::vector<std::uint8_t> targets;
};

// clang-format off
const std::array<SymbolRun, 6> kLatin2Symbols{{
    {0xAC, {0x2F, 0x21, 0xAE, 0xAF}},
    {0xB0, {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB4, 0xB4, 0xBF, 0xBF, 0xB4, 0xB3, 0xBF, 0xD9, 0xD9, 0xD9, 0xBF}},
    {0xC0, {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC3, 0xC3, 0xC0, 0xDA, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC1}},
    {0xD0, {0xC1, 0xC2, 0xC2, 0xC0, 0xC0, 0xDA, 0xDA, 0xC5, 0xC5, 0xD9, 0xDA, 0xDB, 0xDC, 0xB3, 0xB3, 0xDF}},
    {0xE0, {0x20, 0xE1, 0xDA, 0x20, 0x45, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}},
    {0xF0, {0x3D, 0x20, 0x3E, 0x3C, 0xDA, 0xD9, 0xF6, 0x7E, 0xF8, 0x2E, 0xFA, 0x56, 0x20, 0x32, 0xFE, 0xFF}},
}};

const std::array<SymbolRun, 6> kWindowsCzSymbols{{
    {0xAC, {0x5F, 0x21, 0xAB, 0xBB}},
    {0xB0, {0x5F, 0x5F, 0x5F, 0x7C, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x22, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B}},
    {0xC0, {0x2B, 0x2B, 0x2B, 0x2B, 0x96, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x3D, 0x2B, 0x2B}},
    {0xD0, {0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x5F, 0x5F, 0x7C, 0x7C, 0x5F}},
    {0xE0, {0x5F, 0xDF, 0x5F, 0x5F, 0x5F, 0x5F, 0xB5, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F}},
    {0xF0, {0x3D, 0xB1, 0x3E, 0x3C, 0x7C, 0x4A, 0xF7, 0x7E, 0xB0, 0xFF, 0x95, 0x5F, 0x5F, 0x5F, 0x95, 0xA0}},
}};
// clang-format on

void ExpectSymbolRuns(const ByteTable& table, std::span<const SymbolRun> runs) {
  // Wider than a byte because it has to reach 256 after the last source byte.
  unsigned next = kFirstSymbol;
  for (const SymbolRun& run : runs) {
    // A run out of place would pair every later target with the wrong source byte, so the helper
    // gives up at once. The assertion returns from this function only, not from the calling test.
    ASSERT_EQ(Hex(run.first), Hex(next)) << "the runs leave a gap";
    for (std::uint8_t target : run.targets) {
      EXPECT_EQ(Hex(table[next]), Hex(target)) << "source " << Hex(next);
      ++next;
    }
  }
  // The runs must hold 4 + 5 * 16 = 84 targets in all, the number of bytes from 0xAC to 0xFF.
  EXPECT_EQ(next, 256u) << "the runs stop short of 0xFF";
}

TEST(ConversionTables, Latin2SymbolsAsListed) {
  ExpectSymbolRuns(Latin2Table, kLatin2Symbols);
}

TEST(ConversionTables, WindowsCzSymbolsAsListed) {
  ExpectSymbolRuns(WindowsCzTable, kWindowsCzSymbols);
}

}  // namespace
