/*
 * Lays out and paints a label's text without an editor widget, following the layout of a
 * plain-text document. Set stores the inputs and discards the old layout when one of them changes;
 * Paint and Height lay the text out on demand and reuse the result while the width stays the same.
 * blocks_ and heights_ run in parallel, one entry per paragraph.
 */
#include "objects/ui/LabelText.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>

#include "objects/ObjectGeometry.h"

namespace {

// The text option of a plain-text editor's document: its tab stops and its
// word wrap for the lines that wrap.
QTextOption EditorTextOption(Qt::Alignment alignment, bool wordWrap) {
  static const QTextOption kDocument = QTextDocument().defaultTextOption();
  QTextOption option = kDocument;
  option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setAlignment(alignment);
  return option;
}

// The blocks a document makes of plain text.
QStringList BlocksOf(const QString& text) {
  QStringList blocks;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar::ParagraphSeparator) continue;
    blocks.push_back(text.mid(start, i - start));
    // A carriage return and line feed pair is one break, so "a\r\nb" makes two blocks, not three.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  // The rest is added even when empty: "a\n" gives "a" and an empty block, and empty text gives
  // one block, so it still has the height of a line.
  blocks.push_back(text.mid(start));
  return blocks;
}

}  // namespace

LabelText::LabelText() = default;
LabelText::~LabelText() = default;

void LabelText::Set(const QString& text, const QFont& font, Qt::Alignment alignment, bool wordWrap) {
  const QTextOption option = EditorTextOption(alignment, wordWrap);
  // Alignment and wrap mode are the only parts of the option that EditorTextOption varies, so
  // comparing these two is enough.
  if (text == text_ && font == font_ && option.alignment() == option_.alignment() &&
      option.wrapMode() == option_.wrapMode())
    return;
  text_ = text;
  font_ = font;
  option_ = option;
  laidOutWidth_ = -1;
}

void LabelText::Layout(int width, QPaintDevice* device) {
  // As the editor's document layout does it: the lines as wide as the area
  // less the margins, each block as high as its lines.
  const qreal margin = kLabelTextMargin;
  // A width of zero or less means practically unlimited lines.
  const qreal available = (width <= 0 ? qreal(INT_MAX) : qreal(width)) - 2 * margin;
  blocks_.clear();
  heights_.clear();
  for (const QString& block : BlocksOf(text_)) {
    auto layout = std::make_unique<QTextLayout>(block, font_, device);
    layout->setTextOption(option_);
    layout->setCacheEnabled(true);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(available);
      // The left margin is part of each line's position, but the vertical position starts at 0;
      // Paint adds the top margin.
      line.setPosition(QPointF(margin, height));
      height += line.height();
      // Negative leading pulls the next line up by whole pixels only: -1.5 takes off 1, and -0.5
      // nothing.
      if (line.leading() < 0) height += qCeil(line.leading());
    }
    layout->endLayout();
    heights_.push_back(layout->boundingRect().bottom());
    blocks_.push_back(std::move(layout));
  }
  laidOutWidth_ = width;
}

void LabelText::Paint(QPainter& p, const QRect& area, const QRect& exposed, QPaintDevice* device) {
  if (laidOutWidth_ != area.width()) Layout(area.width(), device);
  const QRect clip = area & exposed;
  if (clip.isEmpty()) return;
  p.save();
  p.setClipRect(clip, Qt::IntersectClip);
  QPointF offset(area.left(), area.top() + kLabelTextMargin);
  for (size_t i = 0; i < blocks_.size() && offset.y() - area.top() <= area.height(); ++i) {
    const qreal height = heights_[i];
    // Blocks outside the clip are not drawn, but their height still counts below, or the following
    // ones would move up.
    if (offset.y() + height >= clip.top() && offset.y() <= clip.bottom()) blocks_[i]->draw(&p, offset, {}, clip);
    offset.ry() += height;
  }
  p.restore();
}

// The sum of the block heights alone; the margins above and below the text are not included.
qreal LabelText::Height(int width, QPaintDevice* device) {
  if (laidOutWidth_ != width) Layout(width, device);
  qreal height = 0;
  for (const qreal h : heights_) height += h;
  return height;
}

// The origin is where the painter's (0, 0) lies in the label: with origin (1, 1), a mark at x 10
// is painted at 9.
void PaintSelectionMarks(QPainter& p, QSize label, QPoint origin) {
  for (const TRect& sq : CornerMarks(label.width(), label.height()).Squares)
    p.fillRect(QRect(sq.left - origin.x(), sq.top - origin.y(), sq.Width(), sq.Height()), QColor(128, 128, 128));
}
