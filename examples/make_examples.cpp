// Writes the sample documents of examples/: a 24-hour day, a 60-minute
// meeting agenda and a 12-hour shift plan, each with labels, a picture and
// lines, as the program's own objects hold them.
//   make_examples FOLDER
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "document/DocumentCodec.h"
#include "editor/SafeFile.h"
#include "objects/PageObjects.h"
#include "output/BmpWriter.h"

namespace {

// Builds three documents in memory and saves them to a folder. Row, Label, Line and Picture make
// one record each from a few arguments; Day, Agenda and Shifts put those records into a Document,
// and main encodes and writes the results in turn. Labels keep the order they are appended in,
// which Day relies on when it changes its second one.
EventRow Row(const char* start, const char* stop, const char* event, TColor fg, TBrushStyle style,
             TColor bg = clWhite) {
  EventRow r;
  r.Start = start;
  r.Stop = stop;
  r.Event = event;
  r.Foreground = {fg, style};
  r.Background = {bg, bsSolid};
  return r;
}

LabelRecord Label(int left, int top, int width, int height, std::vector<std::string> lines, int fontHeight = -16,
                  std::uint8_t style = 0) {
  LabelRecord l;
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
  l.Cursor = crHandMove;
  l.Color = clWhite;
  l.Ctl3D = false;
  l.ParentCtl3D = false;
  l.Font.Name = "Arial";
  l.Font.Height = fontHeight;
  l.Font.Color = clBlack;
  l.Font.Style = style;
  l.ParentFont = false;
  l.Lines = std::move(lines);
  l.PopupMenu = "frmClock.pumLabel";
  l.WordWrap = false;
  return l;
}

// A line from (x0, y0) to (x1, y1) on the page, boxed as the line tool
// boxes it at 100 % (a margin of 4 pixels).
LineRecord Line(int x0, int y0, int x1, int y1, TColor color, int width) {
  LineRecord l;
  // Widths up to 8 give a margin of 4 and add 8 to the extent; a width of 10 gives 5 and 10, so
  // the box grows with a thick pen.
  const int m = std::max(4, width / 2), g = std::max(8, width);
  l.Left = std::min(x0, x1) - m;
  l.Top = std::min(y0, y1) - m;
  l.Width = std::abs(x1 - x0) + g;
  l.Height = std::abs(y1 - y0) + g;
  // True when x and y grow together or shrink together. From (540, 770) to (500, 700) both shrink,
  // so the line becomes slLeftToRight and starts at its upper left end; the direction it was given
  // in is lost.
  const bool down = (x0 < x1) == (y0 < y1);
  // Equal coordinates are tested first, because down would mislead there: a level line given from
  // left to right would come out as slRightToLeft.
  l.SlantType = x0 == x1   ? TSlantType::slVertical
                : y0 == y1 ? TSlantType::slHorizontal
                : down     ? TSlantType::slLeftToRight
                           : TSlantType::slRightToLeft;
  l.FromX = m;
  l.ToX = l.SlantType == TSlantType::slVertical ? m : l.Width - m;
  // Ends are relative to the box. From (595, 440) to (560, 470) at width 2, the box is 43 by 38 at
  // (556, 436), and the line runs from (4, 34) to (39, 4) inside it.
  l.FromY = l.SlantType == TSlantType::slRightToLeft ? l.Height - m : m;
  l.ToY = l.SlantType == TSlantType::slHorizontal ? m : l.SlantType == TSlantType::slRightToLeft ? m : l.Height - m;
  l.Cursor = crHandMove;
  l.Pen.Color = color;
  l.Pen.Width = width;
  l.PopUpMenu = "frmClock.pumLine";
  return l;
}

// A small sun, moon or gear as a bitmap file.
PictureRecord Picture(int left, int top, int size, TColor ink) {
  // bmp works on this string's own buffer, so the string needs its full size first and must not be
  // resized while rows are set.
  std::string file(static_cast<size_t>(BmpFile::FileSize(32, 32)), '\0');
  const BmpFile bmp(32, 32, reinterpret_cast<std::uint8_t*>(file.data()));
  for (int y = 0; y < 32; ++y) {
    std::uint32_t row[32];
    for (int x = 0; x < 32; ++x) {
      const int dx = x - 16, dy = y - 16;
      const int d2 = dx * dx + dy * dy;
      // A disc of radius 10 with broken rays out to 15. Pixel (16, 3) has d2 = 169 and 19 % 6 = 1,
      // so it takes the ink; (16, 4) has 144 and 20 % 6 = 2, so it stays white.
      const bool ring = d2 < 100 || (d2 < 225 && ((x + y) % 6 < 2));
      const TColor c = ring ? ink : clWhite;
      // TColor keeps red in its low byte while the row wants it in bits 16 to 23, so the channels
      // are moved one by one under a full alpha.
      row[x] = 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
               (static_cast<std::uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
    }
    bmp.SetRowFromXrgb(y, row);
  }
  PictureRecord p;
  p.Left = left;
  p.Top = top;
  p.Width = size;
  p.Height = size;
  p.Cursor = crHandMove;
  p.Picture.Class = ImageClass::Bitmap;
  p.Picture.Data = file;
  p.PopupMenu = "frmClock.pumBitmap";
  p.Stretch = true;
  return p;
}

// Written blue, green, red from the high byte down: 0x0000FF is red and 0x00FFFF yellow.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000, kYellow = 0x00FFFF, kNavy = 0x800000,
                 kPurple = 0x800080, kTeal = 0x808000, kSilver = 0xC0C0C0, kOlive = 0x008080, kAqua = 0xFFFF00,
                 kLime = 0x00FF00, kMaroon = 0x000080;

Document Day() {
  Document d;
  d.Clock.Scale = ts24Hour;
  d.Table.Row(1) = Row("00:00", "07:00", "Sleep", kNavy, bsSolid);
  d.Table.Row(2) = Row("07:00", "08:00", "Breakfast", kYellow, bsSolid);
  d.Table.Row(3) = Row("08:00", "12:00", "Work", kBlue, bsFDiagonal, kAqua);
  d.Table.Row(4) = Row("12:00", "13:00", "Lunch", kGreen, bsSolid);
  d.Table.Row(5) = Row("13:00", "17:30", "Work", kBlue, bsFDiagonal, kAqua);
  d.Table.Row(6) = Row("17:30", "19:00", "Sport", kRed, bsCross, kYellow);
  d.Table.Row(7) = Row("19:00", "23:00", "Free time", kLime, bsSolid);
  d.Table.Row(8) = Row("23:00", "24:00", "Sleep", kNavy, bsSolid);
  AppendLabel(d, Label(300, 120, 216, 32, {"A day in 24 hours"}, -22, fsBold));
  AppendLabel(d, Label(560, 760, 180, 58, {"Work & sport", "Mon - Fri"}, -16));
  d.Labels[1].BorderStyle = TBorderStyle::bsNone;
  d.Pictures.push_back(Picture(120, 340, 64, kOlive));
  d.Lines.push_back(Line(540, 770, 500, 700, clBlack, 2));
  d.Lines.push_back(Line(216, 900, 600, 900, kSilver, 3));
  return d;
}

Document Agenda() {
  Document d;
  // The scale decides what the row texts mean: 05:00 is five minutes here but would be five hours
  // in Day.
  d.Clock.Scale = tsMinSec;
  d.Clock.PieDivider = 1;  // black dividers
  d.Table.Row(1) = Row("00:00", "05:00", "Welcome", kYellow, bsSolid);
  d.Table.Row(2) = Row("05:00", "20:00", "Quarterly figures", kBlue, bsHorizontal, kAqua);
  d.Table.Row(3) = Row("20:00", "35:00", "Road map", kGreen, bsSolid);
  d.Table.Row(4) = Row("35:00", "40:00", "Break", kSilver, bsDiagCross);
  d.Table.Row(5) = Row("40:00", "55:00", "Questions", kPurple, bsVertical, kLime);
  d.Table.Row(6) = Row("55:00", "60:00", "Wrap-up", kRed, bsSolid);
  AppendLabel(d, Label(250, 150, 316, 60, {"Team meeting", "60 minutes"}, -24, fsBold));
  AppendLabel(d, Label(600, 400, 180, 80, {"1. Welcome", "2. Figures", "3. Road map & break", "4. Questions"}));
  d.Pictures.push_back(Picture(120, 300, 72, kTeal));
  d.Lines.push_back(Line(595, 440, 560, 470, kRed, 2));
  return d;
}

Document Shifts() {
  Document d;
  d.Clock.Scale = tsHourMin;
  d.Clock.TickLength = 10;  // outward ticks
  d.Clock.SecondaryTick = 5;
  d.Clock.ClockLineWidth = 2;
  d.Page = {11.0f, 8.5f, 1};
  d.Table.Row(1) = Row("00:00", "03:00", "Early shift", kMaroon, bsSolid);
  d.Table.Row(2) = Row("03:00", "03:30", "Hand-over", kSilver, bsBDiagonal);
  d.Table.Row(3) = Row("03:30", "07:30", "Day shift", kOlive, bsCross, kYellow);
  d.Table.Row(4) = Row("07:30", "08:00", "Hand-over", kSilver, bsBDiagonal);
  d.Table.Row(5) = Row("08:00", "12:00", "Late shift", kTeal, bsSolid);
  AppendLabel(d, Label(60, 60, 250, 34, {"Shift plan, 12 hours"}, -22, fsBold | fsItalic));
  AppendLabel(d, Label(820, 500, 170, 78, {"6:00 early", "9:30 day", "14:00 late"}));
  d.Pictures.push_back(Picture(840, 380, 80, kMaroon));
  d.Lines.push_back(Line(60, 100, 310, 100, kMaroon, 2));
  d.Lines.push_back(Line(815, 520, 740, 470, clBlack, 1));
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the files go to the current folder. QDir just names the folder and does
  // not create it.
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const std::pair<const char*, Document> docs[] = {
      {"24-hour-day.sek", Day()}, {"meeting-agenda.sek", Agenda()}, {"shift-plan.sek", Shifts()}};
  for (const auto& [name, doc] : docs) {
    const std::string bytes = EncodeDocument(doc);
    // The first failure ends the run with exit code 1; files written before it stay.
    if (!WriteFileSafely(folder.filePath(QString::fromLatin1(name)), QByteArray(bytes.data(), bytes.size()))) {
      std::fprintf(stderr, "make_examples: cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
