#pragma once
// The drawing vocabulary shared by every renderer: colours laid out
// 0x00BBGGRR, brush and pen styles with their stored codes, and boxes that
// exclude their right and bottom edges.
#include <cstdint>
#include <string>

using TColor = std::uint32_t;

// A colour value that means "no colour": nothing is drawn with it.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// Codes as stored in documents (one byte each).
enum TBrushStyle : std::uint8_t {
  bsSolid = 0,
  bsClear = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsFDiagonal = 4,
  bsBDiagonal = 5,
  bsCross = 6,
  bsDiagCross = 7,
};

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Copy paints the pen colour; the others combine with what is there, so that a
// shape drawn twice in Not or Xor mode leaves the page as it was.
enum TPenMode : std::uint8_t { pmCopy, pmNot, pmXor, pmNotXor };

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// left/top inside, right/bottom outside the figure.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // 0 draws one pixel wide, as 1 does
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// The vertical metrics of the current font: the cell (ascent + descent) and
// the extra space the face asks for between lines.
struct TTextMetric {
  int Height = 0;
  int Ascent = 0;
  int ExternalLeading = 0;
  friend bool operator==(const TTextMetric&, const TTextMetric&) = default;
};

struct TFont {
  std::string Name = "Arial";
  int Height = 16;  // cell height in pixels
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = clBlack;
  friend bool operator==(const TFont&, const TFont&) = default;
};
