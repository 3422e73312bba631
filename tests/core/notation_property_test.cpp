// Random amounts, made first as a whole number of hundredths and then written out in the ways a
// user writes them, must read back as that amount.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/czech_notation.h"
#include "core/exact_decimal.h"
#include "tests/support/hex_bytes.h"

namespace {

constexpr std::uint64_t kCashHundredthsLimit = 100'000'000'000'000'000;
constexpr std::uint64_t kWordsHundredthsLimit = 100'000'000'000'000;
constexpr std::uint64_t kWordsWholeLimit = 1'000'000'000'000;

// The characters beyond ASCII in one encoding: UTF-8, or the bytes of an 8-bit alphabet, which
// has neither the narrow no-break space nor the minus sign.
struct Encoding {
  std::string noBreakSpace;
  std::string narrowNoBreakSpace;  // empty where there is none
  std::string minusSign;           // empty where there is none
  std::string smallCCaron;
  NotationBytes bytes;
};

const std::vector<Encoding>& Encodings() {
  static const std::vector<Encoding> encodings = {
      {"\u00a0", "\u202f", "\u2212", "č", kWindowsCzNotationBytes},
      {"\xA0", "", "", "\xE8", kWindowsCzNotationBytes},
      {"\xFF", "", "", "\x87", kKamenickyNotationBytes},
      {"\xFF", "", "", "\x9F", kLatin2NotationBytes},
  };
  return encodings;
}

class AmountWriter {
 public:
  explicit AmountWriter(std::uint64_t seed) : random_(seed) {}

  // A magnitude of 1 to 17 digits, each length as likely, now and then 0.
  std::uint64_t Hundredths() {
    if (Chance(50)) return 0;
    const int digits = Pick(1, 17);
    std::uint64_t h = static_cast<std::uint64_t>(Pick(1, 9));
    for (int i = 1; i < digits; ++i) h = h * 10 + static_cast<std::uint64_t>(Pick(0, 9));
    return h;
  }

  const Encoding& PickEncoding() { return Encodings()[static_cast<std::size_t>(Pick(0, 3))]; }

  // The amount in one of the notations of a Czech user, chosen at random.
  std::string Czech(bool negative, std::uint64_t hundredths, const Encoding& encoding) {
    const std::uint64_t units = hundredths / 100;
    const std::uint64_t cents = hundredths % 100;
    const char mark = Chance(2) ? ',' : '.';

    std::string whole = Grouped(std::to_string(units), mark, encoding);
    std::string tail;  // the mark and what follows it
    if (cents == 0 && Chance(3)) {
      tail = std::string(1, mark) + (Chance(2) ? "-" : "--");
    } else if (cents == 0 && Chance(2)) {
      if (Chance(4)) tail = mark;
    } else {
      std::string fraction = {static_cast<char>('0' + cents / 10),
                              static_cast<char>('0' + cents % 10)};
      if (Chance(3)) fraction.append(static_cast<std::size_t>(Pick(1, 3)), '0');
      while (Chance(3) && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
      tail = mark + fraction;
    }
    // Points between groups need the decimal comma after them.
    if (whole.find('.') != std::string::npos && tail.empty()) tail = ",";
    // No whole digits before a fraction: ",5".
    if (units == 0 && tail.size() > 1 && tail[1] != '-' && Chance(3)) whole.clear();

    const std::string sign = Sign(negative, encoding);
    const int currency = Pick(0, 2);  // none, before, after
    // With a currency, a point after one to three whole digits (not a lone 0) and before three
    // more is a group mark: the fraction there gets a fourth digit.
    if (currency != 0 && mark == '.' && tail.size() == 4 && units >= 1 && units <= 999 &&
        !whole.empty()) {
      tail += '0';
    }
    const std::string amount = whole + tail;
    std::string text;
    if (currency == 0) {
      text = sign + amount;
    } else {
      const std::string word = Currency(encoding);
      std::string between = Chance(2) ? "" : Space(encoding);
      if (currency == 1) {
        if (word == "K" + encoding.smallCCaron + "." && between.empty()) between = " ";
        text = Chance(2) ? sign + word + between + amount : word + between + sign + amount;
      } else {
        text = sign + amount + between + word;
      }
    }
    return Surrounded(text);
  }

  // The amount in the DOS form: its digits and some zeros, a point somewhere among them, and an
  // exponent that puts the point back, in decimal or "$" and hexadecimal.
  std::string Dos(bool negative, std::uint64_t hundredths, const Encoding& encoding) {
    const int zeros = Pick(0, 3);
    const std::string digits =
        std::to_string(hundredths) + std::string(static_cast<std::size_t>(zeros), '0');
    const int fractionDigits = Pick(0, static_cast<int>(digits.size()));
    const int exponent = fractionDigits - 2 - zeros;
    std::string mantissa =
        digits.substr(0, digits.size() - static_cast<std::size_t>(fractionDigits));
    if (fractionDigits > 0 || Chance(3)) mantissa += "." + digits.substr(mantissa.size());
    std::string text = Sign(negative, encoding) + mantissa;
    if (exponent != 0 || Chance(2)) {
      text += Chance(2) ? "e" : "E";
      const int magnitude = exponent < 0 ? -exponent : exponent;
      text += exponent < 0 ? "-" : Chance(2) ? "+" : "";
      if (Chance(3)) {
        static const char kHex[] = "0123456789ABCDEF";
        std::string hex;
        for (int m = magnitude; hex.empty() || m != 0; m /= 16)
          hex.insert(hex.begin(), kHex[m % 16]);
        text += "$" + hex;
      } else {
        text += std::to_string(magnitude);
      }
    }
    return Surrounded(text);
  }

  bool Chance(int oneIn) { return Pick(1, oneIn) == 1; }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  // The whole digits in groups of three, or not.
  std::string Grouped(const std::string& whole, char mark, const Encoding& encoding) {
    std::string separator;
    switch (Pick(0, 4)) {
      case 0:
        return whole;
      case 1:
        separator = " ";
        break;
      case 2:
        separator = encoding.noBreakSpace;
        break;
      case 3:
        separator = encoding.narrowNoBreakSpace.empty() ? " " : encoding.narrowNoBreakSpace;
        break;
      default:
        separator = mark == ',' ? "." : " ";
    }
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (i > 0 && (whole.size() - i) % 3 == 0) grouped += separator;
      grouped += whole[i];
    }
    return grouped;
  }

  std::string Sign(bool negative, const Encoding& encoding) {
    if (!negative) return Chance(4) ? "+" : "";
    return encoding.minusSign.empty() || Chance(2) ? "-" : encoding.minusSign;
  }

  std::string Currency(const Encoding& encoding) {
    switch (Pick(0, 2)) {
      case 0:
        return "K" + encoding.smallCCaron;
      case 1:
        return "K" + encoding.smallCCaron + ".";
      default:
        return "CZK";
    }
  }

  std::string Space(const Encoding& encoding) {
    switch (Pick(0, 2)) {
      case 0:
        return " ";
      case 1:
        return encoding.noBreakSpace;
      default:
        return encoding.narrowNoBreakSpace.empty() ? " " : encoding.narrowNoBreakSpace;
    }
  }

  std::string Surrounded(const std::string& text) {
    static const std::vector<std::string> kBlanks = {"", " ", "\t", " \t "};
    const auto blanks = [&] { return kBlanks[static_cast<std::size_t>(Pick(0, 3))]; };
    std::string surrounded = blanks() + text + blanks();
    if (Chance(3)) surrounded += '\r';
    return surrounded;
  }

  std::mt19937_64 random_;
};

// The canonical text of the amount, written from the model: the whole units, and the hundredths
// without trailing zeros.
std::string ExpectedText(bool negative, std::uint64_t hundredths) {
  std::string text = negative && hundredths != 0 ? "-" : "";
  text += std::to_string(hundredths / 100);
  const std::uint64_t cents = hundredths % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

std::optional<std::uint64_t> Below(std::uint64_t value, std::uint64_t limit) {
  if (value >= limit) return std::nullopt;
  return value;
}

void ExpectAmount(const std::string& text, const NotationBytes& bytes, bool negative,
                  std::uint64_t hundredths) {
  SCOPED_TRACE("text " + HexBytes(text) + " \"" + text + "\"");
  const NotationReading reading = ReadCzechNotation(text, bytes);
  ASSERT_TRUE(reading.value.has_value()) << "refused at " << reading.refusedAt;
  const ExactDecimal& value = *reading.value;
  EXPECT_EQ(CanonicalText(value).View(), ExpectedText(negative, hundredths));
  EXPECT_EQ(value.Negative(), negative && hundredths != 0);
  EXPECT_EQ(HundredthsBelow(value, kCashHundredthsLimit), hundredths);
  EXPECT_EQ(HundredthsBelow(value, kWordsHundredthsLimit),
            Below(hundredths, kWordsHundredthsLimit));
  EXPECT_EQ(WholeMagnitudeBelow(value, kWordsWholeLimit),
            Below(hundredths / 100, kWordsWholeLimit));
  const NotationReading again = ReadCzechNotation(CanonicalText(value).View(), bytes);
  ASSERT_TRUE(again.value.has_value());
  EXPECT_EQ(*again.value, value);
}

TEST(CzechNotationProperty, EveryNotationOfAnAmountReadsAsTheAmount) {
  AmountWriter writer(20240611);
  for (int i = 0; i < 20000 && !testing::Test::HasFailure(); ++i) {
    const bool negative = writer.Chance(2);
    const std::uint64_t hundredths = writer.Hundredths();
    const Encoding& encoding = writer.PickEncoding();
    ExpectAmount(writer.Czech(negative, hundredths, encoding), encoding.bytes, negative,
                 hundredths);
  }
}

TEST(CzechNotationProperty, EveryDosFormOfAnAmountReadsAsTheAmount) {
  AmountWriter writer(19930101);
  for (int i = 0; i < 20000 && !testing::Test::HasFailure(); ++i) {
    const bool negative = writer.Chance(2);
    const std::uint64_t hundredths = writer.Hundredths();
    const Encoding& encoding = writer.PickEncoding();
    ExpectAmount(writer.Dos(negative, hundredths, encoding), encoding.bytes, negative, hundredths);
  }
}

// A third decimal of exactly 5 rounds away from zero, whichever the sign; just below it the
// hundredths stay, just above they go up.
TEST(CzechNotationProperty, HalfAHundredthRoundsAwayFromZero) {
  AmountWriter writer(5);
  struct Tail {
    std::string digits;
    std::uint64_t up;
  };
  const std::vector<Tail> tails = {{"5", 1}, {"500", 1}, {"4999", 0}, {"49", 0}, {"5001", 1}};
  for (int i = 0; i < 5000 && !testing::Test::HasFailure(); ++i) {
    const bool negative = writer.Chance(2);
    // Rounded up, it stays below the limit.
    const std::uint64_t hundredths = writer.Hundredths() % (kCashHundredthsLimit - 1);
    const Tail& tail = tails[static_cast<std::size_t>(writer.Pick(0, 4))];
    const std::uint64_t cents = hundredths % 100;
    // Before a currency, a point before three digits may be a group mark: a comma there.
    const bool comma = writer.Chance(2) || tail.digits.size() == 1;
    const std::string text = std::string(negative ? "-" : "") + std::to_string(hundredths / 100) +
                             (comma ? "," : ".") + static_cast<char>('0' + cents / 10) +
                             static_cast<char>('0' + cents % 10) + tail.digits + " Kč";
    SCOPED_TRACE("text \"" + text + "\"");
    const NotationReading reading = ReadCzechNotation(text, kWindowsCzNotationBytes);
    ASSERT_TRUE(reading.value.has_value()) << "refused at " << reading.refusedAt;
    EXPECT_EQ(HundredthsBelow(*reading.value, kCashHundredthsLimit), hundredths + tail.up);
    EXPECT_EQ(WholeMagnitudeBelow(*reading.value, std::numeric_limits<std::uint64_t>::max()),
              hundredths / 100);
  }
}

}  // namespace
