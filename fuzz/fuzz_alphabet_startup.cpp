// The start-up of the console alphabet on arbitrary code pages and environments.
//
// Input: bytes 0 and 1 the active code page (little-endian); the rest the environment block,
// entries separated by 0x00 bytes.
//
// Properties: AlphabetLetter is the upper-cased first byte of the value of the first entry named
// exactly ALPHABET, or the code page's letter when there is no such entry or its value is empty;
// OutputText is one of the five conversions (UTF-8 text keeps the Kamenický bytes); a letter that
// names an alphabet sets its conversion, name and code page, any other leaves the start-up values
// (CP 437, no name, 0); nothing is read or written; selecting again changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console_alphabet/console_alphabet.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/property_check.h"
#include "tests/support/fake_services.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/text_of.h"

namespace {

struct AlphabetRow {
  std::uint8_t letter;
  OutputTextFunction conversion;
  std::string_view name;  // Kamenický bytes
  std::uint16_t codePage;
};

// clang-format off
const std::array<AlphabetRow, 6> kAlphabets = {{
    {'4', Cp437Text, "CP 437", 437},
    {'A', AsciiText, "ASCII", 0},
    {'K', KamenickyText, "Kamenick\x98" "ch", 895},
    {'L', Latin2Text, "Latin 2", 852},
    {'W', WindowsCzText, "Windows CZ", 1250},
    {'U', KamenickyText, "UTF-8", 65001},
}};
// clang-format on

std::uint8_t CodePageLetter(std::uint16_t codePage) {
  switch (codePage) {
    case 437:
      return '4';
    case 852:
      return 'L';
    case 892:
    case 895:
      return 'K';
    case 1250:
      return 'W';
    case 20127:  // a console of ASCII alone
      return 'A';
    case 65001:  // a console of UTF-8 text
      return 'U';
    default:
      return 0;
  }
}

// The capital of each small letter of Kamenický that has one; ASCII letters aside.
// clang-format off
constexpr std::array<std::array<std::uint8_t, 2>, 22> kSmallAndCapital = {{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0x85}, {0x84, 0x8E}, {0x87, 0x80}, {0x88, 0x89},
    {0x8C, 0x9C}, {0x8D, 0x8A}, {0x91, 0x92}, {0x93, 0xA7}, {0x94, 0x99}, {0x96, 0xA6},
    {0x98, 0x9D}, {0x9F, 0x86}, {0xA0, 0x8F}, {0xA1, 0x8B}, {0xA2, 0x95}, {0xA3, 0x97},
    {0xA4, 0xA5}, {0xA8, 0x9B}, {0xA9, 0x9E}, {0xAA, 0xAB},
}};
// clang-format on

std::uint8_t Capital(std::uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
  for (const auto& [small, capital] : kSmallAndCapital) {
    if (c == small) return capital;
  }
  return c;
}

std::vector<std::string> EntriesOf(std::string_view block) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  for (std::size_t end = block.find('\0'); end != std::string_view::npos;
       end = block.find('\0', start)) {
    entries.emplace_back(block.substr(start, end - start));
    start = end + 1;
  }
  if (start < block.size()) entries.emplace_back(block.substr(start));
  return entries;
}

std::uint8_t ExpectedLetter(std::uint16_t codePage, const std::vector<std::string>& entries) {
  constexpr std::string_view kName = "ALPHABET=";
  for (const std::string& entry : entries) {
    if (!entry.starts_with(kName)) continue;
    if (entry.size() == kName.size()) break;
    return Capital(static_cast<std::uint8_t>(entry[kName.size()]));
  }
  return CodePageLetter(codePage);
}

struct Selection {
  std::uint8_t letter;
  OutputTextFunction conversion;
  std::string name;
  std::uint16_t codePage;
  bool operator==(const Selection&) const = default;
};

Selection Selected() {
  return {AlphabetLetter, OutputText, TextOf(AlphabetName), AlphabetCodePage};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::uint16_t codePage =
      size >= 2 ? static_cast<std::uint16_t>(data[0] | (data[1] << 8)) : 0;
  FakeServices fake;
  fake.codePage = codePage;
  fake.environment = EntriesOf(size >= 2 ? bytes.substr(2) : std::string_view());

  InstalledFake installed(fake);
  StartConsoleAlphabet();
  const Selection selection = Selected();
  const std::string detail = "code page " + std::to_string(codePage) + ", environment " +
                             Printable(size >= 2 ? bytes.substr(2) : std::string_view()) +
                             ", letter " + HexBytes(std::span(&selection.letter, 1));

  const std::uint8_t letter = ExpectedLetter(codePage, fake.environment);
  RequireProperty(selection.letter == letter, "the letter from ALPHABET or from the code page",
                  detail);
  Selection expected{letter, Cp437Text, "", 0};
  for (const AlphabetRow& row : kAlphabets) {
    if (row.letter == letter)
      expected = {letter, row.conversion, std::string(row.name), row.codePage};
  }
  RequireProperty(selection == expected, "the row of the letter, or the start-up values", detail);
  RequireProperty(fake.readCalls == 0 && fake.writeCalls == 0 && fake.console.empty(),
                  "the start-up reads and writes nothing", detail);
  SelectAlphabet();
  RequireProperty(Selected() == selection, "selecting again changes nothing", detail);
  return 0;
}
