#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "libslovy/slovy.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 200;

// One pass over every function with inputs and styles that reach each path of the library, the
// DOS reader and the DOS list's loop in the real type included, as one text to compare.
std::string EveryCall(std::uint64_t seed) {
  std::string all;
  std::array<char, SLOVY_WIDE_WORDS_SIZE> buf;
  static_assert(SLOVY_WIDE_WORDS_SIZE >= SLOVY_VALUE_SIZE);
  const auto add = [&](int code) {
    all += std::to_string(code);
    all += code == SLOVY_OK ? buf.data() : "";
    all += '|';
  };
  const auto number = static_cast<std::int64_t>(seed * 7919 % 1'000'000'000);
  const std::string text = std::to_string(number) + "," + std::to_string(seed % 100);
  add(slovy_words(number, SLOVY_DOS | SLOVY_HUNDREDS, buf.data(), buf.size(), nullptr));
  add(slovy_words(-number, SLOVY_JOINED | SLOVY_CAPITAL, buf.data(), buf.size(), nullptr));
  add(slovy_words_text(text.data(), text.size(), 0, buf.data(), buf.size(), nullptr, nullptr));
  add(slovy_money(text.data(), text.size(), SLOVY_FULL_NAME, buf.data(), buf.size(), nullptr,
                  nullptr));
  // The DOS reader into the real type, as words and as an amount.
  const std::string dosText = std::to_string(number) + "." + std::to_string(seed % 100);
  add(slovy_words_text(dosText.data(), dosText.size(), SLOVY_DOS | SLOVY_HUNDREDS, buf.data(),
                       buf.size(), nullptr, nullptr));
  add(slovy_money(dosText.data(), dosText.size(), SLOVY_DOS | SLOVY_CAPITAL, buf.data(), buf.size(),
                  nullptr, nullptr));
  add(slovy_money_minor(number, SLOVY_EUR | SLOVY_FRACTION, buf.data(), buf.size(), nullptr));
  // Past 10^12, with the one written out now and then.
  const std::int64_t wide = number * 1'000'000'007;
  const std::string wideText = std::to_string(wide) + "," + std::to_string(seed % 100);
  const unsigned withOne = seed % 2 ? SLOVY_WITH_ONE : 0;
  add(slovy_words_wide(-wide, withOne, buf.data(), buf.size(), nullptr));
  add(slovy_words_text_wide(wideText.data(), wideText.size(), withOne | SLOVY_JOINED, buf.data(),
                            buf.size(), nullptr, nullptr));
  add(slovy_money_wide(wideText.data(), wideText.size(), withOne | SLOVY_FULL_NAME, buf.data(),
                       buf.size(), nullptr, nullptr));
  add(slovy_money_minor_wide(wide, withOne | SLOVY_EUR, buf.data(), buf.size(), nullptr));
  add(slovy_read(text.data(), text.size(), buf.data(), buf.size(), nullptr, nullptr));
  for (const unsigned flags : {0u, unsigned{SLOVY_DOS}}) {
    slovy_cash cash;
    all += std::to_string(slovy_breakdown(text.data(), text.size(), flags, &cash, nullptr));
    all += ' ' + std::to_string(cash.amount) + ' ' + std::to_string(cash.remainder);
    for (int k = 0; k < cash.count; ++k) all += ' ' + std::to_string(cash.pieces[k]);
    all += '|';
    struct slovy_cash_list list;
    list.size = sizeof list;
    all += std::to_string(slovy_cash_list(text.data(), text.size(), flags, &list, nullptr));
    all += ' ' + std::to_string(list.amount) + ' ' + std::to_string(list.remainder);
    for (std::size_t k = 0; k < list.count; ++k) all += ' ' + std::to_string(list.rows[k].pieces);
    all += '|';
  }
  all += slovy_error_message(SLOVY_ERROR_RANGE);
  all += slovy_version();
  all += std::to_string(slovy_size(SLOVY_SIZE_WORDS) + slovy_size(SLOVY_SIZE_CASH_LIST) +
                        slovy_size(SLOVY_SIZE_WIDE_WORDS));
  all += std::to_string(slovy_flag(seed % 2 ? "full-name" : "hundreds"));
  return all;
}

TEST(SlovyThreads, EveryFunctionFromEightThreadsAtOnce) {
  std::vector<std::string> expected;
  for (int round = 0; round < kRounds; ++round) expected.push_back(EveryCall(round));

  std::array<int, kThreads> mismatches{};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread takes the rounds in its own order, so that different inputs meet.
      for (int k = 0; k < kRounds; ++k) {
        const int round = (k * (2 * t + 1) + t) % kRounds;
        if (EveryCall(round) != expected[round]) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
