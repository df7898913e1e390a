/*
 * Turns picture bytes into a Picture or an error pair, choosing the decoder by image class.
 * ReadFile loads a file and passes it to Read, which maps the extension to a class and calls
 * DecodePayload; DecodeForDrawing enters at DecodePayload with a class taken from the document.
 * Bitmaps, JPEGs and most icons arrive as PixelImage and are wrapped by ToQImage, PNG icon entries
 * go through Qt's reader, and metafiles yield only a size. Failures carry a general message for
 * the user and a separate detail.
 */
#include "platform/PictureCodec.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "editor/FileRead.h"
#include "platform/BmpDecoder.h"
#include "platform/IcoDecoder.h"
#include "platform/JpegDecoder.h"
#include "platform/MetafileHeader.h"

namespace PictureCodec {
namespace {

const QString kBitmap = QStringLiteral("TBitmap");
const QString kJpeg = QStringLiteral("TJPEGImage");
const QString kIcon = QStringLiteral("TIcon");
const QString kMetafile = QStringLiteral("TMetafile");

// The span borrows the array's memory, so the array must stay alive and unmodified while a decoder
// reads it.
ByteSpan Span(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QString InvalidText(const QString& imageClass) {
  if (imageClass == kBitmap) return QStringLiteral("Bitmap image is not valid");
  if (imageClass == kJpeg) return QStringLiteral("JPEG image is not valid");
  if (imageClass == kIcon) return QStringLiteral("Icon image is not valid");
  return QStringLiteral("Metafile is not valid");
}

PictureResult Failure(const QString& imageClass, const std::string& detail) {
  return {std::nullopt, InvalidText(imageClass), QString::fromStdString(detail)};
}

PictureResult Success(const QString& imageClass, const QByteArray& bytes, QImage image, QSize size) {
  return {Picture{imageClass, bytes, std::move(image), size}, {}, {}};
}

PictureResult FromPixels(const QString& imageClass, const QByteArray& bytes, PixelImageResult decoded) {
  if (!decoded.Image) return Failure(imageClass, decoded.Error);
  QImage image = ToQImage(std::move(*decoded.Image));
  if (image.isNull()) return Failure(imageClass, "out of memory");
  const QSize size = image.size();
  return Success(imageClass, bytes, std::move(image), size);
}

PictureResult DecodeIcon(const QByteArray& bytes, std::int64_t maxPixels) {
  IcoResult ico = DecodeIcoFile(Span(bytes), maxPixels);
  if (!ico.Error.empty()) return Failure(kIcon, ico.Error);
  // The order matters: an error comes first, then ready pixels, and only when there are neither is
  // the PNG entry decoded.
  if (ico.Image) return FromPixels(kIcon, bytes, {std::move(ico.Image), {}});
  // A PNG entry, whose declared size the icon reader has already checked
  // against the cap.
  QByteArray png(reinterpret_cast<const char*>(ico.Png.data()), static_cast<qsizetype>(ico.Png.size()));
  QBuffer buffer(&png);
  QImageReader reader(&buffer, "png");
  QImage image = reader.read();
  if (image.isNull()) return Failure(kIcon, "icon PNG image: " + reader.errorString().toStdString());
  // Brings Qt's result to the same two formats that ToQImage produces, so callers meet no others.
  image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const QSize size = image.size();
  return Success(kIcon, bytes, std::move(image), size);
}

PictureResult DecodeMetafile(const QByteArray& bytes) {
  MetafileSize size = ReadMetafileSize(Span(bytes));
  if (!size.Pixels) return Failure(kMetafile, size.Error);
  return Success(kMetafile, bytes, QImage(), QSize(size.Pixels->first, size.Pixels->second));
}

}  // namespace

QImage ToQImage(PixelImage&& pixels) {
  if (pixels.Width <= 0 || pixels.Height <= 0) return {};
  // Moving the vector to the heap keeps its pixel storage in place. The QImage borrows that
  // storage, and its cleanup function deletes the vector once the last image sharing it is gone.
  auto* owned = new PixelBuffer(std::move(pixels.Pixels));
  return QImage(
      reinterpret_cast<uchar*>(owned->data()), pixels.Width, pixels.Height, static_cast<qsizetype>(pixels.Width) * 4,
      pixels.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
      [](void* p) { delete static_cast<PixelBuffer*>(p); }, owned);
}

QString ImageClassForExtension(const QString& extension) {
  const QString ext = extension.toLower();
  if (ext == QLatin1String("bmp")) return kBitmap;
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return kJpeg;
  if (ext == QLatin1String("ico")) return kIcon;
  if (ext == QLatin1String("wmf") || ext == QLatin1String("emf")) return kMetafile;
  return {};
}

PictureResult DecodePayload(const QString& imageClass, const QByteArray& bytes, std::int64_t maxPixels) {
  try {
    if (imageClass == kBitmap) return FromPixels(kBitmap, bytes, DecodeBmpFile(Span(bytes), maxPixels));
    if (imageClass == kJpeg) return FromPixels(kJpeg, bytes, DecodeJpegFile(Span(bytes), maxPixels));
    if (imageClass == kIcon) return DecodeIcon(bytes, maxPixels);
    if (imageClass == kMetafile) return DecodeMetafile(bytes);
  } catch (const std::bad_alloc&) {
    return Failure(imageClass, "out of memory");
  }
  return {std::nullopt, QStringLiteral("Unknown picture class ") + imageClass, {}};
}

DrawablePicture DecodeForDrawing(const PictureData& picture, std::int64_t maxPixels) {
  const QString imageClass = picture.Class == ImageClass::Bitmap ? kBitmap
                             : picture.Class == ImageClass::Jpeg ? kJpeg
                             : picture.Class == ImageClass::Icon ? kIcon
                                                                 : QString();
  if (imageClass.isEmpty()) return {};
  // The image is all that is kept, so the bytes need no copy of their own.
  const QByteArray bytes = QByteArray::fromRawData(picture.Data.data(), static_cast<qsizetype>(picture.Data.size()));
  // On success the result's Bytes still point into picture.Data, so only the image, which has
  // pixels of its own, may leave this function.
  const PictureResult r = DecodePayload(imageClass, bytes, maxPixels);
  if (!r) return {QImage(), r.Detail.isEmpty() ? r.Error : r.Detail};
  return {r.Value->Image, {}};
}

PictureResult Read(const QString& extension, const QByteArray& bytes) {
  const QString imageClass = ImageClassForExtension(extension);
  if (imageClass.isEmpty())
    return {std::nullopt, QStringLiteral("Unknown picture file extension (.%1)").arg(extension), {}};
  return DecodePayload(imageClass, bytes);
}

PictureResult ReadFile(const QString& path) {
  // Only the part after the last dot counts: "scan.old.bmp" gives "bmp".
  const QString extension = QFileInfo(path).suffix();
  const QString imageClass = ImageClassForExtension(extension);
  // Read refuses the extension before looking at any bytes, so this borrows its message without
  // opening the file.
  if (imageClass.isEmpty()) return Read(extension, {});
  // A FIFO or a device is refused before it could block or never end.
  const FileReadResult file = ReadRegularFile(path, kMaxPictureFileBytes);
  if (!file.Bytes) {
    // The size case is recognised by the start of the reader's error text, so that wording must
    // stay in step with this test. An oversized JPEG is then reported as "JPEG image is not
    // valid", with "file too large" as the detail.
    const bool tooLarge = file.Error.startsWith(QLatin1String("larger than"));
    return {std::nullopt, tooLarge ? InvalidText(imageClass) : QStringLiteral("Cannot open file ") + path,
            tooLarge ? QStringLiteral("file too large") : file.Error};
  }
  return Read(extension, *file.Bytes);
}

}  // namespace PictureCodec
