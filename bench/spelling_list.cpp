#include "bench/spelling_list.h"

#include <vector>

#include "real/real_arithmetic.h"
#include "real/real_decimal.h"

namespace {

std::vector<std::int32_t> MakeIntegers() {
  std::vector<std::int32_t> list(kSpellingListLength);
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i] = static_cast<std::int32_t>((std::uint64_t{i} * 7919 + 13) % 1'000'000'000);
  }
  return list;
}

std::vector<Real> MakeReals() {
  std::vector<Real> list;
  list.reserve(kSpellingListLength);
  for (const std::int32_t n : SpellingListAsIntegers()) list.push_back(RealFromInteger(n));
  return list;
}

std::vector<Real> MakeAmounts() {
  std::vector<Real> list;
  list.reserve(kSpellingListLength);
  for (const std::int32_t n : SpellingListAsIntegers()) {
    list.push_back(*RealFromDecimal(static_cast<WideUnsigned>(n), -2));
  }
  return list;
}

}  // namespace

std::span<const std::int32_t> SpellingListAsIntegers() {
  static const std::vector<std::int32_t> list = MakeIntegers();
  return list;
}

std::span<const Real> SpellingListAsReals() {
  static const std::vector<Real> list = MakeReals();
  return list;
}

std::span<const Real> SpellingListAsAmounts() {
  static const std::vector<Real> list = MakeAmounts();
  return list;
}
