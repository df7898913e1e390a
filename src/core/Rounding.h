#pragma once
// The three roundings the program's arithmetic is defined with.
#include <cmath>
#include <cstdint>

// Nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4), in the
// rounding mode every thread starts with. A value beyond the range (or NaN)
// gives the lowest integer, as the processor's own conversion does.
// lrintl converts in that mode directly: a cast would switch the mode to
// truncation and back, which costs several times the rounding.
inline int Round(long double x) {
  const long r = std::lrintl(x);
  return r >= INT32_MIN && r <= INT32_MAX ? static_cast<int>(r) : INT32_MIN;
}
inline std::int64_t Round64(long double x) { return std::llrintl(x); }

// Drops the fraction (toward zero); beyond the range as Round. truncl leaves
// a whole number, which lrintl converts in any rounding mode.
inline int Trunc(long double x) {
  const long r = std::lrintl(std::truncl(x));
  return r >= INT32_MIN && r <= INT32_MAX ? static_cast<int>(r) : INT32_MIN;
}

// a * b / c rounded to the nearest integer, halves away from zero, with the
// product formed in 64 bits. A zero divisor or a result beyond 32 bits gives
// -1, as the system call it stands for does.
inline int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t p = static_cast<std::int64_t>(a) * b;
  std::int64_t q = p / c;
  std::int64_t r = p % c;
  if (r != 0 && 2 * (r < 0 ? -r : r) >= (c < 0 ? -static_cast<std::int64_t>(c) : c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
  if (q > INT32_MAX || q < INT32_MIN) return -1;
  return static_cast<int>(q);
}

// Half of x truncated toward zero.
inline int Half(int x) { return x / 2; }
