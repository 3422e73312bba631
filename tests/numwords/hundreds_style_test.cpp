#include "numwords/hundreds_style.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Every clock reading of a day, in order: hundredths of a second from midnight.
template <typename Visit>
void ForEachTimeOfDay(Visit visit) {
  for (std::uint8_t hour = 0; hour < 24; ++hour) {
    for (std::uint8_t minute = 0; minute < 60; ++minute) {
      for (std::uint8_t second = 0; second < 60; ++second) {
        for (std::uint8_t hundredths = 0; hundredths < 100; ++hundredths) {
          visit(platform::ClockTime{hour, minute, second, hundredths});
        }
      }
    }
  }
}

constexpr int kOutcomes = 7;
constexpr double kTimesPerDay = 24.0 * 60 * 60 * 100;
constexpr double kTimesPerHour = 60.0 * 60 * 100;

// Over the times of a day, and within every hour of it, each of the seven outcomes comes up in
// close to a seventh of the draws, the flag is set in a seventh, and a draw matches the one a
// hundredth of a second earlier no more often than chance would have it.
TEST(DrawZeroToSixTest, OutcomesAreEquallyLikelyOverTheDay) {
  std::array<std::array<int, kOutcomes>, 24> perHour{};
  int flagsSet = 0;
  int repeats = 0;
  int previous = -1;
  ForEachTimeOfDay([&](platform::ClockTime time) {
    const int draw = DrawZeroToSix(time);
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, kOutcomes);
    ++perHour[time.hour][static_cast<std::size_t>(draw)];
    if (DrawHundredsStyle(time)) ++flagsSet;
    if (draw == previous) ++repeats;
    previous = draw;
  });
  for (std::size_t hour = 0; hour < perHour.size(); ++hour) {
    for (std::size_t outcome = 0; outcome < kOutcomes; ++outcome) {
      SCOPED_TRACE(testing::Message() << "hour " << hour << ", outcome " << outcome);
      EXPECT_NEAR(perHour[hour][outcome], kTimesPerHour / kOutcomes,
                  0.02 * kTimesPerHour / kOutcomes);
    }
  }
  EXPECT_NEAR(flagsSet, kTimesPerDay / kOutcomes, 0.01 * kTimesPerDay / kOutcomes);
  EXPECT_NEAR(repeats, kTimesPerDay / kOutcomes, 0.01 * kTimesPerDay / kOutcomes);
}

// The draw is a function of the clock reading alone: drawing the same times again, in the
// opposite order and after other draws, gives the same outcomes.
TEST(DrawZeroToSixTest, DependsOnlyOnTheTimeOfDay) {
  std::vector<platform::ClockTime> times;
  for (std::uint8_t i = 0; i < 200; ++i) {
    times.push_back({static_cast<std::uint8_t>(i % 24), static_cast<std::uint8_t>(i % 60),
                     static_cast<std::uint8_t>((i * 7) % 60), static_cast<std::uint8_t>(i % 100)});
  }
  std::vector<int> first;
  for (const platform::ClockTime& time : times) first.push_back(DrawZeroToSix(time));
  for (std::size_t i = times.size(); i-- > 0;) {
    SCOPED_TRACE(i);
    EXPECT_EQ(DrawZeroToSix(times[i]), first[i]);
    EXPECT_EQ(DrawHundredsStyle(times[i]), first[i] == 0);
  }
}

}  // namespace
