#pragma once
// A label's text laid out and painted as the label's text editor does it: one
// block per line, broken at the box's width when the label wraps, aligned in
// the box, the first block below the document margin, clipped to the area
// inside the frame. The page paints its labels this way until the user works
// with one; making the editor then changes no pixel.
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextOption>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

// The margin the label's editor keeps around its text.
inline constexpr int kLabelTextMargin = 1;

class LabelText {
 public:
  LabelText();
  ~LabelText();

  // What to show; the layout is made anew only when something changed.
  void Set(const QString& text, const QFont& font, Qt::Alignment alignment, bool wordWrap);
  // Paints the text into `area` (the editor's viewport) in the painter's pen,
  // only where `exposed` needs it. `device` gives the fonts' resolution.
  void Paint(QPainter& p, const QRect& area, const QRect& exposed, QPaintDevice* device);
  // The height of the laid-out text in an area this wide, margins left out.
  qreal Height(int width, QPaintDevice* device);

 private:
  void Layout(int width, QPaintDevice* device);

  QString text_;
  QFont font_;
  QTextOption option_;
  int laidOutWidth_ = -1;  // the area width of the layout; -1 none
  std::vector<std::unique_ptr<QTextLayout>> blocks_;
  std::vector<qreal> heights_;
};

// The four gray squares of a label that is part of a multi-selection, for a
// label of this size, by a painter whose origin lies at `origin` in the label.
void PaintSelectionMarks(QPainter& p, QSize label, QPoint origin);
