#pragma once
// The page's pictures decoded for drawing, each once, on first use, within
// one budget of pixels for the whole document: a picture that does not fit
// in what the others leave is not drawn (its box shows as a frame), and it is
// listed with the reason.
#include <QString>
#include <QStringList>
#include <map>

#include "output/RenderPage.h"
#include "platform/QtCanvas.h"

class DocumentPictures : public PagePictures {
 public:
  explicit DocumentPictures(const Document& doc) : doc_(doc) {}
  const CanvasPicture* Image(std::size_t index) override;

  // One line for each picture that should have been drawn and was not:
  // "picture 2 (TBitmap, "Logo"): image of 9000 x 9000 pixels is too large".
  QStringList NotDrawn() const;

 private:
  const Document& doc_;
  std::map<std::size_t, QtPicture> decoded_;  // a null image: nothing to draw
  std::map<std::size_t, QString> failures_;
  std::int64_t pixelsHeld_ = 0;
};

// While one lives, every picture that a DocumentPictures could not draw is
// told on stderr, once ("sektorix: picture 2 (TBitmap) was not drawn:
// ..."), for the command line, whose export goes on without it.
class NotDrawnToStderr {
 public:
  NotDrawnToStderr();
  ~NotDrawnToStderr();
  NotDrawnToStderr(const NotDrawnToStderr&) = delete;
  NotDrawnToStderr& operator=(const NotDrawnToStderr&) = delete;
};

// How a picture is named in messages: its place among the document's
// pictures (from 1), its image class and its object name if it has one.
QString PictureName(const Document& doc, std::size_t index);

// The reason a decoder gave for a picture that would not fit in budget
// pixels, said as the budget's.
QString BudgetReason(const QString& reason, std::int64_t budget);
