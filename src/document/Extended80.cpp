#include "document/Extended80.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr int kBias = 16383;
constexpr std::uint16_t kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

struct Parts {
  bool Negative;
  std::uint16_t Exponent;  // biased, 15 bits
  std::uint64_t Significand;
};

Parts Split(const ExtendedBytes& b) {
  std::uint64_t m = 0;
  for (int i = 7; i >= 0; --i) m = (m << 8) | b[i];
  const std::uint16_t se = static_cast<std::uint16_t>(b[8] | (b[9] << 8));
  return {(se & 0x8000) != 0, static_cast<std::uint16_t>(se & kMaxExponent), m};
}

ExtendedBytes Join(Parts p) {
  ExtendedBytes b{};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(p.Significand >> (8 * i));
  const std::uint16_t se = static_cast<std::uint16_t>(p.Exponent | (p.Negative ? 0x8000 : 0));
  b[8] = static_cast<std::uint8_t>(se & 0xFF);
  b[9] = static_cast<std::uint8_t>(se >> 8);
  return b;
}

enum class Kind { Finite, Infinite, NaN, Invalid };

Kind Classify(const Parts& p) {
  const bool integerBit = (p.Significand & kIntegerBit) != 0;
  if (p.Exponent == kMaxExponent) {
    if (!integerBit) return Kind::Invalid;
    return p.Significand == kIntegerBit ? Kind::Infinite : Kind::NaN;
  }
  if (p.Exponent == 0) return integerBit ? Kind::Invalid : Kind::Finite;
  return integerBit ? Kind::Finite : Kind::Invalid;
}

// The finite value rounded to an IEEE binary format of Precision significand
// bits (hidden bit included) and the given exponent bias, as its bit pattern.
template <typename Bits, int Precision, int FormatBias>
Bits RoundToBinary(const Parts& p) {
  constexpr int kFractionBits = Precision - 1;
  constexpr int kMinExponent = 1 - FormatBias;  // of the smallest normal
  const Bits sign = p.Negative ? Bits{1} << (sizeof(Bits) * 8 - 1) : 0;
  if (p.Significand == 0) return sign;
  const int lead = std::countl_zero(p.Significand);
  const std::uint64_t m = p.Significand << lead;
  // The value is m * 2^(e - 63) with the top bit of m set.
  const int e = (p.Exponent == 0 ? 1 : p.Exponent) - kBias - lead;
  const Bits infinity = static_cast<Bits>(((Bits{1} << (sizeof(Bits) * 8 - 1 - kFractionBits)) - 1)) << kFractionBits;
  if (e > FormatBias) return sign | infinity;
  int shift = 64 - Precision;
  if (e < kMinExponent) shift += kMinExponent - e;
  std::uint64_t q;
  if (shift > 64) {
    q = 0;  // below half the smallest subnormal
  } else if (shift == 64) {
    q = m > kIntegerBit ? 1 : 0;  // exactly half goes to the even zero
  } else {
    q = m >> shift;
    const std::uint64_t rest = m & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (q & 1))) ++q;
  }
  if (e < kMinExponent) return sign | static_cast<Bits>(q);  // a carry into the hidden bit makes the smallest normal
  // q holds the hidden bit, so adding it lifts the exponent field by one; a
  // rounding carry to 2^Precision lifts it once more, up to the infinity.
  const Bits bits = (static_cast<Bits>(e + FormatBias - 1) << kFractionBits) + static_cast<Bits>(q);
  return sign | (bits > infinity ? infinity : bits);
}

}  // namespace

ExtendedBytes ExtendedToBytes(Extended v) {
  const bool negative = std::signbit(v);
  if (std::isnan(v)) return Join({negative, kMaxExponent, kIntegerBit | (kIntegerBit >> 1)});
  if (std::isinf(v)) return Join({negative, kMaxExponent, kIntegerBit});
  if (v == 0) return Join({negative, 0, 0});
  int e = 0;
  const Extended m = std::frexp(std::fabs(v), &e);  // |v| = m * 2^e, m in [0.5, 1)
  int biased = e - 1 + kBias;
  Extended scaled = biased >= 1 ? std::ldexp(m, 64) : std::ldexp(std::fabs(v), kBias + 62);
  // Exact where long double is the x87 format; a wider long double is rounded.
  scaled = std::nearbyint(scaled);
  if (biased < 1) {
    const auto s = static_cast<std::uint64_t>(scaled);
    return Join({negative, static_cast<std::uint16_t>((s & kIntegerBit) ? 1 : 0), s});
  }
  std::uint64_t s;
  if (scaled >= std::ldexp(Extended{1}, 64)) {
    s = kIntegerBit;
    ++biased;
  } else {
    s = static_cast<std::uint64_t>(scaled);
  }
  if (biased >= kMaxExponent) return Join({negative, kMaxExponent, kIntegerBit});
  return Join({negative, static_cast<std::uint16_t>(biased), s});
}

ExtendedBytes FloatToExtendedBytes(float v) { return ExtendedToBytes(static_cast<Extended>(v)); }
ExtendedBytes DoubleToExtendedBytes(double v) { return ExtendedToBytes(static_cast<Extended>(v)); }

std::optional<Extended> ExtendedFromBytes(const ExtendedBytes& b) {
  const Parts p = Split(b);
  switch (Classify(p)) {
    case Kind::Invalid: return std::nullopt;
    case Kind::Infinite:
      return p.Negative ? -std::numeric_limits<Extended>::infinity() : std::numeric_limits<Extended>::infinity();
    case Kind::NaN: return std::copysign(std::numeric_limits<Extended>::quiet_NaN(), p.Negative ? -1.0L : 1.0L);
    case Kind::Finite: break;
  }
  const int e = (p.Exponent == 0 ? 1 : p.Exponent) - kBias - 63;
  const Extended magnitude = std::ldexp(static_cast<Extended>(p.Significand), e);
  return p.Negative ? -magnitude : magnitude;
}

std::optional<float> ExtendedBytesToFloat(const ExtendedBytes& b) {
  const Parts p = Split(b);
  switch (Classify(p)) {
    case Kind::Invalid: return std::nullopt;
    case Kind::Infinite:
      return p.Negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    case Kind::NaN: return std::copysign(std::numeric_limits<float>::quiet_NaN(), p.Negative ? -1.0f : 1.0f);
    case Kind::Finite: break;
  }
  return std::bit_cast<float>(RoundToBinary<std::uint32_t, 24, 127>(p));
}

std::optional<double> ExtendedBytesToDouble(const ExtendedBytes& b) {
  const Parts p = Split(b);
  switch (Classify(p)) {
    case Kind::Invalid: return std::nullopt;
    case Kind::Infinite:
      return p.Negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    case Kind::NaN: return std::copysign(std::numeric_limits<double>::quiet_NaN(), p.Negative ? -1.0 : 1.0);
    case Kind::Finite: break;
  }
  return std::bit_cast<double>(RoundToBinary<std::uint64_t, 53, 1023>(p));
}
