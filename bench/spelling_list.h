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

// The names of the two benchmarks that spell the whole list once per iteration.
inline constexpr std::string_view kNumberToWordsListBenchmark = "SpellList/NumberToWords";
inline constexpr std::string_view kIcuSpelloutListBenchmark = "SpellList/IcuSpellout";
