#include "libslovy/slovy.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/libslovy/call_outcome.h"

namespace {

constexpr unsigned kToday = 0;

Outcome Words(std::int64_t number, unsigned flags) {
  return Into([&](char* buf, std::size_t size, std::size_t* needed) {
    return slovy_words(number, flags, buf, size, needed);
  });
}
Outcome WordsText(std::string_view text, unsigned flags) {
  return Into([&](char* buf, std::size_t size, std::size_t* needed) {
    return slovy_words_text(text.data(), text.size(), flags, buf, size, needed, nullptr);
  });
}
Outcome Money(std::string_view text, unsigned flags) {
  return Into([&](char* buf, std::size_t size, std::size_t* needed) {
    return slovy_money(text.data(), text.size(), flags, buf, size, needed, nullptr);
  });
}
Outcome MoneyMinor(std::int64_t hundredths, unsigned flags) {
  return Into([&](char* buf, std::size_t size, std::size_t* needed) {
    return slovy_money_minor(hundredths, flags, buf, size, needed);
  });
}
Outcome Read(std::string_view text) {
  return Into([&](char* buf, std::size_t size, std::size_t* needed) {
    return slovy_read(text.data(), text.size(), buf, size, needed, nullptr);
  });
}

struct IntegerCase {
  std::int64_t number;
  unsigned flags;
  Outcome expected;
};

TEST(SlovyWords, IntegersInEveryStyle) {
  const IntegerCase cases[] = {
      {0, kToday, {SLOVY_OK, "nula"}},
      {1234, kToday, {SLOVY_OK, "tisíc dvě stě třicet čtyři"}},
      {1234, SLOVY_DOS, {SLOVY_OK, "jeden tisíc dvěstě třicet čtyři"}},
      {1234, SLOVY_DOS | SLOVY_HUNDREDS, {SLOVY_OK, "dvanáctset třicet čtyři"}},
      {2345, SLOVY_DOS | SLOVY_HUNDREDS, {SLOVY_OK, "dva tisíce třista čtyřicet pět"}},
      {100, SLOVY_DOS, {SLOVY_OK, "jedno sto"}},
      {21, SLOVY_JOINED, {SLOVY_OK, "dvacetjedna"}},
      {-5, kToday, {SLOVY_OK, "minus pět"}},
      {-5, SLOVY_DOS, {SLOVY_OK, "mínus pět"}},
      {1000, SLOVY_CAPITAL, {SLOVY_OK, "Tisíc"}},
      {-8, SLOVY_CAPITAL, {SLOVY_OK, "Minus osm"}},
      {2'000'000, kToday, {SLOVY_OK, "dva miliony"}},
      {5'000'000, SLOVY_DOS, {SLOVY_OK, "pět miliónů"}},
      {1'000'000'000, kToday, {SLOVY_OK, "miliarda"}},
      {999'999'999,
       SLOVY_DOS,
       {SLOVY_OK,
        "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset "
        "devadesát devět"}},
      {1'000'000'000, SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}},
      {-1'000'000'000, SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}},
      {999'999'999'999,
       kToday,
       {SLOVY_OK,
        "devět set devadesát devět miliard devět set devadesát devět milionů devět set "
        "devadesát devět tisíc devět set devadesát devět"}},
      {1'000'000'000'000, kToday, {SLOVY_ERROR_RANGE, ""}},
      {INT64_MIN, kToday, {SLOVY_ERROR_RANGE, ""}},
      // The one written out (https://prirucka.ujc.cas.cz/?id=791).
      {1'300'000, SLOVY_WITH_ONE, {SLOVY_OK, "jeden milion tři sta tisíc"}},
      {2'168, SLOVY_WITH_ONE, {SLOVY_OK, "dva tisíce jedno sto šedesát osm"}},
      {1'000'000'000, SLOVY_WITH_ONE | SLOVY_CAPITAL, {SLOVY_OK, "Jedna miliarda"}},
      {1100, SLOVY_WITH_ONE | SLOVY_JOINED, {SLOVY_OK, "jedentisícjednosto"}},
      {1000, SLOVY_WITH_ONE | SLOVY_DOS, {SLOVY_OK, "jeden tisíc"}},
      {1'000'000'000'000, SLOVY_WITH_ONE, {SLOVY_ERROR_RANGE, ""}},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(Words(c.number, c.flags), c.expected) << c.number << " flags " << c.flags;
  }
}

struct TextCase {
  std::string_view text;
  unsigned flags;
  Outcome expected;
};

TEST(SlovyWords, WholePartOfATextInTheCzechNotation) {
  const TextCase cases[] = {
      {"1 234,56", kToday, {SLOVY_OK, "tisíc dvě stě třicet čtyři"}},
      {"1234.99", SLOVY_DOS, {SLOVY_OK, "jeden tisíc dvěstě třicet čtyři"}},
      {"-0,5", kToday, {SLOVY_OK, "nula"}},
      {"−7 Kč", kToday, {SLOVY_OK, "minus sedm"}},
      {"1e3", kToday, {SLOVY_OK, "tisíc"}},
      {"999999999999,999",
       kToday,
       {SLOVY_OK,
        "devět set devadesát devět miliard devět set "
        "devadesát devět milionů devět set devadesát devět "
        "tisíc devět set devadesát devět"}},
      {"1e12", kToday, {SLOVY_ERROR_RANGE, ""}},
      {"1000000000", SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}},
      {"12a", kToday, {SLOVY_ERROR_SYNTAX, ""}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(WordsText(c.text, c.flags), c.expected) << c.text;
  }
}

TEST(SlovyMoney, TextsInEveryWording) {
  const TextCase cases[] = {
      {"1 234,56", kToday, {SLOVY_OK, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"}},
      {"1 100,01", SLOVY_WITH_ONE, {SLOVY_OK, "jeden tisíc jedno sto korun jeden haléř"}},
      {"1 234,56",
       SLOVY_FULL_NAME,
       {SLOVY_OK, "tisíc dvě stě třicet čtyři koruny české padesát šest haléřů"}},
      {"5", SLOVY_FULL_NAME, {SLOVY_OK, "pět korun českých"}},
      {"1", SLOVY_FULL_NAME, {SLOVY_OK, "jedna koruna česká"}},
      {"1,005", kToday, {SLOVY_OK, "jedna koruna jeden haléř"}},
      {"1,0049", kToday, {SLOVY_OK, "jedna koruna"}},
      {"0", kToday, {SLOVY_OK, "nula korun"}},
      {"0", SLOVY_FRACTION, {SLOVY_OK, "nula korun 00/100"}},
      {"1234.56", SLOVY_FRACTION, {SLOVY_OK, "tisíc dvě stě třicet čtyři koruny 56/100"}},
      {"0,07", SLOVY_FRACTION, {SLOVY_OK, "nula korun 07/100"}},
      {"21", SLOVY_EUR, {SLOVY_OK, "dvacet jedno euro"}},
      {"2,02", SLOVY_EUR, {SLOVY_OK, "dvě eura dva centy"}},
      {"5", SLOVY_EUR | SLOVY_FULL_NAME, {SLOVY_OK, "pět eur"}},
      {"0.01", SLOVY_EUR, {SLOVY_OK, "jeden cent"}},
      {"21.5", SLOVY_JOINED, {SLOVY_OK, "dvacetjedna koruna padesát haléřů"}},
      {"-5 Kč", SLOVY_CAPITAL, {SLOVY_OK, "Minus pět korun"}},
      {"2", SLOVY_DOS, {SLOVY_OK, "dvě koruny"}},
      {"999 999 999 999,99",
       kToday,
       {SLOVY_OK,
        "devět set devadesát devět miliard devět set "
        "devadesát devět milionů devět set devadesát "
        "devět tisíc devět set devadesát devět korun "
        "devadesát devět haléřů"}},
      {"999999999999.995", kToday, {SLOVY_ERROR_RANGE, ""}},
      {"1e9", SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}},
      {"12a", kToday, {SLOVY_ERROR_SYNTAX, ""}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Money(c.text, c.flags), c.expected) << c.text << " flags " << c.flags;
  }
}

// With SLOVY_DOS a text is read as numwords --lines reads it, into the DOS real type, and a value
// from 10^9 on, where the program writes "Sorry!", is the range code. The DOS reader names no byte:
// a text it refuses is not a number from its first byte on.
struct DosCase {
  std::string_view text;
  unsigned flags;
  Outcome expected;
  std::size_t errorAt;
};

template <typename Call>
void ExpectDosCases(std::span<const DosCase> cases, Call call) {
  for (const DosCase& c : cases) {
    std::size_t errorAt = 99;
    const Outcome outcome = Into([&](char* buf, std::size_t size, std::size_t* needed) {
      return call(c.text.data(), c.text.size(), c.flags, buf, size, needed, &errorAt);
    });
    EXPECT_EQ(outcome, c.expected) << c.text << " flags " << c.flags;
    EXPECT_EQ(errorAt, c.errorAt) << c.text;
  }
}

TEST(SlovyDos, WordsOfATextAsTheDosReaderReadsIt) {
  const std::string longest = std::string(254, '0') + "7";
  const std::string tooLong = std::string(255, '0') + "7";
  const DosCase cases[] = {
      {"999999999.9999999999", SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}, 0},
      {"1234,56", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
      {"1e3", SLOVY_DOS, {SLOVY_OK, "jeden tisíc"}, 0},
      {"1e3", kToday, {SLOVY_OK, "tisíc"}, 0},
      {"1234.56", SLOVY_DOS | SLOVY_HUNDREDS, {SLOVY_OK, "dvanáctset třicet čtyři"}, 0},
      {"-21", SLOVY_DOS | SLOVY_JOINED, {SLOVY_OK, "mínus dvacetjedna"}, 0},
      {"  100", SLOVY_DOS | SLOVY_CAPITAL, {SLOVY_OK, "Jedno sto"}, 0},
      {"999999999.9",
       SLOVY_DOS,
       {SLOVY_OK,
        "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset "
        "devadesát devět"},
       0},
      {"1000000000", SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}, 0},
      {"1e39", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
      {"1 000 000 000", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
      {"7 Kč", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
      {"12a", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
      {"12a", kToday, {SLOVY_ERROR_SYNTAX, ""}, 2},
      {longest, SLOVY_DOS, {SLOVY_OK, "sedm"}, 0},
      {tooLong, SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
  };
  ExpectDosCases(cases, slovy_words_text);
}

// An amount with SLOVY_DOS: read as the DOS reader reads a number, and spelt in the DOS spelling
// with the money nouns, its hundredths rounded half away from zero from the value read.
TEST(SlovyDos, AnAmountAsTheDosReaderReadsIt) {
  const DosCase cases[] = {
      {"1234.56",
       SLOVY_DOS,
       {SLOVY_OK, "jeden tisíc dvěstě třicet čtyři koruny padesát šest haléřů"},
       0},
      {"1234,56", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
      {"100", SLOVY_DOS | SLOVY_FULL_NAME, {SLOVY_OK, "jedno sto korun českých"}, 0},
      {"-5", SLOVY_DOS | SLOVY_CAPITAL, {SLOVY_OK, "Mínus pět korun"}, 0},
      {"2.5e1", SLOVY_DOS | SLOVY_EUR, {SLOVY_OK, "dvacet pět eur"}, 0},
      {"0.125", SLOVY_DOS | SLOVY_FRACTION, {SLOVY_OK, "nula korun 13/100"}, 0},
      // The real type holds 1.005 a little below it: no haléř, where the exact reader says one.
      {"1.005", SLOVY_DOS, {SLOVY_OK, "jedna koruna"}, 0},
      {"999999999.99",
       SLOVY_DOS,
       {SLOVY_OK,
        "devětset devadesát devět miliónů devětset devadesát devět tisíc devětset "
        "devadesát devět korun devadesát devět haléřů"},
       0},
      {"1e9", SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}, 0},
      {"999999999.9999999999", SLOVY_DOS, {SLOVY_ERROR_RANGE, ""}, 0},
      {"1 234", SLOVY_DOS, {SLOVY_ERROR_SYNTAX, ""}, 0},
  };
  ExpectDosCases(cases, slovy_money);
}

TEST(SlovyMoney, WholeHundredths) {
  EXPECT_EQ(MoneyMinor(123456, kToday),
            (Outcome{SLOVY_OK, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"}));
  EXPECT_EQ(MoneyMinor(-1, kToday), (Outcome{SLOVY_OK, "minus jeden haléř"}));
  EXPECT_EQ(MoneyMinor(100'000'000, SLOVY_WITH_ONE | SLOVY_EUR),
            (Outcome{SLOVY_OK, "jeden milion eur"}));
  EXPECT_EQ(MoneyMinor(200, SLOVY_EUR), (Outcome{SLOVY_OK, "dvě eura"}));
  EXPECT_EQ(MoneyMinor(99'999'999'999'999, kToday).code, SLOVY_OK);
  EXPECT_EQ(MoneyMinor(100'000'000'000'000, kToday), (Outcome{SLOVY_ERROR_RANGE, ""}));
  EXPECT_EQ(MoneyMinor(INT64_MIN, kToday), (Outcome{SLOVY_ERROR_RANGE, ""}));
}

TEST(SlovyRead, TheExactValueOfEachNotation) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1 234,56 Kč", "1234.56"},
      {"1.234.567,89", "1234567.89"},
      {"CZK 1234.50", "1234.5"},
      {"1234,-", "1234"},
      {"−5", "-5"},
      {" .5 ", "0.5"},
      {"1e3", "1000"},
      {"5e21", "5e21"},
      {"-0", "0"},
      {"0,005", "0.005"},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(Read(text), (Outcome{SLOVY_OK, std::string(value)})) << text;
  }
}

TEST(SlovyRead, ARefusalNamesTheFirstByteNotAccepted) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"12a", 2}, {"", 0}, {"1 2", 3}, {"Kč", 3}, {"1,5e3", 3}, {"--5", 1}, {"12 Kč x", 7},
  };
  for (const auto& [text, at] : cases) {
    std::array<char, 8> buf;
    buf.fill('X');
    std::size_t errorAt = 99;
    std::size_t needed = 99;
    EXPECT_EQ(slovy_read(text.data(), text.size(), buf.data(), buf.size(), &needed, &errorAt),
              SLOVY_ERROR_SYNTAX)
        << text;
    EXPECT_EQ(errorAt, at) << text;
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(needed, 0u);
    errorAt = 99;
    EXPECT_EQ(slovy_money(text.data(), text.size(), 0, buf.data(), buf.size(), nullptr, &errorAt),
              SLOVY_ERROR_SYNTAX);
    EXPECT_EQ(errorAt, at) << text;
  }
}

TEST(SlovyText, OnlyTheGivenLengthIsRead) {
  // No NUL within the length: the bytes past it are never looked at.
  const char digits[] = {'1', '2', '3', '4', 'x', 'y'};
  char buf[SLOVY_WORDS_SIZE];
  ASSERT_EQ(slovy_words_text(digits, 4, 0, buf, sizeof buf, nullptr, nullptr), SLOVY_OK);
  EXPECT_STREQ(buf, "tisíc dvě stě třicet čtyři");
  std::size_t errorAt = 0;
  EXPECT_EQ(slovy_words_text(digits, 5, 0, buf, sizeof buf, nullptr, &errorAt), SLOVY_ERROR_SYNTAX);
  EXPECT_EQ(errorAt, 4u);
  ASSERT_EQ(slovy_money("21,50", SLOVY_NUL_TERMINATED, 0, buf, sizeof buf, nullptr, nullptr),
            SLOVY_OK);
  EXPECT_STREQ(buf, "dvacet jedna koruna padesát haléřů");
}

TEST(SlovyBuffer, SizedByACallWithNoRoomAndNeverWrittenPast) {
  const std::string_view words = "dvacet jedna";
  std::size_t needed = 0;
  EXPECT_EQ(slovy_words(21, 0, nullptr, 0, &needed), SLOVY_ERROR_BUFFER);
  EXPECT_EQ(needed, words.size());
  for (std::size_t size = 1; size <= words.size() + 1; ++size) {
    std::array<char, 32> buf;
    buf.fill('X');
    needed = 0;
    const int code = slovy_words(21, 0, buf.data(), size, &needed);
    EXPECT_EQ(needed, words.size());
    for (std::size_t k = size; k < buf.size(); ++k) ASSERT_EQ(buf[k], 'X') << "size " << size;
    if (size <= words.size()) {
      EXPECT_EQ(code, SLOVY_ERROR_BUFFER) << size;
      EXPECT_EQ(buf[0], 0) << size;
    } else {
      EXPECT_EQ(code, SLOVY_OK);
      EXPECT_EQ(std::string_view(buf.data()), words);
    }
  }
  // Every call sizes alike, and a value text too.
  EXPECT_EQ(slovy_read("1 234,50", 8, nullptr, 0, &needed, nullptr), SLOVY_ERROR_BUFFER);
  EXPECT_EQ(needed, 6u);
  char one = 'X';
  EXPECT_EQ(slovy_money_minor(5, 0, &one, 1, nullptr), SLOVY_ERROR_BUFFER);
  EXPECT_EQ(one, 0);
}

TEST(SlovyBuffer, EveryTextFitsTheDocumentedSize) {
  // The longest words: every group at its longest, in the widest wording.
  char buf[SLOVY_WORDS_SIZE];
  std::size_t needed = 0;
  EXPECT_EQ(slovy_money_minor(-77'777'777'777'777, SLOVY_FULL_NAME | SLOVY_CAPITAL, buf, sizeof buf,
                              &needed),
            SLOVY_OK);
  EXPECT_LT(needed, sizeof buf);
  const std::string longest(255, '7');
  char value[SLOVY_VALUE_SIZE];
  const std::string tiny = "0," + std::string(20, '0') + longest;
  EXPECT_EQ(slovy_read(tiny.data(), tiny.size(), value, sizeof value, &needed, nullptr), SLOVY_OK);
  EXPECT_EQ(needed, tiny.size());
}

TEST(SlovyPointers, ANullPointerIsAnErrorCode) {
  char buf[SLOVY_WORDS_SIZE];
  slovy_cash cash;
  EXPECT_EQ(slovy_words(1, 0, nullptr, 5, nullptr), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_words_text(nullptr, 1, 0, buf, sizeof buf, nullptr, nullptr), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_words_text("1", 1, 0, nullptr, 5, nullptr, nullptr), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_money(nullptr, 0, 0, buf, sizeof buf, nullptr, nullptr), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_money_minor(1, 0, nullptr, 5, nullptr), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_read(nullptr, SLOVY_NUL_TERMINATED, buf, sizeof buf, nullptr, nullptr),
            SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_breakdown(nullptr, 1, 0, &cash, nullptr), SLOVY_ERROR_NULL);
  EXPECT_EQ(slovy_breakdown("1", 1, 0, nullptr, nullptr), SLOVY_ERROR_NULL);
  // needed and error_at may be NULL.
  EXPECT_EQ(slovy_money("x", 1, 0, buf, sizeof buf, nullptr, nullptr), SLOVY_ERROR_SYNTAX);
}

TEST(SlovyStyle, AFlagACallDoesNotTakeIsAnError) {
  char buf[SLOVY_WORDS_SIZE];
  slovy_cash cash;
  const std::pair<const char*, int> calls[] = {
      {"words with a currency", slovy_words(1, SLOVY_EUR, buf, sizeof buf, nullptr)},
      {"today's hundreds", slovy_words(1, SLOVY_HUNDREDS, buf, sizeof buf, nullptr)},
      {"an unknown flag", slovy_words(1, 0x100, buf, sizeof buf, nullptr)},
      {"a breakdown with the one written out",
       slovy_breakdown("1", 1, SLOVY_WITH_ONE, &cash, nullptr)},
      {"a text in full name",
       slovy_words_text("1", 1, SLOVY_FULL_NAME, buf, sizeof buf, nullptr, nullptr)},
      {"money in hundreds",
       slovy_money("1", 1, SLOVY_DOS | SLOVY_HUNDREDS, buf, sizeof buf, nullptr, nullptr)},
      {"hundredths in an unknown flag", slovy_money_minor(1, 1u << 31, buf, sizeof buf, nullptr)},
      {"a joined breakdown", slovy_breakdown("1", 1, SLOVY_JOINED, &cash, nullptr)},
  };
  for (const auto& [name, code] : calls) EXPECT_EQ(code, SLOVY_ERROR_STYLE) << name;
}

TEST(SlovyErrorMessage, AStaticTextForEveryCode) {
  std::vector<std::string> known;
  for (int code = SLOVY_OK; code <= SLOVY_ERROR_NEGATIVE; ++code) {
    const char* message = slovy_error_message(code);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(std::string(message), slovy_error_message(-1)) << code;
    known.emplace_back(message);
  }
  for (std::size_t k = 0; k < known.size(); ++k) {
    for (std::size_t j = k + 1; j < known.size(); ++j) EXPECT_NE(known[k], known[j]);
  }
  for (const int unknown : {-1, 8, 1000, INT32_MIN}) {
    ASSERT_NE(slovy_error_message(unknown), nullptr);
    EXPECT_STREQ(slovy_error_message(unknown), "unknown error code");
  }
}

// What a Czech program shows its user for each code.
TEST(SlovyErrorMessage, SaysEveryCodeInCzech) {
  const std::vector<std::pair<int, std::string>> messages = {
      {SLOVY_OK, "v pořádku"},
      {SLOVY_ERROR_NULL, "ukazatel, který volání potřebuje, je NULL"},
      {SLOVY_ERROR_BUFFER, "vyrovnávací paměť je na text příliš malá"},
      {SLOVY_ERROR_RANGE, "číslo je na ten styl příliš velké"},
      {SLOVY_ERROR_SYNTAX, "text není číslo"},
      {SLOVY_ERROR_STYLE, "volání ten styl nebere"},
      {SLOVY_ERROR_CURRENCY, "měna nesouhlasí"},
      {SLOVY_ERROR_NEGATIVE, "částka je záporná"},
      {-1, "neznámý kód chyby"},
      {8, "neznámý kód chyby"},
      {INT32_MIN, "neznámý kód chyby"},
  };
  for (const auto& [code, message] : messages) {
    ASSERT_NE(slovy_error_message_cs(code), nullptr) << code;
    EXPECT_EQ(slovy_error_message_cs(code), message) << code;
  }
}

}  // namespace
