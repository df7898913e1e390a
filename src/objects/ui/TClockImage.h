#pragma once
// A picture on the page: the image decoded once from a picture record's
// payload, when the picture first comes into view, for the page's one
// drawing of pictures (RenderPicture), which stretches it to the record's box
// or shows it at its own size; metafiles and payloads that do not decode
// show their box as a plain frame.
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/ObjectRecords.h"
#include "output/RenderPage.h"
#include "platform/QtCanvas.h"

// The pixels the page's pictures hold decoded at once, shared by all of them,
// and who is told of a picture that could not be drawn (its record and why).
struct PicturePixels {
  std::int64_t Held = 0;
  std::function<void(const PictureData&, const QString&)> Refused;
};

class TClockImage {
 public:
  explicit TClockImage(PicturePixels& budget) : budget_(budget) {}
  ~TClockImage() { budget_.Held -= static_cast<std::int64_t>(picture_.Image().width()) * picture_.Image().height(); }
  TClockImage(const TClockImage&) = delete;
  TClockImage& operator=(const TClockImage&) = delete;

  bool Decoded() const { return decoded_; }
  // Decodes the record's image the first time, within what the page's other
  // pictures leave of their budget (a null image when it does not fit).
  const QtPicture& Picture(const PictureRecord& record);

 private:
  PicturePixels& budget_;
  bool decoded_ = false;
  QtPicture picture_;
};

// The page's decoded pictures, by picture index, as RenderPicture asks for
// them; a picture that lies outside view (window coordinates of the page
// scrolled by offset) is not decoded for it.
class PagePictureImages : public PagePictures {
 public:
  PagePictureImages(const std::vector<std::unique_ptr<TClockImage>>& images, const std::vector<PictureRecord>& records,
                    QPoint offset, const QRect& view)
      : images_(images), records_(records), offset_(offset), view_(view) {}
  const CanvasPicture* Image(std::size_t index) override;

 private:
  const std::vector<std::unique_ptr<TClockImage>>& images_;
  const std::vector<PictureRecord>& records_;
  QPoint offset_;
  QRect view_;
};
