// numwords --money over random amounts written as people write them: every line's words are
// those of the amount in whole haléře, exactly, up to 999 999 999 999.99, the ties of the third
// decimal rounded away from zero in both directions.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/rule_words.h"
#include "tests/support/run_program.h"

namespace {

constexpr WideUnsigned kPastLargestHalere = WideUnsigned{1'000'000'000'000'000'000} * 100;

// The whole crowns with their groups of three set apart by `separator`.
std::string Grouped(std::uint64_t crowns, const std::string& separator) {
  std::string digits = std::to_string(crowns);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

struct WrittenAmount {
  std::string text;
  bool negative;
  std::uint64_t halere;  // what the text rounds to
};

// One amount in one of the notations, chosen by `random`.
WrittenAmount Write(std::mt19937_64& random) {
  std::uniform_int_distribution<int> digits(1, 14);
  std::uint64_t top = 1;
  for (int d = digits(random); d > 0; --d) top *= 10;
  const std::uint64_t halere = std::uniform_int_distribution<std::uint64_t>(0, top - 1)(random);
  const bool negative = std::bernoulli_distribution(0.2)(random);
  const std::uint64_t crowns = halere / 100;
  const std::uint64_t below = halere % 100;
  std::string cents = std::to_string(below);
  if (below < 10) cents.insert(cents.begin(), '0');
  std::string number;
  switch (std::uniform_int_distribution<int>(0, 6)(random)) {
    case 0:
      number = std::to_string(crowns) + "." + cents;
      break;
    case 1:
      number = std::to_string(crowns) + "," + cents;
      break;
    case 2:
      number = Grouped(crowns, " ") + "," + cents;
      break;
    case 3:
      number = Grouped(crowns, "\u00A0") + "," + cents;
      break;
    case 4:
      number = Grouped(crowns, "\u202F") + "," + cents;
      break;
    case 5:
      number = Grouped(crowns, ".") + "," + cents;
      break;
    default:
      // In haléře with an exponent: 123456e-2.
      number = std::to_string(halere) + "e-2";
      break;
  }
  if (below == 0 && std::bernoulli_distribution(0.5)(random)) {
    // Whole crowns with a dash, in place of the decimals or of the exponent.
    number = number.find('e') != std::string::npos ? std::to_string(crowns) + ",-"
                                                   : number.substr(0, number.size() - 3) + ",-";
  }
  const char* signs[] = {"-", "\u2212"};
  const std::string sign = negative ? signs[random() % 2] : "";
  std::string text;
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      text = sign + number;
      break;
    case 1:
      text = sign + number + (number.find('e') != std::string::npos ? "" : " Kč");
      break;
    case 2:
      text = number.find('e') != std::string::npos ? sign + number : "CZK " + sign + number;
      break;
    default:
      text = "  " + sign + number + "\t";
      break;
  }
  return {text, negative, halere};
}

// The words of an amount, or the empty line of one past them.
std::string Words(bool negative, WideUnsigned halere) {
  const std::optional<std::string> words =
      RuleMoneyWords(negative, halere, {.spelling = Spelling::kToday});
  return words ? *words : "";
}

TEST(ExactMoneyProperty, EveryNotationGivesTheWordsOfItsHalere) {
  std::mt19937_64 random(18);
  std::string input;
  std::vector<std::string> expected;
  // Under the program runner's output cap of 1 MiB: about 8,000 lines of words.
  for (int i = 0; i < 8000; ++i) {
    const WrittenAmount amount = Write(random);
    input += amount.text + "\n";
    expected.push_back(Words(amount.negative, amount.halere));
  }
  // The ties of the third decimal and the amounts at the limit.
  const struct {
    const char* text;
    bool negative;
    WideUnsigned halere;
  } edges[] = {
      {"1.005", false, 101},
      {"-1.005", true, 101},
      {"2.675", false, 268},
      {"1,0049999", false, 100},
      {"-0,0049999", true, 0},
      {"0.005", false, 1},
      {"999 999 999 999,994", false, 99'999'999'999'999},
      {"999 999 999 999,995", false, 100'000'000'000'000},
      {"1e12", false, 100'000'000'000'000},
      {"999 999 999 999 999 999,994", false, kPastLargestHalere - 1},
      {"999 999 999 999 999 999,995", false, kPastLargestHalere},
      {"1e18", false, kPastLargestHalere},
  };
  for (const auto& edge : edges) {
    input += std::string(edge.text) + "\n";
    expected.push_back(Words(edge.negative, edge.halere));
  }
  const ProgramRun run = RunProgram(NumwordsPath(), {.arguments = {"--money", "--lines"},
                                                     .standardInput = input,
                                                     .environment = {"LC_ALL=C", "ALPHABET=U"}});
  // The two amounts at the limit, the last lines, are too large.
  EXPECT_EQ(run.standardError,
            "numwords: line 8011: amount too large: '999 999 999 999 999 999,995'\n"
            "numwords: line 8012: amount too large: '1e18'\n");
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = run.standardOutput.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(run.standardOutput.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), expected.size());
  std::size_t begin = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t end = input.find('\n', begin);
    ASSERT_EQ(lines[i], expected[i])
        << "line " << i + 1 << ": " << input.substr(begin, end - begin);
    begin = end + 1;
  }
}

}  // namespace
