// The library's words against the programs' own output for the same inputs and options: numwords
// --lines over 100,000 seeded inputs in every style, as decimal texts in the Czech notation for
// today's modes, and as integers and as the texts the DOS reader takes (or refuses) for the DOS
// spelling, and the DOS hundreds style through the program's body with a clock that draws it. One
// request behind both, so every line must agree; a number past a style's range is the range code
// in the library, and in the program "Sorry!" in the DOS spelling and an empty line, named on
// standard error, in today's; a text that is no number the syntax code, and an empty line, named
// on standard error, in the program; so is an amount in the other currency, now and then, with
// the currency code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "libslovy/slovy.h"
#include "numwords/hundreds_style.h"
#include "numwords/run_numwords.h"
#include "request/number_to_words.h"
#include "tests/support/fake_services.h"
#include "tests/support/kept_value.h"
#include "tests/support/run_program.h"

namespace {

#ifdef SLOVY_DIFFERENTIAL_INPUTS
constexpr int kInputs = SLOVY_DIFFERENTIAL_INPUTS;
#else
constexpr int kInputs = 100'000;
#endif

// The line the program writes for what the library gives: past the range "Sorry!" in the DOS
// spelling and an empty line in today's, and an empty line for a text that is no number.
std::string LibraryWords(int code, const char* words, bool dos) {
  if (code == SLOVY_ERROR_RANGE) return dos ? "Sorry!" : "";
  if (code == SLOVY_ERROR_SYNTAX || code == SLOVY_ERROR_CURRENCY) return "";
  return code == SLOVY_OK ? words : "error " + std::to_string(code);
}

// Integers mostly within the DOS range, some past it, and the small ones every number is made of.
std::int64_t DosInteger(std::mt19937_64& random) {
  switch (random() % 4) {
    case 0:
      return static_cast<std::int64_t>(random() % 10'000);
    case 1:
      return static_cast<std::int64_t>(random() % 1'000'000'000);
    case 2:
      return -static_cast<std::int64_t>(random() % 1'000'000'000);
    default:
      return static_cast<std::int64_t>(random() % 4'000'000'000) - 2'000'000'000;
  }
}

std::string Digits(std::mt19937_64& random, int count) {
  std::string digits(static_cast<std::size_t>(count), '0');
  for (char& digit : digits) digit = static_cast<char>('0' + random() % 10);
  return digits;
}

// A text as the DOS reader takes one: an integer, with blanks before it now and then, a decimal
// fraction, a mantissa and an exponent, nines that the real type rounds up to 10^9 or keeps below
// it; and now and then one in the Czech notation, with a decimal comma or groups, which it
// refuses.
std::string DosText(std::mt19937_64& random) {
  switch (random() % 6) {
    case 0:
      return std::to_string(DosInteger(random));
    case 1:
      return std::string(random() % 3, ' ') + std::to_string(DosInteger(random));
    case 2:
      return std::to_string(DosInteger(random)) + "." +
             Digits(random, 1 + static_cast<int>(random() % 12));
    case 3: {
      const std::string signs[] = {"", "-", "+"};
      return signs[random() % 3] + Digits(random, 1) + "." +
             Digits(random, 1 + static_cast<int>(random() % 5)) + (random() % 2 ? "e" : "E") +
             signs[random() % 3] + std::to_string(random() % 10);
    }
    case 4:
      return "999999999." + std::string(1 + random() % 12, '9');
    default: {
      const std::string whole = std::to_string(random() % 1'000'000);
      return random() % 2 ? whole + "," + Digits(random, 2)
                          : whole.substr(0, 1) + " " + Digits(random, 3);
    }
  }
}

// A decimal text in one of the notations a Czech user writes: up to 19 digits before the mark
// How a text writes a currency before the amount and after it.
struct WrittenCurrencyForms {
  std::string before;
  std::string after;
};
const WrittenCurrencyForms kCrowns{"CZK ", " Kč"};
const WrittenCurrencyForms kEuros{"EUR ", " €"};

// (so past today's 10^18 now and then), up to three after it, a sign, groups, a currency: mostly
// the style's, euros when `euro`, and one in 32 the other one.
std::string CzechText(std::mt19937_64& random, bool euro) {
  const int digits = 1 + static_cast<int>(random() % 19);
  std::string whole(static_cast<std::size_t>(digits), '0');
  whole[0] = static_cast<char>('1' + random() % 9);
  for (std::size_t k = 1; k < whole.size(); ++k) whole[k] = static_cast<char>('0' + random() % 10);
  if (random() % 8 == 0) whole.resize(1, '0');
  const int decimals = static_cast<int>(random() % 4);
  std::string fraction(static_cast<std::size_t>(decimals), '0');
  for (char& digit : fraction) digit = static_cast<char>('0' + random() % 10);

  const std::string separators[] = {" ", "\u00a0", "\u202f", "."};
  const bool grouped = random() % 3 == 0;
  const std::string separator = separators[random() % 4];
  const bool comma = separator == "." || random() % 2 == 0;
  std::string number;
  for (std::size_t k = 0; k < whole.size(); ++k) {
    if (grouped && k > 0 && (whole.size() - k) % 3 == 0) number += separator;
    number += whole[k];
  }
  if (!fraction.empty()) {
    number += comma ? ',' : '.';
    number += fraction;
  } else if (comma && (random() % 3 == 0 || (grouped && separator == "."))) {
    number += ",-";  // points between groups go with a decimal comma only
  }
  const std::string signs[] = {"", "", "-", "+", "\u2212"};
  const std::string sign = signs[random() % 5];
  const WrittenCurrencyForms& currency = (random() % 32 == 0) != euro ? kEuros : kCrowns;
  const bool before = random() % 4 == 1;
  std::string text = before ? currency.before : "";
  text += sign;
  text += number;
  if (!before && random() % 3 == 0) text += currency.after;
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

struct Style {
  std::vector<std::string> options;
  unsigned flags;
  enum class Call { kDosWords, kDosText, kTextWords, kMoney } call;
};

TEST(SlovyAgainstNumwords, EveryStyleOverSeededInputs) {
  using Call = Style::Call;
  const Style styles[] = {
      {{}, SLOVY_DOS, Call::kDosWords},
      {{"--joined"}, SLOVY_DOS | SLOVY_JOINED, Call::kDosWords},
      {{"--capital"}, SLOVY_DOS | SLOVY_CAPITAL, Call::kDosWords},
      {{"--joined", "--capital"}, SLOVY_DOS | SLOVY_JOINED | SLOVY_CAPITAL, Call::kDosWords},
      {{}, SLOVY_DOS, Call::kDosText},
      {{"--joined"}, SLOVY_DOS | SLOVY_JOINED, Call::kDosText},
      {{"--capital"}, SLOVY_DOS | SLOVY_CAPITAL, Call::kDosText},
      {{"--modern"}, 0, Call::kTextWords},
      {{"--modern", "--joined"}, SLOVY_JOINED, Call::kTextWords},
      {{"--modern", "--capital"}, SLOVY_CAPITAL, Call::kTextWords},
      {{"--money"}, 0, Call::kMoney},
      {{"--money", "--joined"}, SLOVY_JOINED, Call::kMoney},
      {{"--money", "--capital"}, SLOVY_CAPITAL, Call::kMoney},
      {{"--full-name"}, SLOVY_FULL_NAME, Call::kMoney},
      {{"--fraction"}, SLOVY_FRACTION, Call::kMoney},
      {{"--currency=EUR"}, SLOVY_EUR, Call::kMoney},
      {{"--full-name", "--fraction", "--capital"},
       SLOVY_FULL_NAME | SLOVY_FRACTION | SLOVY_CAPITAL,
       Call::kMoney},
      {{"--currency=EUR", "--fraction", "--joined"},
       SLOVY_EUR | SLOVY_FRACTION | SLOVY_JOINED,
       Call::kMoney},
  };
  std::uint64_t seed = 20261226;
  for (const Style& style : styles) {
    std::mt19937_64 random(seed++);
    std::string input;
    std::vector<std::string> expected;
    std::size_t pastTheRange = 0;
    std::size_t notANumber = 0;
    std::size_t inOtherCurrency = 0;
    char buf[SLOVY_WIDE_WORDS_SIZE];
    for (int k = 0; k < kInputs; ++k) {
      if (style.call == Call::kDosWords) {
        const std::int64_t number = DosInteger(random);
        input += std::to_string(number) + "\n";
        const int code = slovy_words(number, style.flags, buf, sizeof buf, nullptr);
        pastTheRange += code == SLOVY_ERROR_RANGE;
        expected.push_back(LibraryWords(code, buf, true));
        continue;
      }
      const bool dos = style.call == Call::kDosText;
      const std::string text =
          dos ? DosText(random) : CzechText(random, (style.flags & SLOVY_EUR) != 0);
      input += text + "\n";
      // The words of today's spellings reach to 10^18, as the wide calls' do.
      const int code = style.call == Call::kMoney
                           ? slovy_money_wide(text.data(), text.size(), style.flags, buf,
                                              sizeof buf, nullptr, nullptr)
                           : slovy_words_text_wide(text.data(), text.size(), style.flags, buf,
                                                   sizeof buf, nullptr, nullptr);
      pastTheRange += code == SLOVY_ERROR_RANGE;
      notANumber += code == SLOVY_ERROR_SYNTAX;
      inOtherCurrency += code == SLOVY_ERROR_CURRENCY;
      expected.push_back(LibraryWords(code, buf, dos));
    }
    ProgramInput program{.arguments = style.options,
                         .standardInput = input,
                         .environment = {"LC_ALL=C", "ALPHABET=U"},
                         .outputLimit = std::size_t{64} << 20};
    program.arguments.insert(program.arguments.begin(), "--lines");
    const ProgramRun run = RunProgram(NumwordsPath(), program);
    // Today's spellings name every line past the range, every style a line that is no number,
    // and amounts a line in the other currency; each ends with status 1 after them.
    const bool today = style.call == Call::kTextWords || style.call == Call::kMoney;
    const std::size_t named = (today ? pastTheRange : 0) + notANumber + inOtherCurrency;
    ASSERT_EQ(run.exitCode, named > 0 ? 1 : 0) << run.standardError.substr(0, 200);
    EXPECT_EQ(static_cast<std::size_t>(
                  std::count(run.standardError.begin(), run.standardError.end(), '\n')),
              named);
    if (style.call == Call::kDosText) {
      EXPECT_GT(notANumber, 0u) << style.flags;
      EXPECT_LT(notANumber, std::size_t{kInputs / 3}) << style.flags;
    }
    // Amounts in the other currency are refused by both, and numbers read whatever currency.
    if (style.call == Call::kMoney) {
      EXPECT_GT(inOtherCurrency, 0u) << style.flags;
    } else {
      EXPECT_EQ(inOtherCurrency, 0u) << style.flags;
    }
    const std::vector<std::string> lines = Lines(run.standardOutput);
    ASSERT_EQ(lines.size(), expected.size());
    std::istringstream inputs(input);
    int mismatches = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      std::string line;
      std::getline(inputs, line);
      if (lines[k] == expected[k]) continue;
      if (++mismatches <= 5) {
        ADD_FAILURE() << style.options.size() << " options, input '" << line << "': numwords '"
                      << lines[k] << "', libslovy '" << expected[k] << "'";
      }
    }
    EXPECT_EQ(mismatches, 0) << "in the style of flags " << style.flags;
    // The inputs reach past the range now and then, and mostly lie within it.
    EXPECT_GT(pastTheRange, 0u) << style.flags;
    EXPECT_LT(pastTheRange, std::size_t{kInputs / 3}) << style.flags;
  }
}

// The first clock reading of the day whose draw sets the hundreds style.
platform::ClockTime ClockThatDrawsTheHundredsStyle() {
  for (std::uint8_t second = 0; second < 60; ++second) {
    for (std::uint8_t hundredths = 0; hundredths < 100; ++hundredths) {
      const platform::ClockTime time{0, 0, second, hundredths};
      if (DrawHundredsStyle(time)) return time;
    }
  }
  ADD_FAILURE() << "no clock reading in the first minute draws the hundreds style";
  return {};
}

TEST(SlovyAgainstNumwords, TheDosHundredsStyleAsTheProgramDrawsIt) {
  const KeptValue<bool> hundredsStyle(HundredsStyle);
  const platform::ClockTime clock = ClockThatDrawsTheHundredsStyle();
  std::mt19937_64 random(1100);
  char buf[SLOVY_WORDS_SIZE];
  int mismatches = 0;
  for (int k = 0; k < kInputs; ++k) {
    // Most numbers with a part below the millions from 1100 to 1999, which the style says.
    std::int64_t number = DosInteger(random);
    if (k % 2 == 0)
      number = number / 1'000'000 * 1'000'000 + 1100 + (number < 0 ? -1 : 1) * (k % 900);
    FakeServices fake;
    fake.SetCommandTail(std::to_string(number));
    fake.environment = {"ALPHABET=U"};
    fake.clock = clock;
    ASSERT_EQ(RunProgramBody(RunNumwords, fake), 0);
    const std::string words = LibraryWords(
        slovy_words(number, SLOVY_DOS | SLOVY_HUNDREDS, buf, sizeof buf, nullptr), buf, true);
    std::string expected = "Slovy: ";
    expected += words;
    expected += '\n';
    if (fake.standardOutput == expected) continue;
    if (++mismatches <= 5) {
      ADD_FAILURE() << number << ": numwords '" << fake.standardOutput << "', libslovy '" << words
                    << "'";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
