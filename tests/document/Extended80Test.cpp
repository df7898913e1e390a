/*
 * Checks the conversions between ten-byte x87 extended values and long double, float and double.
 * Byte patterns are built from a significand and a sign-and-exponent word, or come from the
 * encoders, and then go through the readers. Tables of chosen values cover the limits of the
 * formats, the rounding ties and the encodings that must be refused, while generated sequences
 * cover many ordinary patterns. The sequences start from fixed seeds, so a failure repeats on the
 * next run. Most results are compared as bits, because equality of values would miss the sign of a
 * zero.
 */
#include "document/Extended80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Lays the value out low byte first, whatever the byte order of the host: eight bytes of
// significand, then two holding the sign in the top bit and the exponent below it.
ExtendedBytes Of(std::uint64_t significand, std::uint16_t signAndExponent) {
  ExtendedBytes b{};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  b[8] = static_cast<std::uint8_t>(signAndExponent);
  b[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
  return b;
}

struct KnownValue {
  long double Value;
  ExtendedBytes Bytes;
};

TEST(Extended80, KnownValuesBothWays) {
  // The exponent is biased by 16383 and the significand's top bit is an explicit integer bit. For
  // -10, which is -1.25 times 2 to the 3rd, 1.25 gives 0xA000000000000000 and 16383 + 3 gives
  // 0x4002; the sign bit makes that 0xC002.
  const KnownValue cases[] = {
      {1.0L, Of(0x8000000000000000, 0x3FFF)},
      {-2.0L, Of(0x8000000000000000, 0xC000)},
      {0.5L, Of(0x8000000000000000, 0x3FFE)},
      {0.0L, Of(0, 0)},
      {-0.0L, Of(0, 0x8000)},
      {-10.0L, Of(0xA000000000000000, 0xC002)},
      {static_cast<long double>(8.27f), Of(0x8451EC0000000000, 0x4002)},  // float 0x410451EC
      {std::ldexp(1.0L, -16445), Of(1, 0)},                               // smallest denormal
      {std::ldexp(1.0L, -16382), Of(0x8000000000000000, 0x0001)},         // smallest normal
      {std::ldexp(static_cast<long double>(0xFFFFFFFFFFFFFFFFull), 16383 - 63), Of(0xFFFFFFFFFFFFFFFF, 0x7FFE)},
  };
  for (const KnownValue& c : cases) {
    EXPECT_EQ(ExtendedToBytes(c.Value), c.Bytes) << static_cast<double>(c.Value);
    const auto back = ExtendedFromBytes(c.Bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.Value);
    // -0.0L equals 0.0L, so the comparison above cannot tell them apart and the sign needs its own
    // check.
    EXPECT_EQ(std::signbit(*back), std::signbit(c.Value));
  }
}

TEST(Extended80, AgreesWithTheProcessorsOwnFormat) {
  if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the x87 format here";
  // The state of this xorshift generator must not be zero, since shifts and exclusive ors would
  // keep it there.
  std::uint64_t x = 0x9E3779B97F4A7C15;
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    // Canonical patterns only: the integer bit follows the exponent.
    std::uint16_t se = static_cast<std::uint16_t>(x >> 48) & 0xFFFF;
    // An exponent of all ones means infinity or NaN. Flipping its lowest bit gives 0x7FFE, the
    // largest finite exponent, and keeps the sign.
    if ((se & 0x7FFF) == 0x7FFF) se ^= 1;
    std::uint64_t m = x * 0xD6E8FEB86659FD93;
    // Exponent zero needs the integer bit clear and any other exponent needs it set; other
    // combinations are among those the reader refuses.
    m = (se & 0x7FFF) == 0 ? (m & ~(1ull << 63)) : (m | (1ull << 63));
    const ExtendedBytes b = Of(m, se);
    long double native = 0;
    // A long double takes up more than ten bytes in memory, but only the first ten hold the value.
    // Copying and comparing stop there so that padding plays no part.
    std::memcpy(&native, b.data(), 10);
    const auto read = ExtendedFromBytes(b);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(std::memcmp(&*read, &native, 10), 0);
    ASSERT_EQ(ExtendedToBytes(native), b);
  }
}

TEST(Extended80, EncodingsNoArithmeticMakesDoNotRead) {
  const ExtendedBytes invalid[] = {
      Of(0x4000000000000000, 0x3FFF),  // unnormal: exponent without the integer bit
      Of(0x0000000000000000, 0x7FFF),  // pseudo-infinity
      Of(0x4000000000000000, 0xFFFF),  // pseudo-NaN
      Of(0x8000000000000001, 0x0000),  // pseudo-denormal
  };
  for (const ExtendedBytes& b : invalid) {
    EXPECT_FALSE(ExtendedFromBytes(b).has_value());
    EXPECT_FALSE(ExtendedBytesToFloat(b).has_value());
    EXPECT_FALSE(ExtendedBytesToDouble(b).has_value());
  }
  // Infinity is the integer bit alone under an exponent of all ones; a further significand bit, as
  // in the next line, makes it a NaN.
  EXPECT_TRUE(std::isinf(*ExtendedFromBytes(Of(0x8000000000000000, 0x7FFF))));
  EXPECT_TRUE(std::isnan(*ExtendedFromBytes(Of(0xC000000000000000, 0x7FFF))));
  EXPECT_TRUE(std::isinf(*ExtendedBytesToFloat(Of(0x8000000000000000, 0xFFFF))));
}

struct Narrowing {
  const char* Name;
  long double Value;
  float Float;
  double Double;
};

// Float and double are each rounded once, straight from the extended value. "just above a float
// tie" proves it: going through double would drop the 2^-62, leave an exact tie and give 1 instead
// of 1 + 2^-23.
TEST(Extended80, NarrowingRoundsToNearestWithTiesToEven) {
  // Floats next to the largest are 2^104 apart, so 2^103 is half a step. Exactly that much over
  // rounds to infinity, while 2^64 less stays at the largest float.
  const float fmax = std::numeric_limits<float>::max();
  // Floats just below this one are 2^-149 apart, so a value short of it by only 2^-156 rounds up
  // and crosses from subnormal to normal.
  const float fmin = std::numeric_limits<float>::min();
  const float inf = std::numeric_limits<float>::infinity();
  const Narrowing cases[] = {
      {"float tie goes down to even", 1 + std::ldexp(1.0L, -24), 1.0f, 1 + std::ldexp(1.0, -24)},
      {"float tie goes up to even", 1 + 3 * std::ldexp(1.0L, -24), 1 + std::ldexp(1.0f, -22),
       1 + 3 * std::ldexp(1.0, -24)},
      {"just above a float tie", 1 + std::ldexp(1.0L, -24) + std::ldexp(1.0L, -62), 1 + std::ldexp(1.0f, -23),
       1 + std::ldexp(1.0, -24)},
      {"double tie", 1 + std::ldexp(1.0L, -53), 1.0f, 1.0},
      {"double tie up", 1 + 3 * std::ldexp(1.0L, -53), 1.0f, 1 + std::ldexp(1.0, -51)},
      {"negative", -(1 + 3 * std::ldexp(1.0L, -24)), -(1 + std::ldexp(1.0f, -22)), -(1 + 3 * std::ldexp(1.0, -24))},
      {"largest float", fmax, fmax, fmax},
      {"below half an ulp over the largest float", fmax + std::ldexp(1.0L, 103) - std::ldexp(1.0L, 64), fmax,
       static_cast<double>(fmax + std::ldexp(1.0L, 103) - std::ldexp(1.0L, 64))},
      {"half an ulp over the largest float", fmax + std::ldexp(1.0L, 103), inf,
       static_cast<double>(fmax) + std::ldexp(1.0, 103)},
      {"beyond a double", std::ldexp(1.0L, 2000), inf, std::numeric_limits<double>::infinity()},
      {"rounds up into the smallest normal float", fmin * (1 - std::ldexp(1.0L, -30)), fmin,
       static_cast<double>(fmin * (1 - std::ldexp(1.0L, -30)))},
      {"subnormal float tie to even zero", std::ldexp(1.0L, -150), 0.0f, std::ldexp(1.0, -150)},
      {"subnormal float tie up", 3 * std::ldexp(1.0L, -150), std::ldexp(1.0f, -148), 3 * std::ldexp(1.0, -150)},
      {"just over half the smallest float", std::ldexp(1.0L, -150) * (1 + std::ldexp(1.0L, -40)),
       std::ldexp(1.0f, -149), std::ldexp(1.0, -150) * (1 + std::ldexp(1.0, -40))},
      {"far below every float", std::ldexp(1.0L, -300), 0.0f, std::ldexp(1.0, -300)},
      {"x87 denormal", std::ldexp(1.0L, -16440), 0.0f, 0.0},
  };
  for (const Narrowing& c : cases) {
    const ExtendedBytes b = ExtendedToBytes(c.Value);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*ExtendedBytesToFloat(b)), std::bit_cast<std::uint32_t>(c.Float)) << c.Name;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*ExtendedBytesToDouble(b)), std::bit_cast<std::uint64_t>(c.Double))
        << c.Name;
  }
}

TEST(Extended80, EveryFloatAndDoubleComesBackWithItsBits) {
  std::uint64_t x = 12345;
  for (int i = 0; i < 200000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(x));
    const auto d = std::bit_cast<double>(x);
    // NaNs are left out, so this test says nothing about whether their payload bits survive.
    if (!std::isnan(f))
      ASSERT_EQ(std::bit_cast<std::uint32_t>(*ExtendedBytesToFloat(FloatToExtendedBytes(f))),
                std::bit_cast<std::uint32_t>(f));
    if (!std::isnan(d)) ASSERT_EQ(std::bit_cast<std::uint64_t>(*ExtendedBytesToDouble(DoubleToExtendedBytes(d))), x);
  }
  // Subnormals of both formats, which the random patterns rarely reach.
  for (std::uint32_t bits = 1; bits < 1u << 23; bits += 4099)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*ExtendedBytesToFloat(FloatToExtendedBytes(std::bit_cast<float>(bits)))),
              bits);
  // Tripling runs through 1, 4, 13, 40 and so on, reaching every magnitude of subnormal double in
  // a few dozen steps. The bound of 2^52 is the first pattern with a nonzero exponent.
  for (std::uint64_t bits = 1; bits < 1ull << 52; bits = bits * 3 + 1)
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*ExtendedBytesToDouble(DoubleToExtendedBytes(std::bit_cast<double>(bits)))),
              bits);
}

}  // namespace
