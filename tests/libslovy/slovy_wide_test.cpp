// The wide calls, whose today's words go on past 10^12 with bilion and biliarda up to 10^18 - 1,
// beside the first calls, which keep their range below 10^12 and their buffer size.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "libslovy/slovy.h"
#include "tests/libslovy/call_outcome.h"

namespace {

constexpr unsigned kToday = 0;

// Each call of a pair with the same number, text or hundredths.
struct Calls {
  Outcome words;
  Outcome wordsText;
  Outcome money;
  Outcome moneyMinor;
  friend bool operator==(const Calls&, const Calls&) = default;
};
void PrintTo(const Calls& calls, std::ostream* os) {
  *os << "{";
  PrintTo(calls.words, os);
  PrintTo(calls.wordsText, os);
  PrintTo(calls.money, os);
  PrintTo(calls.moneyMinor, os);
  *os << "}";
}

// The calls of one range, the wide calls or the first ones, each with its own buffer size.
struct CallsOfARange {
  decltype(&slovy_words) words;
  decltype(&slovy_words_text) wordsText;
  decltype(&slovy_money) money;
  decltype(&slovy_money_minor) moneyMinor;
};
constexpr CallsOfARange kWideCalls{slovy_words_wide, slovy_words_text_wide, slovy_money_wide,
                                   slovy_money_minor_wide};
constexpr CallsOfARange kFirstCalls{slovy_words, slovy_words_text, slovy_money, slovy_money_minor};

template <std::size_t Size>
Calls CallsOf(const CallsOfARange& range, std::int64_t number, std::string_view text,
              std::int64_t hundredths, unsigned flags) {
  Calls calls;
  calls.words = Into<Size>([&](char* buf, std::size_t size, std::size_t* needed) {
    return range.words(number, flags, buf, size, needed);
  });
  calls.wordsText = Into<Size>([&](char* buf, std::size_t size, std::size_t* needed) {
    return range.wordsText(text.data(), text.size(), flags, buf, size, needed, nullptr);
  });
  calls.money = Into<Size>([&](char* buf, std::size_t size, std::size_t* needed) {
    return range.money(text.data(), text.size(), flags, buf, size, needed, nullptr);
  });
  calls.moneyMinor = Into<Size>([&](char* buf, std::size_t size, std::size_t* needed) {
    return range.moneyMinor(hundredths, flags, buf, size, needed);
  });
  return calls;
}

Calls Wide(std::int64_t number, std::string_view text, std::int64_t hundredths, unsigned flags) {
  return CallsOf<SLOVY_WIDE_WORDS_SIZE>(kWideCalls, number, text, hundredths, flags);
}
Calls First(std::int64_t number, std::string_view text, std::int64_t hundredths, unsigned flags) {
  return CallsOf<SLOVY_WORDS_SIZE>(kFirstCalls, number, text, hundredths, flags);
}

// No words: the range code.
Outcome NoWords() {
  return {SLOVY_ERROR_RANGE, ""};
}

const std::string kNinesBelowTrillion =
    "devět set devadesát devět miliard devět set devadesát devět milionů devět set devadesát "
    "devět tisíc devět set devadesát devět";
const std::string kNinesBelowLimit =
    "devět set devadesát devět biliard devět set devadesát devět bilionů " + kNinesBelowTrillion;

TEST(SlovyWide, SpeaksPastATrillion) {
  EXPECT_EQ(Wide(2'000'000'000'000, "2000000000000", 200'000'000'000'000, kToday),
            (Calls{{SLOVY_OK, "dva biliony"},
                   {SLOVY_OK, "dva biliony"},
                   {SLOVY_OK, "dva biliony korun"},
                   {SLOVY_OK, "dva biliony korun"}}));
  EXPECT_EQ(Wide(5'000'000'000'000'000, "5 000 000 000 000 000,5", 500'000'000'000'000'050, kToday),
            (Calls{{SLOVY_OK, "pět biliard"},
                   {SLOVY_OK, "pět biliard"},
                   {SLOVY_OK, "pět biliard korun padesát haléřů"},
                   {SLOVY_OK, "pět biliard korun padesát haléřů"}}));
  EXPECT_EQ(Wide(-1'000'000'000'000'000, "-1e15", -100'000'000'000'000'001, SLOVY_EUR),
            (Calls{{SLOVY_ERROR_STYLE, ""},
                   {SLOVY_ERROR_STYLE, ""},
                   {SLOVY_OK, "minus biliarda eur"},
                   {SLOVY_OK, "minus biliarda eur jeden cent"}}));
  EXPECT_EQ(Wide(21'000'000'000'000, "21000000000000", 2'100'000'000'000'000, SLOVY_CAPITAL),
            (Calls{{SLOVY_OK, "Dvacet jeden bilion"},
                   {SLOVY_OK, "Dvacet jeden bilion"},
                   {SLOVY_OK, "Dvacet jeden bilion korun"},
                   {SLOVY_OK, "Dvacet jeden bilion korun"}}));
}

// No words from 10^18 on; the hundredths of an int64_t stay below it (INT64_MIN haléře are
// 92 233 720 368 547 758,08 Kč). The DOS spelling stays below 10^9.
TEST(SlovyWide, StopsAtTheSpellingsLimit) {
  EXPECT_EQ(Wide(999'999'999'999'999'999, "999999999999999999,994", INT64_MAX, kToday),
            (Calls{{SLOVY_OK, kNinesBelowLimit},
                   {SLOVY_OK, kNinesBelowLimit},
                   {SLOVY_OK, kNinesBelowLimit + " korun devadesát devět haléřů"},
                   {SLOVY_OK,
                    "devadesát dvě biliardy dvě stě třicet tři biliony sedm set dvacet miliard "
                    "tři sta šedesát osm milionů pět set čtyřicet sedm tisíc sedm set padesát "
                    "osm korun sedm haléřů"}}));
  EXPECT_EQ(Wide(1'000'000'000'000'000'000, "1e18", INT64_MIN, kToday),
            (Calls{NoWords(),
                   NoWords(),
                   NoWords(),
                   {SLOVY_OK,
                    "minus devadesát dvě biliardy dvě stě třicet tři biliony sedm set dvacet "
                    "miliard tři sta šedesát osm milionů pět set čtyřicet sedm tisíc sedm set "
                    "padesát osm korun osm haléřů"}}));
  EXPECT_EQ(Wide(INT64_MIN, "999999999999999999,995", 0, kToday),
            (Calls{NoWords(), {SLOVY_OK, kNinesBelowLimit}, NoWords(), {SLOVY_OK, "nula korun"}}));
  EXPECT_EQ(Wide(1'000'000'000, "1e9", 100'000'000'000, SLOVY_DOS),
            (Calls{NoWords(), NoWords(), NoWords(), NoWords()}));
}

// The first calls keep their range: from 10^12 on no words, as before.
TEST(SlovyWide, TheFirstCallsKeepTheirRange) {
  EXPECT_EQ(First(1'000'000'000'000, "1e12", 100'000'000'000'000, kToday),
            (Calls{NoWords(), NoWords(), NoWords(), NoWords()}));
  EXPECT_EQ(First(-1'000'000'000'000, "999999999999,995", -100'000'000'000'000, kToday),
            (Calls{NoWords(), {SLOVY_OK, kNinesBelowTrillion}, NoWords(), NoWords()}));
  EXPECT_EQ(Wide(1'000'000'000'000, "1e12", 100'000'000'000'000, kToday),
            (Calls{{SLOVY_OK, "bilion"},
                   {SLOVY_OK, "bilion"},
                   {SLOVY_OK, "bilion korun"},
                   {SLOVY_OK, "bilion korun"}}));
}

}  // namespace
