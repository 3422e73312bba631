/*
 * Converts between the 6-byte real and exact GMP rationals. Decoding loses nothing, and encoding
 * rounds in a single step on the magnitude, with the sign put back last. Both directions share the
 * constants below, so the bias, fraction width and range must change together.
 */
#include "fuzz/exact_real.h"

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr int kLowestExponent = -128;  // of the smallest magnitude, 2^-128
constexpr int kRangeExponent = 127;    // every magnitude lies below 2^127

mpq_class PowerOfTwo(long exponent) {
  mpq_class power = 1;
  if (exponent >= 0) {
    mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
  } else {
    mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
  }
  return power;
}

// The k with 2^k <= magnitude < 2^(k+1), for a magnitude above 0.
long BinaryLeadingExponent(const mpq_class& magnitude) {
  // The bit lengths give k or k + 1, and the loops settle it: 1/3 has lengths 1 and 2, so -1, then
  // -2 since 1/3 < 1/2.
  long k = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
  while (magnitude < PowerOfTwo(k)) --k;
  while (magnitude >= PowerOfTwo(k + 1)) ++k;
  return k;
}

}  // namespace

mpq_class ExactValueOf(const RealBytes& bytes) {
  if (bytes[0] == 0) return 0;
  mpz_class fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = fraction * 256 + bytes[i];
  mpz_class significand = 1;
  significand = (significand << kFractionBits) + fraction;
  // The significand is a whole number 2^39 times too large, hence the extra -39: exponent byte 129
  // with fraction 0 gives 2^39 * 2^-39 = 1.
  mpq_class value = mpq_class(significand) * PowerOfTwo(bytes[0] - kBias - kFractionBits);
  return IsNegativeReal(bytes) ? mpq_class(-value) : value;
}

bool IsNegativeReal(const RealBytes& bytes) {
  return bytes[0] != 0 && (bytes[5] & 0x80) != 0;
}

std::optional<RealBytes> RoundedToReal(const mpq_class& q) {
  if (q == 0) return kZeroRealBytes;
  const mpq_class magnitude = abs(q);
  long k = BinaryLeadingExponent(magnitude);
  // The significand scaled into [2^39, 2^40), plus one half, cut down: halves go up.
  const mpq_class scaled = magnitude / PowerOfTwo(k - kFractionBits) + mpq_class(mpz_class(1), 2);
  mpz_class significand = scaled.get_num() / scaled.get_den();
  const mpz_class carried = mpz_class(1) << (kFractionBits + 1);
  // Rounding up can reach 2^40, one bit too many. This precedes the range checks, so a magnitude
  // just under 2^127 that rounds up to it is refused.
  if (significand == carried) {
    significand >>= 1;
    ++k;
  }
  if (k < kLowestExponent) return kZeroRealBytes;
  if (k >= kRangeExponent) return std::nullopt;

  mpz_class fraction = significand - (mpz_class(1) << kFractionBits);
  RealBytes bytes{};
  // Here k is -128 to 126, so the byte is 1 to 255 and never the 0 kept for zero.
  bytes[0] = static_cast<std::uint8_t>(k + kBias);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(mpz_class(fraction % 256).get_ui());
    fraction /= 256;
  }
  if (q < 0) bytes[5] = static_cast<std::uint8_t>(bytes[5] | 0x80);
  return bytes;
}

mpz_class LargestRealValue() {
  const mpz_class significand = (mpz_class(1) << (kFractionBits + 1)) - 1;
  return significand << (kRangeExponent - kFractionBits - 1);
}
