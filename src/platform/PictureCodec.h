#pragma once
// Picture files for the page: read by the file's extension, decoded for the
// screen, and kept as the original bytes with the image class the document
// stores ("TBitmap", "TJPEGImage", "TIcon", "TMetafile"), so that saving
// writes the picture back unchanged and never re-encodes it.
//
// Extensions, case-insensitive: "bmp", "jpg"/"jpeg", "ico", "wmf"/"emf".
// Metafiles are not drawn: their image stays null, their natural size comes
// from the header, and the page shows their box as a plain frame.
//
// No picture is decoded beyond kMaxPicturePixels (64 Mi pixels) nor read
// from a file larger than kMaxPictureFileBytes, whether it comes from a file
// or from a document.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "document/ObjectRecords.h"
#include "platform/PixelImage.h"

// The largest picture file read: a 64 Mi pixel bitmap at 32 bits per pixel
// with room for its headers.
inline constexpr qint64 kMaxPictureFileBytes = 4 * kMaxPicturePixels + 1024 * 1024;

// The pixels all pictures of one document may take decoded at once (512 MiB):
// two of the largest. A few kilobytes of run-length bitmaps can declare far
// more than any machine holds, and take as long to decode.
inline constexpr std::int64_t kMaxDocumentPicturePixels = 2 * kMaxPicturePixels;

struct Picture {
  QString ImageClass;
  QByteArray Bytes;   // the picture file as read (for a metafile: the metafile itself)
  QImage Image;       // null for a metafile
  QSize NaturalSize;  // pixels at 100 % zoom

  bool IsMetafile() const { return ImageClass == QLatin1String("TMetafile"); }
};

struct PictureResult {
  std::optional<Picture> Value;
  QString Error;   // for the standard error box
  QString Detail;  // what exactly is wrong, for the command line and tests

  explicit operator bool() const { return Value.has_value(); }
};

namespace PictureCodec {

// Reads a picture file, choosing the reader by the path's extension.
PictureResult ReadFile(const QString& path);

// The same on bytes already read; extension without the dot.
PictureResult Read(const QString& extension, const QByteArray& bytes);

// A picture as a document stores it: its image class and the image's own
// file (a bitmap file, a JPEG file, an icon file, a metafile), without the
// document's byte counts. No more than maxPixels are decoded; a failed
// allocation is a failure like any other.
PictureResult DecodePayload(const QString& imageClass, const QByteArray& bytes,
                            std::int64_t maxPixels = kMaxPicturePixels);

// A document's picture decoded for drawing: the image, or why there is none
// (a null image with no reason: a metafile or a class the program does not
// show, drawn as a frame).
struct DrawablePicture {
  QImage Image;
  QString Reason;
};
DrawablePicture DecodeForDrawing(const PictureData& picture, std::int64_t maxPixels);

// The image class a file extension gives, or empty for one no reader takes.
QString ImageClassForExtension(const QString& extension);

// Wraps decoded pixels in a QImage without copying them.
QImage ToQImage(PixelImage&& pixels);

}  // namespace PictureCodec
