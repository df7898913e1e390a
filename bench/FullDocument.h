/*
 * Fills a Document from loop counters alone, with no clock or random source, so each call gives
 * equal content and the timings of separate runs can be compared. Table rows are already there and
 * are set in place, while labels, pictures and lines are built as records and appended.
 * SmallBitmap supplies the picture bytes, with the picture's index as its seed.
 */
#pragma once
// A full document for the benchmarks: 180 rows, 300 labels, 100 small
// pictures (32 x 32 bitmaps) and 300 lines.
#include <string>

#include "document/Document.h"

namespace bench {

inline std::string SmallBitmap(int seed) {
  // A 32 x 32 24-bit Windows bitmap file: 54 header bytes and 3072 of pixels.
  std::string bmp = "BM";
  bmp.resize(54 + 32 * 32 * 3);
  // The seed shifts the byte pattern so that the 100 pictures differ: the first pixel byte is 54 *
  // 7 & 0xFF = 122 for seed 0 and 123 for seed 1.
  for (std::size_t i = 54; i < bmp.size(); ++i) bmp[i] = static_cast<char>((i * 7 + seed) & 0xFF);
  return bmp;
}

inline Document FullDocument() {
  Document d;
  d.Page = {8.27f, 11.69f, 0};
  for (int r = 1; r <= kEventRowCount; ++r) {
    EventRow& row = d.Table.Row(r);
    // Adding 10 keeps the minutes at two digits, 10 to 59: row 50 gives 00:10 and row 180 gives
    // 00:40.
    row.Start = "00:" + std::to_string(10 + r % 50);
    row.Stop = "01:" + std::to_string(10 + r % 50);
    row.Event = "Event number " + std::to_string(r) + " with a caf\xE9 and a longer description";
    row.Foreground = {static_cast<TColor>(r * 4099), static_cast<TBrushStyle>(r % 8)};
    row.Background = {static_cast<TColor>(r * 977), bsSolid};
  }
  for (int i = 0; i < 300; ++i) {
    LabelRecord l;
    l.Tag = i % 7 == 0 ? 1 : 0;
    l.Left = 10 + i;
    l.Top = 20 + 2 * i;
    l.Width = 120;
    l.Height = 30;
    l.Cursor = crHandMove;
    l.BorderStyle = TBorderStyle::bsNone;
    l.Color = clWhite;
    l.Ctl3D = l.ParentCtl3D = l.ParentFont = l.WordWrap = false;
    l.Font = {DEFAULT_CHARSET, clBlack, -16, "Arial", TFontPitch::fpDefault, 0};
    l.Lines = {"Label " + std::to_string(i), "second line"};
    l.PopupMenu = "frmClock.pumLabel";
    l.TabOrder = i;
    d.Labels.push_back(l);
  }
  for (int i = 0; i < 100; ++i) {
    PictureRecord p;
    p.Left = i;
    p.Top = i * 3;
    p.Width = p.Height = 64;
    p.Cursor = crHandMove;
    p.Stretch = true;
    p.PopupMenu = "frmClock.pumBitmap";
    p.Picture = {ImageClass::Bitmap, SmallBitmap(i)};
    d.Pictures.push_back(p);
  }
  for (int i = 0; i < 300; ++i) {
    LineRecord l;
    l.Left = i;
    l.Top = 500 - i;
    l.Width = 65 + i;
    l.Height = 65;
    l.Cursor = crHandMove;
    l.SlantType = static_cast<TSlantType>(i % 4);
    l.Pen.Width = 1 + i % 5;
    l.FromX = l.FromY = 4;
    // The line ends 4 pixels inside its box, at Width - 4 and Height - 4, so these numbers change
    // together.
    l.ToX = 61 + i;
    l.ToY = 61;
    l.PopUpMenu = "frmClock.pumLine";
    d.Lines.push_back(l);
  }
  return d;
}

}  // namespace bench
