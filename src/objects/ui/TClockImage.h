#pragma once
// A picture on the page: the image decoded once from a picture record's
// payload, for the page's one drawing of pictures (RenderPicture), which
// stretches it to the record's box or shows it at its own size; metafiles
// and payloads that do not decode show their box as a plain frame.
#include <memory>
#include <vector>

#include "document/ObjectRecords.h"
#include "output/RenderPage.h"
#include "platform/QtCanvas.h"

class TClockImage {
 public:
  explicit TClockImage(const PictureRecord& record);
  const QtPicture& Picture() const { return picture_; }
  const QImage& Image() const { return picture_.Image(); }

 private:
  QtPicture picture_;
};

// The page's decoded pictures, by picture index, as RenderPicture asks for
// them.
class PagePictureImages : public PagePictures {
 public:
  explicit PagePictureImages(const std::vector<std::unique_ptr<TClockImage>>& images) : images_(images) {}
  const CanvasPicture* Image(std::size_t index) override;

 private:
  const std::vector<std::unique_ptr<TClockImage>>& images_;
};
