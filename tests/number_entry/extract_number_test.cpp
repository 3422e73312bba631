#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/counted_string.h"
#include "real/real.h"
#include "request/dos_number.h"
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
const Real kTenToTheMinus38 = RealFromFields(false, 0x02, 0x59C7DCED54);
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
      {"170141183460314489226776631181521715201", kLargest},
      {"170141183460391860479231967448702910463", kLargest},  // just below the halfway to 2^127
      {"170141183460391860479231967448702910464", kZero},     // halfway: rounds to 2^127
      {"1.701411834603918e38", kLargest},
      {"170141183460391800000000000000000000000", kLargest},
      {"1."s + Repeated('0', 38), RealFromParts(false, 1, 0)},
      {"3e-39", RealFromFields(false, 0x01, 0x02AB1E27FF)},
      {"2e-39", kZero},
      {"0."s + Repeated('0', 36) + "1" + Repeated('0', 37), kTenToTheMinus37},
      {"0."s + Repeated('0', 37) + "1" + Repeated('0', 37), kTenToTheMinus38},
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

// Only the value decides whether a number is in range: not how many digits write it, nor at
// what scale.
TEST(ExtractNumber, ReadsAnyNumberOfDigitsWhoseValueIsInRange) {
  const std::vector<Case> cases = {
      {"1."s + Repeated('0', 40), RealFromParts(false, 1, 0)},
      {"1."s + Repeated('0', 253), RealFromParts(false, 1, 0)},
      {Repeated('0', 250) + "12345", RealFromParts(false, 12345, 0)},
      {"5"s + Repeated('0', 39) + "e-30", RealFromParts(false, 5000000000, 0)},
      {"1"s + Repeated('0', 200) + "e-63", kZero},  // 10^137
      {"1"s + Repeated('0', 100) + "e-63", kTenToThe37},
      {"1"s + Repeated('0', 80) + "e-43", kTenToThe37},
      {"0."s + Repeated('0', 100) + "1" + "e63", kTenToTheMinus38},
      {"0.00000000000000000000000000000000000001", kTenToTheMinus38},  // scale -38
      {"0."s + Repeated('0', 37) + "3e-1", RealFromFields(false, 0x01, 0x02AB1E27FF)},
      {"0."s + Repeated('0', 38) + "1", kZero},  // 10^-39
      {"0."s + Repeated('0', 38) + "3", RealFromFields(false, 0x01, 0x02AB1E27FF)},
      {"0."s + Repeated('0', 38) + "29387358770557" + Repeated('0', 200),
       RealFromFields(false, 0x01, 0)},
      {"0."s + Repeated('3', 253), RealFromFields(false, 0x7F, 0x2AAAAAAAAB)},
      // An exponent of ten digits that wraps past 2^32 back into range is still beyond +63.
      {"1e4294967299", kZero},
      {"1e-4294967299", kZero},
      {"1e$100000003", kZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(HexBytes(ExtractNumber(CountedString<255>(c.text))), HexBytes(c.expected));
  }
}

// Mantissas of up to 19 digits at scales from -19 to +19 are read one way, all others another:
// both sides of each edge, exact and halfway cases rounded away from zero.
TEST(ExtractNumber, RoundsAlikeOnBothSidesOfTheShortNumbers) {
  const std::vector<Case> cases = {
      {"9999999999999999999e19", kTenToThe38},
      {"9999999999999999999e20", kZero},
      {"99999999999999999990e19", kZero},
      {"1e19", RealFromFields(false, 0xC0, 0x0AC723048A)},
      {"1e20", RealFromFields(false, 0xC3, 0x2D78EBC5AC)},
      {"0000000000000000000001e20", RealFromFields(false, 0xC3, 0x2D78EBC5AC)},
      {"10000000000000000000", RealFromFields(false, 0xC0, 0x0AC723048A)},
      {"1e-19", RealFromFields(false, 0x41, 0x6C1E4A7DB7)},
      {"1e-20", RealFromFields(false, 0x3E, 0x3CE5086492)},
      {"0.1e-19", RealFromFields(false, 0x3E, 0x3CE5086492)},
      {"18446744073709551615", RealFromFields(false, 0xC1, 0)},
      {"18446744073709551617", RealFromFields(false, 0xC1, 0)},
      {"9999999999999999999e-19", RealFromFields(false, 0x81, 0)},
      {"99999999999999999999e-20", RealFromFields(false, 0x81, 0)},
      {"1234.56", RealFromFields(false, 0x8B, 0x1A51EB851F)},
      {"-1234.56", RealFromFields(true, 0x8B, 0x1A51EB851F)},
      // Halfway between 549755813888 and the next value, and a little below it.
      {"549755813888.5", RealFromFields(false, 0xA8, 1)},
      {"549755813888.49999", RealFromFields(false, 0xA8, 0)},
      {"549755813888.4999999999999999999", RealFromFields(false, 0xA8, 0)},
      {"549755813888.5000000000000000000", RealFromFields(false, 0xA8, 1)},
      {"5497558138885e-1", RealFromFields(false, 0xA8, 1)},
      {"5497558138884999999999999999e-16", RealFromFields(false, 0xA8, 0)},
      {"-549755813888.5", RealFromFields(true, 0xA8, 1)},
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
