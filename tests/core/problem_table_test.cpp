#include "core/problem_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "core/kamenicky_reasons.h"

namespace {

// Every problem, with its Czech reason in Kamenický as cashsplit writes it after "Řádek N: ",
// byte for byte from the alphabet's code chart (á A0, č 87, ě 88, í A1, ř A9, š A8, ý 98); empty
// for a problem that has no Czech reason.
struct Case {
  Problem problem;
  std::string_view kamenickyReason;
};

constexpr Case kCases[] = {
    {Problem::kNotANumber, "nen\xA1 \x87\xA1slo"},
    {Problem::kNumberTooLarge, ""},
    {Problem::kAmountTooLarge, "p\xA9\xA1li\xA8 velk\xA0 \x87\xA0stka"},
    {Problem::kNegativeAmount, "z\xA0porn\xA0 \x87\xA0stka"},
    {Problem::kLineTooLong,
     "p\xA9\xA1li\xA8 dlouh\x98 \xA9\xA0"
     "dek"},
    {Problem::kTextAfterEnd, ""},
    {Problem::kInvalidUtf8, ""},
    {Problem::kQuoteNotEnded, ""},
    {Problem::kHasFraction, ""},
    {Problem::kNotUtf8MaybeCp1250, ""},
    {Problem::kWrongCurrency, "jin\xA0 m\x88na"},
};

TEST(ProblemTable, EveryProblemHasItsRowAndAMessage) {
  ASSERT_EQ(std::size(kCases), std::size(kProblemTable));
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.problem));
    EXPECT_EQ(EntryOf(c.problem).problem, c.problem);
    EXPECT_FALSE(MessageOf(c.problem).empty());
  }
}

TEST(ProblemTable, CzechReasonsInKamenickyAreTheBytesCashsplitWrites) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.problem));
    EXPECT_EQ(KamenickyReasonOf(c.problem), c.kamenickyReason);
  }
}

}  // namespace
