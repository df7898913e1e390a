#pragma once
// Cursor ids as documents store them and as the page uses them: the
// platform's own (zero and below) and the three the program registers at
// start-up. An object's cursor is also its mode flag (a label in
// text-editing mode has the I-beam).
#include <cstdint>

constexpr std::int32_t crDefault = 0;
constexpr std::int32_t crIBeam = -4;
constexpr std::int32_t crSizeNESW = -6;
constexpr std::int32_t crSizeNS = -7;
constexpr std::int32_t crSizeNWSE = -8;
constexpr std::int32_t crSizeWE = -9;
constexpr std::int32_t crDrag = -12;
constexpr std::int32_t crPencil = 5;
constexpr std::int32_t crText = 6;
constexpr std::int32_t crHandMove = 7;
