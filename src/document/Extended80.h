#pragma once
// The ten bytes of an x87 extended value as documents store them: a 64-bit
// significand with an explicit integer bit (bytes 0-7), then the sign bit and
// a 15-bit exponent biased by 16383 (bytes 8-9). Widening is exact; narrowing
// to a float or double rounds to nearest with ties to even, by the bits, so
// the result never depends on the processor's rounding mode.
#include <array>
#include <cstdint>
#include <optional>

#include "core/Extended.h"

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Exact for every value an Extended holds; NaN becomes the quiet NaN of its
// sign. A value beyond the 80-bit range (only where long double is wider)
// becomes an infinity.
ExtendedBytes ExtendedToBytes(Extended v);
ExtendedBytes FloatToExtendedBytes(float v);
ExtendedBytes DoubleToExtendedBytes(double v);

// No value for the encodings an x87 unit refuses as operands (an exponent
// with the integer bit clear, infinities and NaNs without it) and for
// pseudo-denormals (exponent 0 with the integer bit set), which no x87
// arithmetic produces and which would come back out as other bytes.
// Infinities and NaNs do read.
std::optional<Extended> ExtendedFromBytes(const ExtendedBytes& b);
std::optional<float> ExtendedBytesToFloat(const ExtendedBytes& b);
std::optional<double> ExtendedBytesToDouble(const ExtendedBytes& b);
