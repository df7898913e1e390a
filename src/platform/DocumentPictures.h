#pragma once
// The page's pictures decoded for drawing, each once, on first use.
#include <map>

#include "output/RenderPage.h"
#include "platform/QtCanvas.h"

class DocumentPictures : public PagePictures {
 public:
  explicit DocumentPictures(const Document& doc) : doc_(doc) {}
  const CanvasPicture* Image(std::size_t index) override;

 private:
  const Document& doc_;
  std::map<std::size_t, QtPicture> decoded_;  // a null image: nothing to draw
};
