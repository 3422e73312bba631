#include "request/request.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/exact_decimal.h"
#include "request/dos_number.h"
#include "request/number_to_words.h"

namespace {

// An answer is made where it is returned, and its words where they stay: a line's words are
// copied once, at their own length, however large the room of a text.
RequestAnswer Refused(Problem problem, std::size_t at) {
  RequestAnswer answer;
  answer.problem = problem;
  answer.problemAt = at;
  return answer;
}

// The words `write` puts into the answer's text.
template <typename Write>
RequestAnswer Answered(Write write) {
  RequestAnswer answer;
  answer.words.Overwrite(
      [&](std::array<std::uint8_t, WordsText::kMaximum>& bytes) { return write(bytes.data()); });
  return answer;
}

// What a text past the words is: a number or an amount too large.
Problem TooLarge(const Request& request) {
  return request.subject == Subject::kAmount ? Problem::kAmountTooLarge : Problem::kNumberTooLarge;
}

// The currency of an amount's words, as a text writes it.
WrittenCurrency WrittenCurrencyOf(Currency currency) {
  return currency == Currency::kEur ? WrittenCurrency::kEur : WrittenCurrency::kCzk;
}

// Hundredths below 10^20 as units and hundredths; below 2^64, the common case, in 64 bits.
MoneyMagnitude MoneyMagnitudeOf(WideUnsigned hundredths) {
  if (hundredths <= UINT64_MAX) {
    return MoneyMagnitude::OfHundredths(static_cast<std::uint64_t>(hundredths));
  }
  return {static_cast<std::uint64_t>(hundredths / kHundredthsPerUnit),
          static_cast<std::uint32_t>(hundredths % kHundredthsPerUnit)};
}

// The hundredths of an amount below `limit` units: in 64 bits where they fit there, as they do
// for every amount below 10^17 units, and in 128 bits past that, where each digit takes several
// times as long.
std::optional<WideUnsigned> AmountHundredthsBelow(const ExactDecimal& value, std::uint64_t limit) {
  constexpr std::uint64_t kNarrowLimit = 10'000'000'000'000'000'000u;  // hundredths
  const WideUnsigned wideLimit = WideUnsigned{limit} * kHundredthsPerUnit;
  const bool narrowEnough = wideLimit <= kNarrowLimit;
  const std::uint64_t narrowLimit =
      narrowEnough ? static_cast<std::uint64_t>(wideLimit) : kNarrowLimit;
  if (const std::optional<std::uint64_t> narrow = HundredthsBelow(value, narrowLimit)) {
    return WideUnsigned{*narrow};
  }
  if (narrowEnough) return std::nullopt;
  return WideHundredthsBelow(value, wideLimit);
}

// The words of an exact value, as today's modes say it: its whole part, or for an amount its
// hundredths rounded half away from zero from the digits as typed (1.005 is one crown and one
// haléř); past the limit the problem of a number or of an amount too large.
RequestAnswer WordsOfExactValue(const Request& request, const ExactDecimal& value) {
  const std::uint64_t limit = request.Limit();
  if (request.subject == Subject::kAmount) {
    const std::optional<WideUnsigned> hundredths = AmountHundredthsBelow(value, limit);
    if (!hundredths) return Refused(TooLarge(request), 0);
    const MoneyMagnitude magnitude = MoneyMagnitudeOf(*hundredths);
    return Answered([&](std::uint8_t* out) {
      return WriteMoneyWords(out, value.Negative(), magnitude, request.style, request.wording);
    });
  }
  // The last significant digit of a fraction other than zero lies below the units.
  if (request.refusesFraction && value.Exponent() < 0) return Refused(Problem::kHasFraction, 0);
  const std::optional<std::uint64_t> whole = WholeMagnitudeBelow(value, limit);
  if (!whole) return Refused(TooLarge(request), 0);
  return Answered([&](std::uint8_t* out) {
    return WriteNumberWords(out, value.Negative(), *whole, request.style);
  });
}

// The words of a text as the DOS programs read it and said it. The answer is the one object
// returned, so that it is made in the caller's place.
RequestAnswer DosAnswer(const Request& request, std::span<const std::uint8_t> text) {
  RequestAnswer answer;
  const std::optional<Real> value = text.size() > kDosTextLimit ? std::nullopt : ReadNumber(text);
  if (value) {
    answer.words = WordsOfValue(request, *value);
    answer.pastLimit = answer.words == CountedString<6>(kSorry);
  } else {
    answer.problem = Problem::kNotANumber;
  }
  return answer;
}

}  // namespace

std::uint64_t Request::Limit() const {
  const std::uint64_t limit = kSpellings[static_cast<std::size_t>(style.spelling)].limit;
  return belowTrillion ? std::min(limit, kTrillion) : limit;
}

Request RequestOf(const OptionSet& options, std::uint8_t face) {
  const bool wording = options.Has(Option::kFullName) || options.Has(Option::kFraction) ||
                       options.Has(Option::kCurrencyCzk) || options.Has(Option::kCurrencyEur);
  const bool withOne = options.Has(Option::kWithOne);
  const bool today =
      options.Has(Option::kModern) || options.Has(Option::kMoney) || wording || withOne;
  const bool dos = options.Has(Option::kDos) || (face == kCommandLineFace && !today);
  const bool amount = !dos && (options.Has(Option::kMoney) || wording);
  return {
      .subject = amount ? Subject::kAmount : Subject::kNumber,
      .reader = dos ? Reader::kDos : Reader::kCzechNotation,
      .style = {.spelling = dos       ? Spelling::kDos
                            : withOne ? Spelling::kTodayWithOne
                                      : Spelling::kToday,
                .joined = options.Has(Option::kJoined),
                .hundreds = dos && options.Has(Option::kHundreds),
                .capital = options.Has(Option::kCapital)},
      .wording = {.currency = options.Has(Option::kCurrencyEur) ? Currency::kEur : Currency::kCzk,
                  .fullName = options.Has(Option::kFullName),
                  .fraction = options.Has(Option::kFraction)}};
}

RequestAnswer AnswerRequest(const Request& request, std::span<const std::uint8_t> text,
                            const NotationBytes& bytes) {
  if (request.reader == Reader::kCzechNotation) {
    const NotationReading reading = ReadCzechNotation(text, bytes);
    if (reading.tooLarge) return Refused(TooLarge(request), reading.refusedAt);
    if (!reading.value) return Refused(Problem::kNotANumber, reading.refusedAt);
    // A number's words name no currency, so only an amount can be in the wrong one.
    if (request.subject == Subject::kAmount &&
        WrittenInAnotherCurrency(reading, WrittenCurrencyOf(request.wording.currency))) {
      return Refused(Problem::kWrongCurrency, reading.currencyAt);
    }
    return WordsOfExactValue(request, *reading.value);
  }
  return DosAnswer(request, text);
}

CountedString<255> WordsOfValue(const Request& request, Real value) {
  return SpellNumber(
      value,
      {.spelling = request.style.spelling,
       .joined = request.style.joined,
       .capital = request.style.capital,
       .money = request.subject == Subject::kAmount ? std::optional(request.wording) : std::nullopt,
       .encoding = request.style.encoding,
       .hundreds = request.style.hundreds});
}
