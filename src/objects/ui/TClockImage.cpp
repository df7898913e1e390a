/*
 * Decodes page pictures on demand within a pixel budget they share. PagePictureImages skips
 * undecoded pictures outside the view and asks TClockImage for the others, which decodes, reports
 * a refusal and charges the budget until its destructor gives the pixels back.
 */
#include "objects/ui/TClockImage.h"

#include <algorithm>

#include "platform/DocumentPictures.h"
#include "platform/PictureCodec.h"

const QtPicture& TClockImage::Picture(const PictureRecord& record) {
  if (decoded_) return picture_;
  // Set before decoding, so a picture that fails is not tried again at the next paint.
  decoded_ = true;
  const std::int64_t left = std::max<std::int64_t>(0, kMaxDocumentPicturePixels - budget_.Held);
  const PictureCodec::DrawablePicture d =
      PictureCodec::DecodeForDrawing(record.Picture, std::min(kMaxPicturePixels, left));
  picture_ = QtPicture(d.Image);
  if (!d.Reason.isEmpty() && budget_.Refused) budget_.Refused(record.Picture, BudgetReason(d.Reason, left));
  // A null image has zero width and height and so charges nothing; picture_ must not change
  // afterwards, or the destructor would return a different amount.
  budget_.Held += static_cast<std::int64_t>(picture_.Image().width()) * picture_.Image().height();
  return picture_;
}

const CanvasPicture* PagePictureImages::Image(std::size_t index) {
  if (index >= images_.size() || index >= records_.size()) return nullptr;
  TClockImage& image = *images_[index];
  const PictureRecord& r = records_[index];
  if (!image.Decoded()) {
    // A picture that never comes into view is never decoded.
    const std::int64_t l = std::int64_t{r.Left} - offset_.x(), t = std::int64_t{r.Top} - offset_.y();
    if (l >= view_.x() + std::int64_t{view_.width()} || t >= view_.y() + std::int64_t{view_.height()} ||
        l + r.Width <= view_.x() || t + r.Height <= view_.y())
      return nullptr;
  }
  const QtPicture& p = image.Picture(r);
  return p.Image().isNull() ? nullptr : &p;
}
