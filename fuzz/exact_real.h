#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <optional>

// The 6-byte real type read and written on its own, for the slow exact models of the fuzz
// targets: byte 0 the exponent biased by 129 (0 for the value 0), bytes 1 to 5 the 39-bit
// fraction in their lower 39 bits and the sign in the top bit of byte 5.
using RealBytes = std::array<std::uint8_t, 6>;

// The bytes of the value 0.
inline constexpr RealBytes kZeroRealBytes{};

// The exact value that the bytes stand for.
mpq_class ExactValueOf(const RealBytes& bytes);

// True when the bytes stand for a value below 0 (a zero exponent byte is 0, whatever the sign).
bool IsNegativeReal(const RealBytes& bytes);

// q rounded once to 40 significant bits, to nearest with halfway cases away from zero; a rounded
// magnitude below 2^-128 gives 0, and one of 2^127 or more gives nothing (beyond the range).
std::optional<RealBytes> RoundedToReal(const mpq_class& q);

// The largest value of the type, (2^40 - 1) * 2^87, a whole number.
mpz_class LargestRealValue();
