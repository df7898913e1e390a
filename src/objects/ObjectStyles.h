#pragma once
// The look the label and line dialogs edit, as plain values: a label's font,
// background and border, a line's pen colour and width; and how that look
// is read from and put onto the records of the document.
//
// A label's font size is held at the current zoom in its record (as
// Font.Height, the character height in pixels) but shown and chosen at
// 100 %: reading a label divides its size in points by the zoom, applying a
// style multiplies it back, each step rounded to the nearest point with ties
// to the even one. A line's pen width is kept at 100 % everywhere and is not
// converted.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/ObjectRecords.h"

struct LabelFont {
  std::string Name = "Arial";
  int Size = 12;           // points at 100 % zoom
  std::uint8_t Style = 0;  // FontStyleBits
  TColor Color = clBlack;
  std::uint8_t Charset = DEFAULT_CHARSET;
  TFontPitch Pitch = TFontPitch::fpDefault;
  friend bool operator==(const LabelFont&, const LabelFont&) = default;
};

struct LabelStyle {
  LabelFont Font;
  TColor Color = clWhite;  // background
  TBorderStyle BorderStyle = TBorderStyle::bsSingle;
  friend bool operator==(const LabelStyle&, const LabelStyle&) = default;
};

struct LineStyle {
  TColor Color = clBlack;
  int Width = 1;  // pixels at 100 % zoom
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

// The label defaults at start-up: "Arial" with a character height of 16
// pixels (12 points at 96 pixels per inch), black, on white, framed.
LabelStyle StartupLabelStyle(int pixelsPerInch);

// Points from a record's Font.Height and back, as the platform's fonts
// convert them: -MulDiv(height, 72, ppi) and -MulDiv(size, ppi, 72).
int LabelFontSize(int height, int pixelsPerInch);
int LabelFontHeight(int points, int pixelsPerInch);

// Round(points x zoom) and Round(points / zoom), ties to even. A zoom that
// is not a positive finite number (a damaged document) leaves the size as
// it is; results saturate to the 32-bit range.
int ZoomedFontSize(int points, float zoomFactor);
int UnzoomedFontSize(int points, float zoomFactor);

// The label's look with its font size brought to 100 %.
LabelStyle LabelStyleOf(const LabelRecord& label, float zoomFactor, int pixelsPerInch);

// Gives the label the style, its font size taken to the current zoom. The
// record then holds a font and a colour of its own.
void ApplyLabelStyle(LabelRecord& label, const LabelStyle& style, float zoomFactor, int pixelsPerInch);

// The same for the listed labels, in list order; indexes outside the list
// are passed over.
void ApplyLabelStyle(std::vector<LabelRecord>& labels, std::span<const int> indexes, const LabelStyle& style,
                     float zoomFactor, int pixelsPerInch);

LineStyle LineStyleOf(const LineRecord& line);
// The pen's colour and width; its mode and style stay.
void ApplyLineStyle(LineRecord& line, const LineStyle& style);
void ApplyLineStyle(std::vector<LineRecord>& lines, std::span<const int> indexes, const LineStyle& style);
