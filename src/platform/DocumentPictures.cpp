#include "platform/DocumentPictures.h"

#include "platform/PictureCodec.h"

namespace {
QString ClassName(ImageClass c) {
  switch (c) {
    case ImageClass::Bitmap: return QStringLiteral("TBitmap");
    case ImageClass::Jpeg: return QStringLiteral("TJPEGImage");
    case ImageClass::Icon: return QStringLiteral("TIcon");
    case ImageClass::Metafile: return QStringLiteral("TMetafile");
    case ImageClass::None: break;
  }
  return {};
}
}  // namespace

const CanvasPicture* DocumentPictures::Image(std::size_t index) {
  if (index >= doc_.Pictures.size()) return nullptr;
  auto it = decoded_.find(index);
  if (it == decoded_.end()) {
    const PictureData& data = doc_.Pictures[index].Picture;
    const PictureResult r = PictureCodec::DecodePayload(
        ClassName(data.Class), QByteArray(data.Data.data(), static_cast<qsizetype>(data.Data.size())));
    it = decoded_.emplace(index, QtPicture(r ? r.Value->Image : QImage())).first;
  }
  return it->second.Image().isNull() ? nullptr : &it->second;
}
