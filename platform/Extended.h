#pragma once
// Extended: the runtime's widest real, held as `long double`, and its 10-byte
// stored form (the x87 80-bit extended format): a 64-bit significand with an
// explicit integer bit, then 16 bits holding the sign (bit 15) and a 15-bit
// exponent biased by 16383, all little-endian.
//
// The conversions are written by hand with frexp/ldexp so that they do not
// depend on how the compiler lays out `long double` (80-bit on x86-64,
// 64-bit or 128-bit elsewhere). Where `long double` has fewer than 64 bits of
// significand or a narrower exponent range, values are rounded to nearest and
// out-of-range values become infinities or zeros, as a conversion to double
// does.
#include <cstdint>

using Extended = long double;

constexpr int kTailleExtended = 10;

// The 10 bytes of AValeur. NaNs become the quiet NaN of their sign
// (significand C000000000000000), infinities keep their sign.
void ExtendedVersOctets(Extended AValeur, uint8_t AOctets[kTailleExtended]);

// The value of 10 stored bytes. Denormals (exponent 0) keep their value where
// `long double` can hold it; the encodings that the x87 unit itself refuses as
// invalid operands (a cleared integer bit with a non-zero exponent, and
// exponent 7FFF with a cleared integer bit) read as a quiet NaN.
Extended ExtendedDepuisOctets(const uint8_t AOctets[kTailleExtended]);
