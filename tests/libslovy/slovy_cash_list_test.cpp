#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "libslovy/slovy.h"

namespace {

using Pieces = std::vector<std::pair<std::uint64_t, std::uint64_t>>;  // haléře, count

constexpr std::size_t kHead = offsetof(struct slovy_cash_list, rows);
constexpr std::size_t kRow = sizeof(struct slovy_cash_row);
constexpr unsigned char kGuard = 0xA5;

// A caller's list of `size` bytes, in a room with guard bytes after it (and after the size itself,
// for what the call leaves alone).
class CallersList {
 public:
  explicit CallersList(std::size_t size) {
    bytes_.fill(kGuard);
    std::memcpy(bytes_.data(), &size, sizeof size);
  }
  struct slovy_cash_list* List() {
    return reinterpret_cast<struct slovy_cash_list*>(bytes_.data());
  }
  std::size_t Size() const {
    std::size_t size;
    std::memcpy(&size, bytes_.data(), sizeof size);
    return size;
  }
  // Whether every byte from `from` on is still the guard.
  bool GuardedFrom(std::size_t from) const {
    return std::all_of(bytes_.begin() + from, bytes_.end(),
                       [](unsigned char b) { return b == kGuard; });
  }

 private:
  alignas(
      struct slovy_cash_list) std::array<unsigned char, sizeof(struct slovy_cash_list) + 64> bytes_;
};

Pieces PiecesOf(const struct slovy_cash_list& cash) {
  Pieces pieces;
  for (std::size_t k = 0; k < cash.count; ++k) {
    if (cash.rows[k].pieces != 0)
      pieces.emplace_back(cash.rows[k].denomination, cash.rows[k].pieces);
  }
  return pieces;
}

TEST(SlovyCashList, TodaysListAndTheDosListWithTheirDenominations) {
  CallersList today(sizeof(struct slovy_cash_list));
  std::size_t errorAt = 99;
  ASSERT_EQ(slovy_cash_list("1 234,50 Kč", SLOVY_NUL_TERMINATED, 0, today.List(), &errorAt),
            SLOVY_OK);
  EXPECT_EQ(errorAt, 0u);
  const struct slovy_cash_list& list = *today.List();
  EXPECT_EQ(list.size, sizeof(struct slovy_cash_list));
  EXPECT_EQ(list.negative, 0);
  EXPECT_EQ(list.amount, 123450u);
  EXPECT_EQ(list.rounded, 123500u);
  EXPECT_EQ(list.remainder, 0u);
  ASSERT_EQ(list.count, 12u);
  const std::uint64_t todays[] = {500000, 200000, 100000, 50000, 20000, 10000,
                                  5000,   2000,   1000,   500,   200,   100};
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(list.rows[k].denomination, todays[k]) << k;
  EXPECT_EQ(PiecesOf(list), (Pieces{{100000, 1}, {20000, 1}, {2000, 1}, {1000, 1}, {500, 1}}));
  // The rows past the list's own hold 0.
  for (std::size_t k = 12; k < SLOVY_CASH_ROWS; ++k) {
    EXPECT_EQ(list.rows[k].denomination, 0u);
    EXPECT_EQ(list.rows[k].pieces, 0u);
  }
  EXPECT_TRUE(today.GuardedFrom(sizeof(struct slovy_cash_list)));

  CallersList dos(sizeof(struct slovy_cash_list));
  ASSERT_EQ(slovy_cash_list("0.35", 4, SLOVY_DOS, dos.List(), nullptr), SLOVY_OK);
  EXPECT_EQ(dos.List()->amount, 35u);
  EXPECT_EQ(dos.List()->rounded, 35u);
  EXPECT_EQ(dos.List()->remainder, 5u);
  ASSERT_EQ(dos.List()->count, 17u);
  const std::uint64_t doses[] = {500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 5000,
                                 2000,   1000,   500,    200,   100,   50,    20,   10};
  for (std::size_t k = 0; k < 17; ++k) EXPECT_EQ(dos.List()->rows[k].denomination, doses[k]) << k;
  EXPECT_EQ(PiecesOf(*dos.List()), (Pieces{{20, 1}, {10, 1}}));
}

// Each size against each list: what the call answers, and that no byte past the size changes.
TEST(SlovyCashList, NoByteWrittenPastTheCallersSize) {
  struct SizeCase {
    std::size_t size;
    unsigned flags;
    int code;
    std::size_t count;  // 0 where the call writes nothing
    bool rows;
  };
  const SizeCase cases[] = {
      {0, 0, SLOVY_ERROR_BUFFER, 0, false},
      {sizeof(std::size_t), 0, SLOVY_ERROR_BUFFER, 0, false},
      {kHead - 1, 0, SLOVY_ERROR_BUFFER, 0, false},
      {kHead - 1, SLOVY_DOS, SLOVY_ERROR_BUFFER, 0, false},
      {kHead, 0, SLOVY_ERROR_BUFFER, 12, false},
      {kHead, SLOVY_DOS, SLOVY_ERROR_BUFFER, 17, false},
      {kHead + 11 * kRow, 0, SLOVY_ERROR_BUFFER, 12, false},
      {kHead + 12 * kRow - 1, 0, SLOVY_ERROR_BUFFER, 12, false},
      {kHead + 12 * kRow, 0, SLOVY_OK, 12, true},
      {kHead + 12 * kRow, SLOVY_DOS, SLOVY_ERROR_BUFFER, 17, false},
      {kHead + 12 * kRow + 5, 0, SLOVY_OK, 12, true},
      {kHead + 17 * kRow - 1, SLOVY_DOS, SLOVY_ERROR_BUFFER, 17, false},
      {kHead + 17 * kRow, SLOVY_DOS, SLOVY_OK, 17, true},
      {sizeof(struct slovy_cash_list) + 64, 0, SLOVY_OK, 12, true},
  };
  for (const SizeCase& c : cases) {
    CallersList caller(c.size);
    EXPECT_EQ(slovy_cash_list("8,88", 4, c.flags, caller.List(), nullptr), c.code)
        << c.size << " " << c.flags;
    EXPECT_EQ(caller.Size(), c.size);
    const std::size_t room = std::min(c.size, sizeof(struct slovy_cash_list));
    EXPECT_TRUE(caller.GuardedFrom(c.count == 0 ? sizeof(std::size_t) : room))
        << c.size << " " << c.flags;
    if (c.count == 0) continue;
    EXPECT_EQ(caller.List()->count, c.count);
    EXPECT_EQ(caller.List()->amount, 888u);
    if (!c.rows) {
      // No row written, every byte of the size after the fields 0.
      for (std::size_t at = kHead; at < room; ++at) {
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(caller.List())[at], 0) << at;
      }
      continue;
    }
    const Pieces expected = c.flags
                                ? Pieces{{500, 1}, {200, 1}, {100, 1}, {50, 1}, {20, 1}, {10, 1}}
                                : Pieces{{500, 1}, {200, 2}};
    EXPECT_EQ(PiecesOf(*caller.List()), expected) << c.size;
  }
}

// Both calls say that an amount below 0 is negative, and give it no pieces.
TEST(SlovyCashList, ANegativeAmountIsNegativeInBothCalls) {
  struct NegativeCase {
    std::string_view text;
    unsigned flags;
    std::uint64_t amount;
  };
  const NegativeCase cases[] = {
      {"-5", 0, 500},           {"-1 234,50", 0, 123450}, {"−23456", 0, 2345600},
      {"-12", SLOVY_DOS, 1200}, {"-0.35", SLOVY_DOS, 35}, {"-0.001", SLOVY_DOS, 0},
  };
  for (const NegativeCase& c : cases) {
    CallersList caller(sizeof(struct slovy_cash_list));
    ASSERT_EQ(slovy_cash_list(c.text.data(), c.text.size(), c.flags, caller.List(), nullptr),
              SLOVY_OK)
        << c.text;
    EXPECT_EQ(caller.List()->negative, 1) << c.text;
    EXPECT_EQ(caller.List()->amount, c.amount) << c.text;
    EXPECT_EQ(PiecesOf(*caller.List()), Pieces{}) << c.text;

    slovy_cash cash;
    ASSERT_EQ(slovy_breakdown(c.text.data(), c.text.size(), c.flags, &cash, nullptr), SLOVY_OK);
    EXPECT_EQ(cash.negative, 1) << c.text;
    EXPECT_EQ(cash.amount, c.amount) << c.text;
  }
}

TEST(SlovyCashList, RefusalsLeaveAnEmptyList) {
  struct Refusal {
    const char* text;
    unsigned flags;
    int code;
    std::size_t errorAt;
  };
  const Refusal cases[] = {
      {"12a", 0, SLOVY_ERROR_SYNTAX, 2},         {"x", SLOVY_DOS, SLOVY_ERROR_SYNTAX, 0},
      {"1e15", 0, SLOVY_ERROR_RANGE, 0},         {"1e15", SLOVY_DOS, SLOVY_ERROR_RANGE, 0},
      {"5", SLOVY_JOINED, SLOVY_ERROR_STYLE, 0}, {nullptr, 0, SLOVY_ERROR_NULL, 0},
  };
  for (const Refusal& c : cases) {
    CallersList caller(sizeof(struct slovy_cash_list));
    std::size_t errorAt = 99;
    EXPECT_EQ(slovy_cash_list(c.text, SLOVY_NUL_TERMINATED, c.flags, caller.List(), &errorAt),
              c.code);
    EXPECT_EQ(errorAt, c.errorAt);
    const auto* bytes = reinterpret_cast<const unsigned char*>(caller.List());
    EXPECT_TRUE(std::all_of(bytes + sizeof(std::size_t), bytes + sizeof(struct slovy_cash_list),
                            [](unsigned char b) { return b == 0; }));
    EXPECT_TRUE(caller.GuardedFrom(sizeof(struct slovy_cash_list)));
  }
  std::size_t errorAt = 99;
  EXPECT_EQ(slovy_cash_list("5", 1, 0, nullptr, &errorAt), SLOVY_ERROR_NULL);
  EXPECT_EQ(errorAt, 0u);
}

}  // namespace
