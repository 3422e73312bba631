#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

// Every option of every face, once: the programs' command line, the C library's flags, the Python
// module's keywords and the page's "volby". A face reads the options it takes from this table,
// and RequestOf (request/request.h) turns a set of them into what is spelt and how.
enum class Option : std::uint8_t {
  kHelp,
  kVersion,
  kModern,
  kMoney,
  kJoined,
  kLines,
  kCurrent,
  kFullName,
  kFraction,
  kCapital,
  kCurrencyCzk,
  kCurrencyEur,
  kCsv,
  kDelimiter,
  kEncodingCp1250,
  kEncodingUtf8,
  kDos,
  kHundreds,
  kWithOne,
};

// The options given, each at most once however often it was typed.
class OptionSet {
 public:
  constexpr void Add(Option option) { bits_ |= Bit(option); }
  constexpr bool Has(Option option) const { return (bits_ & Bit(option)) != 0; }
  constexpr bool operator==(const OptionSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(Option option) {
    return std::uint32_t{1} << static_cast<unsigned>(option);
  }
  std::uint32_t bits_ = 0;
};

// What an option changes.
enum class OptionKind : std::uint8_t {
  kAbout,     // tells about the program instead of running it
  kSpelling,  // the DOS spelling or today's, with the one written out or not
  kAmount,    // spells an amount of money rather than a number
  kWording,   // how an amount is worded; asks for an amount
  kStyle,     // how the words are written, in every spelling
  kInput,     // where the numbers come from: a column, a spreadsheet file
  kCash,      // which cash list
};

// The faces, as bits: an option is on by default in the faces of its `defaultIn`.
inline constexpr std::uint8_t kCommandLineFace = 1;  // numwords, cashsplit
inline constexpr std::uint8_t kLibraryFace = 2;      // libslovy and the Python module over it
inline constexpr std::uint8_t kPageFace = 4;         // the page "Částka slovy"

// The programs whose command line takes an option, as bits. --help and --version are known to
// every program, apart from these.
inline constexpr std::uint8_t kNumwordsTakes = 1;
inline constexpr std::uint8_t kCashsplitTakes = 2;

struct OptionEntry {
  Option option;
  OptionKind kind;
  // Its name on the command line, "--" included, and the programs that take it; empty and none
  // when the command line has no such option. A name that ends with "=" takes the rest of the
  // argument as its value ("--csv=3").
  std::string_view commandLine;
  std::uint8_t programs;
  bool takesValue;
  // Its bit in the C library's flags and its name there (slovy_flag); 0 and empty when none.
  unsigned cFlag;
  std::string_view cName;
  std::string_view python;    // its keyword argument in the Python module, as it is written
  std::string_view pageWord;  // its word in the page's "volby"
  std::uint8_t defaultIn;     // the faces where it is on when no option is given
};

// The spelling defaults to the DOS one on the command line and to today's in the library; the
// page's form starts with "penize" on.
inline constexpr OptionEntry kOptionTable[] = {
    // clang-format off
    // option                 kind                  command line       programs                           value  C flag  C name       Python keyword      page word     default in
    {Option::kHelp,           OptionKind::kAbout,   "--help",          0,                                 false, 0,      "",          "",                 "",           0},
    {Option::kVersion,        OptionKind::kAbout,   "--version",       0,                                 false, 0,      "",          "",                 "",           0},
    {Option::kDos,            OptionKind::kSpelling, "",               0,                                 false, 0x01,   "dos",       "dos=True",         "dos",        kCommandLineFace},
    {Option::kModern,         OptionKind::kSpelling, "--modern",       kNumwordsTakes,                    false, 0,      "",          "",                 "",           kLibraryFace | kPageFace},
    {Option::kMoney,          OptionKind::kAmount,  "--money",         kNumwordsTakes,                    false, 0,      "",          "",                 "penize",     kPageFace},
    {Option::kHundreds,       OptionKind::kStyle,   "",                0,                                 false, 0x02,   "hundreds",  "hundreds=True",    "",           0},
    {Option::kJoined,         OptionKind::kStyle,   "--joined",        kNumwordsTakes,                    false, 0x04,   "joined",    "joined=True",      "dohromady",  0},
    {Option::kCapital,        OptionKind::kStyle,   "--capital",       kNumwordsTakes,                    false, 0x08,   "capital",   "capital=True",     "velke",      0},
    {Option::kWithOne,        OptionKind::kSpelling, "--with-one",     kNumwordsTakes,                    false, 0x80,   "with-one",  "with_one=True",    "s-jednickou", 0},
    {Option::kCurrencyCzk,    OptionKind::kWording, "--currency=CZK",  kNumwordsTakes,                    false, 0,      "",          "currency=\"CZK\"", "",           kCommandLineFace | kLibraryFace | kPageFace},
    {Option::kCurrencyEur,    OptionKind::kWording, "--currency=EUR",  kNumwordsTakes,                    false, 0x10,   "eur",       "currency=\"EUR\"", "eur",        0},
    {Option::kFullName,       OptionKind::kWording, "--full-name",     kNumwordsTakes,                    false, 0x20,   "full-name", "full_name=True",   "plny-nazev", 0},
    {Option::kFraction,       OptionKind::kWording, "--fraction",      kNumwordsTakes,                    false, 0x40,   "fraction",  "fraction=True",    "zlomek",     0},
    {Option::kCurrent,        OptionKind::kCash,    "--current",       kCashsplitTakes,                   false, 0,      "",          "current=True",     "",           kLibraryFace | kPageFace},
    {Option::kLines,          OptionKind::kInput,   "--lines",         kNumwordsTakes | kCashsplitTakes,  false, 0,      "",          "",                 "",           0},
    {Option::kCsv,            OptionKind::kInput,   "--csv=",          kNumwordsTakes | kCashsplitTakes,  true,  0,      "",          "",                 "",           0},
    {Option::kDelimiter,      OptionKind::kInput,   "--delimiter=",    kNumwordsTakes | kCashsplitTakes,  true,  0,      "",          "",                 "",           0},
    {Option::kEncodingCp1250, OptionKind::kInput,   "--encoding=cp1250", kNumwordsTakes | kCashsplitTakes, false, 0,     "",          "",                 "",           0},
    {Option::kEncodingUtf8,   OptionKind::kInput,   "--encoding=utf-8", kNumwordsTakes | kCashsplitTakes, false, 0,      "",          "",                 "",           kCommandLineFace},
    // clang-format on
};

// std::find_if, not std::ranges::find_if: the libc++ 14 of Debian's em++ has no ranges::find_if.
// The entry of the option the C library names `name` ("full-name"), of the one the page names
// `word` ("plny-nazev"); none when there is no such option.
constexpr const OptionEntry* OptionOfCName(std::string_view name) {
  const auto found = std::find_if(
      std::begin(kOptionTable), std::end(kOptionTable),
      [name](const OptionEntry& entry) { return entry.cFlag != 0 && entry.cName == name; });
  return found == std::end(kOptionTable) ? nullptr : &*found;
}

constexpr const OptionEntry* OptionOfPageWord(std::string_view word) {
  const auto found = std::find_if(std::begin(kOptionTable), std::end(kOptionTable),
                                  [word](const OptionEntry& entry) {
                                    return !entry.pageWord.empty() && entry.pageWord == word;
                                  });
  return found == std::end(kOptionTable) ? nullptr : &*found;
}

// The C flag named `name`, 0 for a name that is none.
constexpr unsigned CFlagNamed(std::string_view name) {
  for (const OptionEntry& entry : kOptionTable) {
    if (entry.cFlag != 0 && entry.cName == name) return entry.cFlag;
  }
  return 0;
}

// The options that the C flags `flags` give, and the one the page word `word` gives.
constexpr OptionSet OptionsOfCFlags(unsigned flags) {
  OptionSet options;
  for (const OptionEntry& entry : kOptionTable) {
    if ((flags & entry.cFlag) != 0) options.Add(entry.option);
  }
  return options;
}
