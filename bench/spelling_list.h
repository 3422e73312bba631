#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "real/real.h"

// The list both spellers are timed on: n_i = (i * 7919 + 13) mod 10^9 for i below 10^6, which
// reaches every group of digits and every word form below 10^9.
inline constexpr std::size_t kSpellingListLength = 1'000'000;

// The same list as values of the real type, for NumberToWords, and as integers, for ICU.
std::span<const Real> SpellingListAsReals();
std::span<const std::int32_t> SpellingListAsIntegers();

// The same list read as amounts in haléře, n_i / 100 crowns, each the nearest value of the
// type, as a program reads "1234.56": for the money words.
std::span<const Real> SpellingListAsAmounts();

// The names of the benchmarks that spell the whole list once per iteration: the plain words and
// ICU's here, the other styles' with this prefix too.
inline constexpr std::string_view kSpellListPrefix = "SpellList/";
inline constexpr std::string_view kNumberToWordsListBenchmark = "SpellList/NumberToWords";
inline constexpr std::string_view kIcuSpelloutListBenchmark = "SpellList/IcuSpellout";
