#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/counted_string.h"
#include "number_entry/number_entry.h"
#include "real/real.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/real_parts.h"

namespace {

using namespace std::string_literals;

std::string Repeated(char c, std::size_t count) {
  return std::string(count, c);
}

const Real kZero;
const Real kLargest = RealFromFields(false, 0xFF, Real::kFractionMask);  // (2^40 - 1) * 2^87
const Real kTenToThe38 = RealFromFields(false, 0xFF, 0x16769950B5);
const Real kTenToThe37 = RealFromFields(false, 0xFB, 0x70BDC21ABB);
const Real kTenToTheMinus37 = RealFromFields(false, 0x06, 0x081CEA1454);
const Real kTenToTheMinus26 = RealFromFields(false, 0x2A, 0x4612062576);

struct Case {
  std::string text;
  Real expected;
};

TEST(ExtractNumber, ReadsTheWholeTextAsOneNumberOrGivesZero) {
  const std::vector<Case> cases = {
      // Plain numbers, signs, points and blanks.
      {"1234", RealFromParts(false, 1234, 0)},
      {"12 345", kZero},
      {"-7", -RealFromParts(false, 7, 0)},
      {"   12", RealFromParts(false, 12, 0)},
      {"12 ", kZero},
      {"\t12", kZero},
      {"12\t", kZero},
      {"+5", RealFromParts(false, 5, 0)},
      {"-0", kZero},
      {"-0.000e5", kZero},
      {"-.", kZero},
      {"12.", RealFromParts(false, 12, 0)},
      {".5", RealFromFields(false, 0x80, 0)},
      {".", kZero},
      {"12,5", kZero},
      {"007", RealFromParts(false, 7, 0)},
      {"999999999999", RealFromParts(false, 999999999999, 0)},
      {"3.000000000000000000000", RealFromParts(false, 3, 0)},
      {"0.1", RealFromFields(false, 0x7D, 0x4CCCCCCCCD)},
      // Halfway between two values of the type: away from zero.
      {"1099511627777", RealFromFields(false, 0xA9, 1)},
      // Past 19 digits: 2^64 + 2^24 is halfway, one below it is not.
      {"18446744073726328832", RealFromFields(false, 0xC1, 1)},
      {"18446744073726328831", RealFromFields(false, 0xC1, 0)},
      {"0000012345678901234567890", RealFromFields(false, 0xC0, 0x2B54A98CEB)},
      {"1234567890123456789.1", RealFromFields(false, 0xBD, 0x091087A3EF)},
      {"-2.5e-1", Real::FromFields(true, 0x7F, 0)},
      // Exponents: decimal, "$" hexadecimal, signs, bounds -63..+63.
      {"1e3", RealFromParts(false, 1000, 0)},
      {"1E+03", RealFromParts(false, 1000, 0)},
      {"2.5e-1", RealFromFields(false, 0x7F, 0)},
      {"+.5e1", RealFromParts(false, 5, 0)},
      {"1e$A", RealFromParts(false, 10000000000, 0)},
      {"1e$a", RealFromParts(false, 10000000000, 0)},
      {"1e+$0A", RealFromParts(false, 10000000000, 0)},
      {"0."s + Repeated('0', 24) + "1e$3F", kTenToThe38},
      {"0."s + Repeated('0', 25) + "1e$3F", kTenToThe37},
      {"0."s + Repeated('0', 25) + "1e$40", kZero},
      {"0."s + Repeated('0', 25) + "1e63", kTenToThe37},
      {"0."s + Repeated('0', 25) + "1e64", kZero},
      {"1"s + Repeated('0', 37) + "e-$3F", kTenToTheMinus26},
      {"1"s + Repeated('0', 37) + "e-$40", kZero},
      {"1"s + Repeated('0', 37) + "e-63", kTenToTheMinus26},
      {"1"s + Repeated('0', 37) + "e-64", kZero},
      {"1e"s + Repeated('0', 252) + "5", RealFromParts(false, 100000, 0)},
      {"1e"s + Repeated('9', 253), kZero},
      {"1e-"s + Repeated('9', 252), kZero},
      {"1e$"s + Repeated('F', 252), kZero},
      // The range of the type and the scale -74..+38.
      {"1e38", kTenToThe38},
      {"1e39", kZero},
      {"1e64", kZero},
      {"-1e39", kZero},
      {"1.7014118346031e38", kLargest},
      {"1.7014118346046e38", kZero},  // rounds to 2^127
      {"170141183460314489226776631181521715200", kLargest},
      {"170141183460314489226776631181521715201", kZero},
      {"1."s + Repeated('0', 38), RealFromParts(false, 1, 0)},
      {"1."s + Repeated('0', 39), kZero},
      {"3e-39", RealFromFields(false, 0x01, 0x02AB1E27FF)},
      {"2e-39", kZero},
      {"0."s + Repeated('0', 36) + "1" + Repeated('0', 37), kTenToTheMinus37},
      {"0."s + Repeated('0', 37) + "1" + Repeated('0', 37), kZero},
      {"0."s + Repeated('0', 252) + "1", kZero},
      // Lines of 255 digits; 300 nines are cut to 255 that are beyond the type.
      {Repeated('0', 254) + "7", RealFromParts(false, 7, 0)},
      {Repeated('9', 255), kZero},
      {Repeated('9', 300), kZero},
      // Texts without a number.
      {"", kZero},
      {" ", kZero},
      {"+", kZero},
      {"-", kZero},
      {"e5", kZero},
      {"$1", kZero},
      {"1e", kZero},
      {"1e+", kZero},
      {"1e$", kZero},
      {"1e$G", kZero},
      {"1e+$", kZero},
      {"1e$+1", kZero},
      {"1e1.5", kZero},
      {"1..5", kZero},
      {"1.5.", kZero},
      {"--1", kZero},
      {"+-1", kZero},
      {"1e5 ", kZero},
      {"100 K\x87", kZero},
      {"K\x87 100", kZero},
      {"abc", kZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(HexBytes(ExtractNumber(CountedString<255>(c.text))), HexBytes(c.expected));
  }
}

TEST(ExtractNumber, LeavesTheCallersTextAsItIs) {
  const CountedString<255> text("  -12.5e1");
  EXPECT_EQ(HexBytes(ExtractNumber(text)), HexBytes(-RealFromParts(false, 125, 0)));
  EXPECT_TRUE(text == CountedString<255>("  -12.5e1"));
}

// A text that is no number gives nothing, one that spells 0 gives 0: a column of numbers tells
// the two apart.
TEST(ReadNumber, TellsATextThatIsNoNumberFromZero) {
  struct NumberCase {
    std::string text;
    std::optional<Real> expected;
  };
  const std::vector<NumberCase> cases = {
      {"0", kZero},
      {"-0", kZero},
      {"  0.000", kZero},
      {".", kZero},
      {"0e5", kZero},
      {"1e-45", kZero},  // below the smallest magnitude: a number, and 0
      {"-7", -RealFromParts(false, 7, 0)},
      {"1e3", RealFromParts(false, 1000, 0)},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12 345", std::nullopt},
      {"12,5", std::nullopt},
      {"1e", std::nullopt},
      {"1e64", std::nullopt},
      {"1e39", std::nullopt},  // beyond the range of the type
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"12\r", std::nullopt},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const std::optional<Real> read = ReadNumber(CountedString<255>(c.text));
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
      EXPECT_EQ(HexBytes(*read), HexBytes(*c.expected));
    }
    EXPECT_EQ(HexBytes(ExtractNumber(CountedString<255>(c.text))),
              HexBytes(c.expected.value_or(kZero)));
  }
}

}  // namespace
