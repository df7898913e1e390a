#include <gtest/gtest.h>

#include "objects/ui/TClockImage.h"
#include "platform/PictureBuilders.h"

namespace {
PictureRecord BitmapAt(int left, int top, int side) {
  const Bytes file = RunLengthBitmap(side, side);
  PictureRecord r;
  r.Left = left, r.Top = top, r.Width = 50, r.Height = 50;
  r.Stretch = true;
  r.Picture = {ImageClass::Bitmap, std::string(file.begin(), file.end())};
  return r;
}
}  // namespace

// The page decodes a picture when it first comes into view, within what the
// page's other pictures leave of one budget, and gives its pixels back when
// the picture goes.
TEST(PagePicture, DecodedInViewWithinOneBudgetForThePage) {
  const QRect window(0, 0, 200, 200);
  PicturePixels budget;
  const std::vector<PictureRecord> records{BitmapAt(5000, 5000, 8192), BitmapAt(10, 10, 8192), BitmapAt(60, 10, 8192)};
  {
    std::vector<std::unique_ptr<TClockImage>> images;
    for (std::size_t i = 0; i < records.size(); ++i) images.push_back(std::make_unique<TClockImage>(budget));
    PagePictureImages unscrolled(images, records, {0, 0}, window);
    EXPECT_EQ(unscrolled.Image(0), nullptr);
    EXPECT_EQ(budget.Held, 0) << "a picture out of view was decoded";
    EXPECT_NE(unscrolled.Image(1), nullptr);
    PagePictureImages scrolled(images, records, {4900, 4900}, window);
    EXPECT_NE(scrolled.Image(0), nullptr);
    EXPECT_EQ(budget.Held, 2 * 8192 * 8192);
    EXPECT_EQ(unscrolled.Image(2), nullptr);  // nothing left for it: a frame
    EXPECT_EQ(budget.Held, 2 * 8192 * 8192);
  }
  EXPECT_EQ(budget.Held, 0);
}
