#include "objects/ui/TClockImage.h"

#include "platform/PictureCodec.h"

namespace {
QString ClassName(ImageClass c) {
  switch (c) {
    case ImageClass::Bitmap: return QStringLiteral("TBitmap");
    case ImageClass::Jpeg: return QStringLiteral("TJPEGImage");
    case ImageClass::Metafile: return QStringLiteral("TMetafile");
    case ImageClass::Icon: return QStringLiteral("TIcon");
    case ImageClass::None: break;
  }
  return {};
}
}  // namespace

TClockImage::TClockImage(const PictureRecord& r) {
  if (r.Picture.Empty() || r.Picture.Class == ImageClass::Metafile) return;
  const QByteArray bytes(r.Picture.Data.data(), static_cast<qsizetype>(r.Picture.Data.size()));
  const PictureResult decoded = PictureCodec::DecodePayload(ClassName(r.Picture.Class), bytes);
  if (decoded) picture_ = QtPicture(decoded.Value->Image);
}

const CanvasPicture* PagePictureImages::Image(std::size_t index) {
  if (index >= images_.size() || images_[index]->Image().isNull()) return nullptr;
  return &images_[index]->Picture();
}
