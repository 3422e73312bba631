#include "request/request.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct RequestCase {
  std::string_view what;
  std::initializer_list<Option> options;
  std::uint8_t face;
  std::string text;
  std::string words;  // the words, UTF-8; none with a problem
  std::optional<Problem> problem = std::nullopt;
  std::size_t problemAt = 0;
};

OptionSet SetOf(std::initializer_list<Option> options) {
  OptionSet set;
  for (const Option option : options) set.Add(option);
  return set;
}

// The words every face gets for a set of options and a text, written by hand.
TEST(Request, OptionsAndATextGiveWordsOrAProblem) {
  using enum Option;
  const std::string kDosNines =
      "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset devadesát devět";
  const RequestCase cases[] = {
      {"the command line's default: the DOS words",
       {},
       kCommandLineFace,
       "1234",
       "jeden tisíc dvěstě třicet čtyři"},
      {"the DOS reader rounds into the real type first",
       {},
       kCommandLineFace,
       "999999999.9999999999",
       "Sorry!"},
      {"and keeps what lies below 10^9", {}, kCommandLineFace, "999999999.999", kDosNines},
      {"the DOS reader refuses a decimal comma",
       {},
       kCommandLineFace,
       "1234,56",
       "",
       Problem::kNotANumber},
      {"dos in the library: the DOS reader too",
       {kDos},
       kLibraryFace,
       "999999999.9999999999",
       "Sorry!"},
      {"and its refusal", {kDos}, kLibraryFace, "1234,56", "", Problem::kNotANumber},
      {"dos on the page, with penize: no amount",
       {kDos, kMoney},
       kPageFace,
       "1234.56",
       "jeden tisíc dvěstě třicet čtyři"},
      {"dos with a wording: still no amount", {kDos, kFullName}, kLibraryFace, "5", "pět"},
      {"a DOS text of more than 255 bytes",
       {kDos},
       kLibraryFace,
       std::string(256, '1'),
       "",
       Problem::kNotANumber},
      {"the hundreds style", {kDos, kHundreds}, kLibraryFace, "1200", "dvanáctset"},
      {"the library's default: today's spelling, exactly",
       {},
       kLibraryFace,
       "1 234,56",
       "tisíc dvě stě třicet čtyři"},
      {"--modern", {kModern}, kCommandLineFace, "1234", "tisíc dvě stě třicet čtyři"},
      {"--modern --joined", {kModern, kJoined}, kCommandLineFace, "1001000", "milionjedentisíc"},
      {"an amount",
       {kMoney},
       kCommandLineFace,
       "1234,56",
       "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"},
      {"a wording asks for an amount",
       {kFraction},
       kCommandLineFace,
       "1234.56",
       "tisíc dvě stě třicet čtyři koruny 56/100"},
      {"eur alone makes the input an amount", {kCurrencyEur}, kPageFace, "21", "dvacet jedno euro"},
      {"the capital letter", {kMoney, kCapital}, kPageFace, "2", "Dvě koruny"},
      {"today's refusal names its byte", {}, kLibraryFace, "12a", "", Problem::kNotANumber, 2},
      {"a number past today's words",
       {kModern},
       kCommandLineFace,
       "1e18",
       "",
       Problem::kNumberTooLarge},
      {"a trillion", {kModern}, kCommandLineFace, "1e12", "bilion"},
      {"and just below",
       {},
       kLibraryFace,
       "999 999 999 999,99",
       "devět set devadesát devět miliard devět set devadesát devět milionů devět set devadesát "
       "devět tisíc devět set devadesát devět"},
      {"an amount past today's words",
       {kMoney},
       kCommandLineFace,
       "999999999999999999.995",
       "",
       Problem::kAmountTooLarge},
      {"and just below",
       {kMoney},
       kCommandLineFace,
       "999999999999999999.994",
       "devět set devadesát devět biliard devět set devadesát devět bilionů devět set devadesát "
       "devět miliard devět set devadesát devět milionů devět set devadesát devět tisíc devět set "
       "devadesát devět korun devadesát devět haléřů"},
      {"an amount that rounds to a trillion",
       {kMoney},
       kCommandLineFace,
       "999999999999.995",
       "bilion korun"},
      {"and just below",
       {kMoney},
       kCommandLineFace,
       "999999999999.99",
       "devět set devadesát devět miliard devět set devadesát devět milionů devět set devadesát "
       "devět tisíc devět set devadesát devět korun devadesát devět haléřů"},
      {"euros written with euros asked",
       {kCurrencyEur},
       kCommandLineFace,
       "1 234,56 €",
       "tisíc dvě stě třicet čtyři eura padesát šest centů"},
      {"EUR before the amount",
       {kCurrencyEur},
       kPageFace,
       "EUR 1234,56",
       "tisíc dvě stě třicet čtyři eura padesát šest centů"},
      {"crowns written with crowns asked", {kMoney}, kCommandLineFace, "12 Kč", "dvanáct korun"},
      {"no currency written is the one asked", {kCurrencyEur}, kLibraryFace, "12", "dvanáct eur"},
      {"crowns written with euros asked",
       {kCurrencyEur},
       kCommandLineFace,
       "12 Kč",
       "",
       Problem::kWrongCurrency,
       3},
      {"CZK with euros asked",
       {kCurrencyEur, kFraction},
       kPageFace,
       "CZK 12",
       "",
       Problem::kWrongCurrency,
       0},
      {"euros written with crowns asked",
       {kMoney},
       kCommandLineFace,
       "12 €",
       "",
       Problem::kWrongCurrency,
       3},
      {"EUR after a sign", {kFullName}, kLibraryFace, "-EUR 5", "", Problem::kWrongCurrency, 1},
      {"the currency is checked before the limit",
       {kMoney},
       kCommandLineFace,
       "1 000 000 000 000 €",
       "",
       Problem::kWrongCurrency,
       18},
      {"a number is read whatever currency is written",
       {kModern},
       kCommandLineFace,
       "12 €",
       "dvanáct"},
      {"and in the library", {}, kLibraryFace, "Kč 12", "dvanáct"},
      {"the DOS reader reads no currency",
       {kDos, kCurrencyEur},
       kLibraryFace,
       "12 Kč",
       "",
       Problem::kNotANumber},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.what);
    Request request = RequestOf(SetOf(c.options), c.face);
    request.style.encoding = WordEncoding::kUtf8;
    const RequestAnswer answer = AnswerRequest(request, c.text, NotationBytes{});
    EXPECT_EQ(answer.problem, c.problem);
    EXPECT_EQ(answer.problemAt, c.problemAt);
    const auto words = answer.words.Bytes();
    EXPECT_EQ(std::string(words.begin(), words.end()), c.words);
  }
}

// The limit of the words is the spelling's: 10^9 in the DOS spelling, 10^18 in today's, and
// 10^12 for today's words below a trillion.
TEST(Request, TheLimitIsTheSpellings) {
  EXPECT_EQ(RequestOf({}, kCommandLineFace).Limit(), 1'000'000'000u);
  EXPECT_EQ(RequestOf({}, kLibraryFace).Limit(), 1'000'000'000'000'000'000u);
  Request belowTrillion = RequestOf({}, kLibraryFace);
  belowTrillion.belowTrillion = true;
  EXPECT_EQ(belowTrillion.Limit(), 1'000'000'000'000u);
  belowTrillion = RequestOf({}, kCommandLineFace);
  belowTrillion.belowTrillion = true;
  EXPECT_EQ(belowTrillion.Limit(), 1'000'000'000u);
}

}  // namespace
