#pragma once

#include <gtest/gtest.h>

#include <string>

// The mismatches of one test case: each is reported as a failure, and once a few have been
// reported the case stops, since one fault usually shows up thousands of times over.
class MismatchBudget {
 public:
  // Reports one mismatch; false when the case should stop.
  bool Report(const std::string& description) {
    ADD_FAILURE() << description;
    return ++reported_ < kReported;
  }

 private:
  static constexpr int kReported = 5;
  int reported_ = 0;
};
