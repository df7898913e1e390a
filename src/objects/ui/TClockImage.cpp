#include "objects/ui/TClockImage.h"

#include <QPainter>
#include <QRect>
#include <algorithm>

#include "objects/ObjectGeometry.h"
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
  if (r.Picture.Class == ImageClass::None || r.Picture.Class == ImageClass::Metafile) return;
  const QByteArray bytes(r.Picture.Data.data(), static_cast<qsizetype>(r.Picture.Data.size()));
  const PictureResult decoded = PictureCodec::DecodePayload(ClassName(r.Picture.Class), bytes);
  if (decoded) image_ = decoded.Value->Image;
}

void TClockImage::Paint(QPainter& p, const PictureRecord& r, QPoint offset, const QRect& view) const {
  const std::int64_t l = std::int64_t{r.Left} - offset.x(), t = std::int64_t{r.Top} - offset.y();
  const std::int64_t w = r.Width, h = r.Height;
  if (w <= 0 || h <= 0) return;
  const TRect v{view.left(), view.top(), view.right() + 1, view.bottom() + 1};
  if (!image_.isNull()) {
    // Where the image goes: the whole box when stretched, else its own size
    // at the box's corner or centre, cut to the box.
    std::int64_t il = l, it = t, iw = w, ih = h;
    if (!r.Stretch) {
      iw = image_.width(), ih = image_.height();
      if (r.Center) il = l + (w - iw) / 2, it = t + (h - ih) / 2;
    }
    // Only the part in view (and in the box) is drawn, from the matching
    // part of the image, so a box of any size costs no more than the window.
    const std::int64_t vl = std::max({il, l, std::int64_t{v.left}}), vt = std::max({it, t, std::int64_t{v.top}});
    const std::int64_t vr = std::min({il + iw, l + w, std::int64_t{v.right}});
    const std::int64_t vb = std::min({it + ih, t + h, std::int64_t{v.bottom}});
    if (vl < vr && vt < vb) {
      const QRectF target(double(vl), double(vt), double(vr - vl), double(vb - vt));
      const double sx = double(image_.width()) / double(iw), sy = double(image_.height()) / double(ih);
      const QRectF source((vl - il) * sx, (vt - it) * sy, (vr - vl) * sx, (vb - vt) * sy);
      p.drawImage(target, image_, source);
    }
  }
  const TRect box = ClampRectForDrawing({l, t, l + w, t + h}, v);
  if (image_.isNull()) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.left, box.top, box.Width() - 1, box.Height() - 1);
  }
  if (r.Tag == kTagMultiSelected) {
    const QColor gray(128, 128, 128);
    for (const TRect& sq : CornerMarks(r.Width, r.Height).Squares) {
      const TRect s = ClampRectForDrawing({l + sq.left, t + sq.top, l + sq.right, t + sq.bottom}, v);
      p.fillRect(QRect(s.left, s.top, s.Width(), s.Height()), gray);
    }
  }
}
