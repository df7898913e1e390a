// Prints a hash of every picture in a fixed corpus, one "name hash" line
// each: clock faces over tables, sizes, dividers, outline widths, pen modes
// and scales, parts of a huge dial, and the sample documents' exports.
// Run it before and after a change of the drawing code and compare the two
// outputs (diff): a change that is meant to keep the pixels keeps every line.
//   picture_hashes [EXAMPLES_DIR] > hashes.txt
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "FullDial.h"
#include "clock/ClockRenderer.h"
#include "core/TimeScale.h"
#include "editor/DocumentFile.h"
#include "platform/PageOutput.h"
#include "platform/QtCanvas.h"

namespace {

struct NamedTable {
  std::string name;
  EventTable table;
};

// Both indices wrap at the size of their list, so callers may pass numbers past its end. The
// background index is derived from the foreground's: colour 1 asks for entry 1 on entry 8.
void SetRow(EventTable& t, int n, const std::string& start, const std::string& stop, int colour, int pattern) {
  EventRow& row = t.Row(n);
  row.Start = start;
  row.Stop = stop;
  row.Foreground = {EventColors[colour % EventColors.size()].Color,
                    EventPatterns[pattern % EventPatterns.size()].Style};
  row.Background = {EventColors[(colour * 5 + 3) % EventColors.size()].Color, bsSolid};
}

// Rows that overlap, wrap past the top, run backwards and cannot be read.
EventTable Tangled() {
  EventTable t;
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    // Unsigned arithmetic wraps by definition, so the fixed seed gives a repeatable sequence. The
    // shift drops the low bits, which repeat soonest in a generator of this kind.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int n = 1; n <= 60; ++n) {
    const int a = static_cast<int>(next(3600)), b = static_cast<int>(next(3600));
    // Rows 17, 34 and 51 get a stop time that is no number. Elsewhere a and b are drawn
    // independently, so a stop often lies before its start.
    SetRow(t, n, FormatClockTime(a), n % 17 == 0 ? std::string("1x:00") : FormatClockTime(b),
           static_cast<int>(next(16)), static_cast<int>(next(7)));
  }
  return t;
}

// Few wide wedges, one beyond half a turn, radials along a row or column, an
// empty span and a gap.
EventTable Wide() {
  EventTable t;
  SetRow(t, 1, "00:00", "15:00", 1, 0);
  SetRow(t, 2, "15:00", "45:00", 2, 2);
  SetRow(t, 3, "45:00", "52:30", 3, 5);
  SetRow(t, 4, "53:00", "53:00", 4, 6);
  // The stop lies before the start: going clockwise on a 60-minute dial, 54:00 to 40:00 passes the
  // top and covers 46 minutes.
  SetRow(t, 5, "54:00", "40:00", 5, 4);
  return t;
}

std::vector<NamedTable> Tables(const std::vector<std::pair<std::string, Document>>& docs) {
  std::vector<NamedTable> out{{"full", bench::FullDial()}, {"tangled", Tangled()}, {"wide", Wide()}};
  EventTable sparse = bench::FullDial();
  // Empties rows 1, 4, 7 up to 178, 60 in all, which leaves pairs of neighbouring wedges with a
  // gap between them.
  for (int n = 1; n <= kEventRowCount; n += 3) sparse.Row(n) = EventRow{};
  out.push_back({"sparse", sparse});
  for (const auto& [name, doc] : docs) out.push_back({name, doc.Table});
  return out;
}

std::string Hash(const uchar* bytes, qsizetype n) {
  return QCryptographicHash::hash(QByteArrayView(bytes, n), QCryptographicHash::Sha1).toHex().toStdString();
}
// Brings the picture to one pixel format first, so the hash follows the colours and not how they
// were stored. Rows are added one at a time, width * 4 bytes each, which leaves out bytes that may
// pad a scan line.
std::string Hash(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (int y = 0; y < argb.height(); ++y)
    h.addData(QByteArrayView(argb.constScanLine(y), static_cast<qsizetype>(argb.width()) * 4));
  return h.result().toHex().toStdString();
}

void Print(const std::string& name, const std::string& hash) { std::printf("%s %s\n", name.c_str(), hash.c_str()); }

// Draws each combination once, 4 * 3 * 2 * 4 * 3 = 288 faces per table. The loop order is the
// order of the output lines, so changing it upsets a comparison with an older list.
void ClockFaces(const std::vector<NamedTable>& tables) {
  const int percents[] = {100, 137, 200, 27};
  const TColor dividers[] = {clNone, RGBColor(0, 0, 128), clWhite};
  const TPenMode modes[] = {pmCopy, pmNot, pmXor, pmNotXor};
  const TimeScale scales[] = {tsMinSec, tsHourMin, ts24Hour};
  for (const NamedTable& t : tables)
    for (int percent : percents)
      for (TColor divider : dividers)
        for (int width : {1, 3})
          for (TPenMode mode : modes)
            for (TimeScale scale : scales) {
              ClockFaceInputs in;
              in.ZoomFactor = percent / 100.0f;
              // Integer division cuts the size down, 384 * 137 / 100 = 526, while ZoomFactor keeps
              // the exact 1.37.
              in.W = in.H = 384 * percent / 100;
              in.DividerColor = divider;
              in.PenWidth = width;
              in.ScaleMultiplier = ScaleMultiplierOf(scale);
              in.Is24Hour = scale == ts24Hour;
              // The tick lengths change along with the pen width, which tries a second set without
              // doubling the number of faces.
              if (width == 3) in.TickLength = 8, in.SecondaryTick = 4;
              QImage picture(in.W, in.H, QImage::Format_RGB32);
              picture.fill(Qt::white);
              {
                // The block ends the canvas's life before Hash reads the picture.
                QtCanvas canvas(picture);
                canvas.Pen.Mode = mode;
                DrawClock(canvas, in, t.table);
              }
              // The name carries each setting that varies, with divider, mode and scale as plain
              // numbers, so a line that differs tells which face to draw again.
              Print("clock/" + t.name + "/" + std::to_string(percent) + "/d" + std::to_string(divider) + "/w" +
                        std::to_string(width) + "/m" + std::to_string(mode) + "/s" + std::to_string(scale),
                    Hash(picture));
            }
}

void HugeParts(const std::vector<NamedTable>& tables) {
  // Parts of 1000 x 800 pixels, since the whole dial at 4 bytes a pixel would take about 1.47 GB.
  // The first is centred on 9590, half of 19181. In the last, a circle filling the square crosses
  // the diagonal near 2809.
  const TRect parts[] = {{9090, 9190, 10090, 9990}, {9090, 0, 10090, 800}, {2400, 2400, 3400, 3200}};
  for (const NamedTable& t : tables) {
    ClockFaceInputs in;
    in.ZoomFactor = 2.0f;
    in.W = in.H = 19181;
    in.DividerColor = RGBColor(0, 0, 128);
    int k = 0;
    for (const TRect& part : parts) {
      QImage picture(part.Width(), part.Height(), QImage::Format_RGB32);
      picture.fill(Qt::white);
      {
        QtCanvas canvas(picture);
        DrawClockPart(canvas, in, t.table, part);
      }
      Print("huge/" + t.name + "/" + std::to_string(k++), Hash(picture));
    }
  }
}

void Exports(const std::vector<std::pair<std::string, Document>>& docs) {
  for (const auto& [name, doc] : docs) {
    for (int percent : {100, 250, 400, 1000}) {
      const OutputBytes bmp = ExportBitmapBytes(doc, percent, kStandardPixelsPerInch);
      // Hashes the file's bytes, so a changed header shows as well as a changed pixel. An export
      // without bytes still prints its line, with "failed" for the hash, and the run goes on.
      Print("bmp/" + name + "/" + std::to_string(percent),
            bmp.Bytes ? Hash(reinterpret_cast<const uchar*>(bmp.Bytes->constData()), bmp.Bytes->size()) : "failed");
    }
    for (int percent : {100, 400}) {
      // The pixels, not the bytes: the encoding may change, the picture not.
      const OutputBytes png = ExportPngBytes(doc, percent, kStandardPixelsPerInch);
      Print("png/" + name + "/" + std::to_string(percent),
            png.Bytes ? Hash(QImage::fromData(*png.Bytes, "png")) : "failed");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication is made, because Qt picks its platform plugin there. It replaces
  // a value set by the caller and lets the tool run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir examples(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SEKTORIX_SOURCE_DIR "/examples"));
  std::vector<std::pair<std::string, Document>> docs;
  // Sorting by name fixes the order of the documents, and so of the output lines, whatever order
  // the file system lists them in.
  for (const QString& file : examples.entryList({QStringLiteral("*.sek")}, QDir::Files, QDir::Name)) {
    DocumentLoad load = LoadDocumentFile(examples.filePath(file), Document{});
    if (!load.Error.isEmpty()) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(load.Error));
      // Stops before the first hash is printed, so a document that fails to load leaves standard
      // output empty and not a shorter list.
      return 1;
    }
    docs.emplace_back(file.toStdString(), std::move(load.Doc));
  }
  const std::vector<NamedTable> tables = Tables(docs);
  ClockFaces(tables);
  HugeParts(tables);
  Exports(docs);
  return 0;
}
