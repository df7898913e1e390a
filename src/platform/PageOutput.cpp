/*
 * Renders a document through RenderPage onto several Qt paint devices and collects the result as
 * file bytes. The export functions first ask PlanExport for size, scale and origin, and return its
 * error text before drawing; PagePdfBytes checks the page size itself. Bitmaps and exact PNGs go
 * through EachBand, which reuses one strip image, while the smooth PNG needs the whole picture
 * from ExportImage and SVG is recorded into a buffer. ExportBitmapBytes runs the streamed writer
 * into a memory sink, so both routes produce the same file.
 */
#include "platform/PageOutput.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <utility>

#include "core/Rounding.h"
#include "output/BmpWriter.h"
#include "output/ExportBounds.h"
#include "output/PngWriter.h"
#include "output/RenderPage.h"
#include "platform/DocumentPictures.h"
#include "platform/QtCanvas.h"

namespace {
// Serves both as the PDF writer's resolution and as the device dpi given to RenderPrintedPage; if
// the two differed, the page would come out at the wrong scale.
constexpr int kPdfDotsPerInch = 600;
// Rows drawn at a time into the bitmap export: small enough that the band
// costs little beside the file itself. (The hatches start at the clock's
// corner, so they run on unbroken across bands of any height.)
constexpr int kBandRows = 512;

QString Text(const std::string& s) { return QString::fromStdString(s); }

OutputBytes Failure(const QString& error) { return {std::nullopt, error}; }

// The export picture in one piece.
std::optional<QImage> ExportImage(const Document& doc, const ExportPlan& plan, int ppi, bool smooth = false) {
  QImage image(static_cast<int>(plan.Width), static_cast<int>(plan.Height), QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::white);
  DocumentPictures pictures(doc);
  {
    // The canvas owns a painter on the image, so this block must close before the image is
    // returned: painting has to end first.
    QtCanvas canvas(image);
    if (smooth) canvas.SetSmooth();
    RenderPage(doc, canvas, plan.Scale, plan.Scale, plan.OriginX, plan.OriginY, {ppi, &pictures});
  }
  return image;
}

// The exact export picture drawn a band of rows at a time into one band
// image, each band handed on with its first row and row count, top band
// first or bottom band first; take returns false to stop. False when the
// band cannot be made. The bands are the same in either order.
enum class BandOrder { TopFirst, BottomFirst };
template <class Take>
bool EachBand(const Document& doc, const ExportPlan& plan, int ppi, BandOrder order, Take take) {
  const int w = static_cast<int>(plan.Width), h = static_cast<int>(plan.Height);
  QImage band(w, std::min(h, kBandRows), QImage::Format_RGB32);
  if (band.isNull()) return false;
  DocumentPictures pictures(doc);
  const int bands = (h + kBandRows - 1) / kBandRows;
  for (int i = 0; i < bands; ++i) {
    // The last band may be short in either order. With h = 1100 there are 3 bands starting at rows
    // 0, 512 and 1024, the last holding 76 rows; BottomFirst starts with that one.
    const int y0 = (order == BandOrder::TopFirst ? i : bands - 1 - i) * kBandRows;
    band.fill(Qt::white);
    {
      QtCanvas canvas(band);
      // Adding y0 to the origin brings picture row y0 to row 0 of the band. A short last band is
      // still drawn at the image's full height, so take must use only the row count it is given.
      RenderPage(doc, canvas, plan.Scale, plan.Scale, plan.OriginX, plan.OriginY + y0, {ppi, &pictures});
    }
    // A stop asked for by take still returns true, since false is kept for a band image that could
    // not be made. The caller has to remember why it stopped.
    if (!take(std::as_const(band), y0, std::min(kBandRows, h - y0))) break;
  }
  return true;
}

const QString kTooLarge = QStringLiteral("There is not enough memory to make a bitmap of this size.");
}  // namespace

void RenderPrintedPage(QPainter& painter, const Document& doc, int dpiX, int dpiY, QPoint physicalOffset,
                       int pixelsPerInch) {
  // Device dots per zoomed screen pixel: 96 pixels per inch at zoom 1.5 make 144, so a 600 dpi
  // device gets a scale of about 4.17. The lower limit of 1 keeps a tiny zoom from causing a
  // division by zero.
  const int screen = std::max(1, Round(static_cast<long double>(pixelsPerInch) * doc.ZoomFactor));
  const float sx = static_cast<float>(static_cast<long double>(dpiX) / screen);
  const float sy = static_cast<float>(static_cast<long double>(dpiY) / screen);
  DocumentPictures pictures(doc);
  QtCanvas canvas(painter);
  RenderPage(doc, canvas, sx, sy, physicalOffset.x(), physicalOffset.y(), {pixelsPerInch, &pictures});
}

OutputStream ExportBitmapStream(const Document& doc, int percent, int ppi) {
  const ExportPlan plan = PlanExport(doc, percent, ppi);
  if (!plan.Ok()) return {{}, Text(plan.Error)};
  // Nothing is drawn until Write is called. The plan is captured by value and outlives this
  // function, but the document must still exist, unchanged in size, when Write runs.
  return {[&doc, plan, ppi](FileSink& sink) -> QString {
            const int w = static_cast<int>(plan.Width), h = static_cast<int>(plan.Height);
            try {
              std::uint8_t headers[BmpFile::kHeaderBytes];
              PutBmpHeaders(w, h, headers);
              // A refused append ends with an empty string, here and in the band loop below, so
              // the caller must ask the sink itself whether it took everything.
              if (!sink.Append(QByteArrayView(headers, BmpFile::kHeaderBytes))) return {};
              // The file holds its rows from the bottom up: the bands come
              // bottom first, each handed on from its last row, in pieces
              // of about a megabyte. The padding stays zero.
              const auto stride = static_cast<std::size_t>(BmpFile::Stride(w));
              // A stride of 3000 bytes gives 349 rows a piece; a row longer than a megabyte still
              // gets a piece of its own.
              const int pieceRows = static_cast<int>(std::max<std::size_t>(1, (1 << 20) / stride));
              std::vector<std::uint8_t> piece(stride * static_cast<std::size_t>(std::min(pieceRows, h)), 0);
              bool written = true;
              const bool drawn =
                  EachBand(doc, plan, ppi, BandOrder::BottomFirst, [&](const QImage& band, int, int rows) {
                    // The inner loop moves y, so the outer one has no step. With 349 rows a piece,
                    // a full band goes out as rows 511 to 163, then 162 to 0; n keeps the shorter
                    // piece from sending stale rows.
                    for (int y = rows - 1; y >= 0 && written;) {
                      int n = 0;
                      for (; n < pieceRows && y >= 0; ++n, --y)
                        PutBmpPixels(reinterpret_cast<const std::uint32_t*>(band.constScanLine(y)), w,
                                     piece.data() + static_cast<std::size_t>(n) * stride);
                      written = sink.Append(QByteArrayView(piece.data(), static_cast<qsizetype>(stride) * n));
                    }
                    return written;
                  });
              return drawn ? QString() : kTooLarge;
            } catch (const std::bad_alloc&) {
              return kTooLarge;
            }
          },
          {},
          BmpFile::FileSize(static_cast<int>(plan.Width), static_cast<int>(plan.Height))};
}

namespace {
// The bytes of a file made a piece at a time, gathered in memory.
class ByteSink final : public FileSink {
 public:
  explicit ByteSink(QByteArray& bytes) : bytes_(bytes) {}
  bool Append(QByteArrayView bytes) override {
    bytes_.append(bytes);
    return true;
  }

 private:
  QByteArray& bytes_;
};
}  // namespace

OutputBytes ExportBitmapBytes(const Document& doc, int percent, int ppi) {
  const OutputStream stream = ExportBitmapStream(doc, percent, ppi);
  if (!stream.Write) return Failure(stream.Error);
  QByteArray bytes;
  try {
    // Reserving the whole file size avoids regrowing, which would hold two copies at once. The
    // catch below covers this allocation; Write turns its own into an error text.
    bytes.reserve(static_cast<qsizetype>(stream.Size));
    ByteSink sink(bytes);
    if (const QString error = stream.Write(sink); !error.isEmpty()) return Failure(error);
  } catch (const std::bad_alloc&) {
    return Failure(kTooLarge);
  }
  return {std::move(bytes), {}};
}

namespace {
OutputBytes PngBytes(const Document& doc, int percent, int ppi, bool smooth) {
  const ExportPlan plan = PlanExport(doc, percent, ppi);
  if (!plan.Ok()) return Failure(Text(plan.Error));
  PngEncoder encoder(static_cast<int>(plan.Width), static_cast<int>(plan.Height));
  const auto encode = [&encoder](const QImage& rows, int, int count) {
    // The encoder takes the row stride in pixels, hence the division by 4 for 32-bit pixels. PNG
    // stores rows from the top, so bands must arrive TopFirst, and count leaves out unused rows of
    // a short last band.
    encoder.AddRows(reinterpret_cast<const std::uint32_t*>(rows.constBits()), rows.bytesPerLine() / 4, count);
    return true;
  };
  // The exact picture a band at a time, as the bitmap; smooth edges are
  // drawn in one piece.
  if (smooth) {
    const std::optional<QImage> image = ExportImage(doc, plan, ppi, smooth);
    if (!image) return Failure(kTooLarge);
    encode(*image, 0, image->height());
  } else if (!EachBand(doc, plan, ppi, BandOrder::TopFirst, encode)) {
    return Failure(kTooLarge);
  }
  const std::vector<std::uint8_t> png = encoder.Finish();
  // A finished PNG has at least its signature, so an empty result can only mean failure.
  if (png.empty()) return Failure(kTooLarge);
  return {QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size())), {}};
}
}  // namespace

OutputBytes ExportPngBytes(const Document& doc, int percent, int ppi) { return PngBytes(doc, percent, ppi, false); }
OutputBytes ExportSmoothPngBytes(const Document& doc, int percent, int ppi) {
  return PngBytes(doc, percent, ppi, true);
}

OutputBytes ExportSvgBytes(const Document& doc, int percent, int ppi) {
  const ExportPlan plan = PlanExport(doc, percent, ppi);
  if (!plan.Ok()) return Failure(Text(plan.Error));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  const QSize size(static_cast<int>(plan.Width), static_cast<int>(plan.Height));
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kStandardPixelsPerInch);
  svg.setTitle(QStringLiteral("Sektorix"));
  {
    // QSvgGenerator completes the document when its painter ends, so this block must close before
    // the bytes are moved out.
    QPainter painter(&svg);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    DocumentPictures pictures(doc);
    QtCanvas canvas(painter);
    RenderPage(doc, canvas, plan.Scale, plan.Scale, plan.OriginX, plan.OriginY, {ppi, &pictures});
  }
  return {std::move(bytes), {}};
}

OutputBytes PagePdfBytes(const Document& doc, int ppi) {
  const double w = doc.Page.Width, h = doc.Page.Height;
  // Written as a negated conjunction so that NaN is refused too: every comparison with NaN is
  // false.
  if (!(w > 0 && h > 0 && w < 200 && h < 200))
    return Failure(QStringLiteral("The page size %1 x %2 inches cannot be printed.").arg(w).arg(h));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setTitle(QStringLiteral("Sektorix"));
  pdf.setCreator(QStringLiteral("Sektorix"));
  pdf.setResolution(kPdfDotsPerInch);
  // The page size is given short side first and the orientation turns it: an 11 x 8.5 page becomes
  // 8.5 x 11 in landscape. A square page counts as portrait.
  const QPageLayout::Orientation orientation = w > h ? QPageLayout::Landscape : QPageLayout::Portrait;
  pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Inch), orientation,
                                QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&pdf)) return Failure(QStringLiteral("The PDF page could not be started."));
  RenderPrintedPage(painter, doc, kPdfDotsPerInch, kPdfDotsPerInch, QPoint(0, 0), ppi);
  // Ending the painter writes the rest of the PDF into the buffer; moving the bytes out earlier
  // would give a truncated file.
  painter.end();
  return {std::move(bytes), {}};
}
