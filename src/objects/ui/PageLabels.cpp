#include "objects/ui/PageLabels.h"

#include <QPainter>
#include <algorithm>

#include "objects/ObjectGeometry.h"
#include "objects/ui/TClockMemo.h"

QRect LabelBox(const LabelRecord& r, QPoint scroll) {
  return QRect(ClampWidgetCoord(std::int64_t{r.Left} - scroll.x()), ClampWidgetCoord(std::int64_t{r.Top} - scroll.y()),
               std::clamp(r.Width, 0, kMaxWidgetCoord), std::clamp(r.Height, 0, kMaxWidgetCoord));
}

void LabelLook::Show(const LabelRecord& r) {
  if (!hasLines_ || r.Lines != lines_) {
    lines_ = r.Lines;
    text_ = TextOfLines(lines_);
    hasLines_ = true;
  }
  const Qt::Alignment alignment = r.Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
                                  : r.Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
  layout_.Set(text_, FontOfRecord(r.Font), alignment, r.WordWrap);
  background_ = PageColor(r.Color);
  ink_ = PageColor(r.Font.Color);
  framed_ = r.BorderStyle == TBorderStyle::bsSingle;
  marked_ = r.Tag == kTagMultiSelected;
}

QRect LabelLook::TextArea(const QRect& box) const { return framed_ ? box.adjusted(1, 1, -1, -1) : box; }

void LabelLook::Paint(QPainter& p, const QRect& box, const QRect& exposed, QPaintDevice* device) {
  const QRect area = TextArea(box);
  p.fillRect(area & exposed, background_);
  p.setPen(ink_);
  layout_.Paint(p, area, exposed, device);
  if (marked_) {
    p.save();
    p.setClipRect(area & exposed, Qt::IntersectClip);
    PaintSelectionMarks(p, box.size(), -box.topLeft());
    p.restore();
  }
  if (framed_ && box.width() > 0 && box.height() > 0) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
}

bool LabelLook::Overflows(QSize box, QPaintDevice* device) {
  const QRect area = TextArea(QRect(QPoint(0, 0), box));
  return layout_.Height(area.width(), device) + 2 * kLabelTextMargin > area.height();
}

PageLabels::PageLabels() = default;
PageLabels::~PageLabels() = default;

void PageLabels::Reset(size_t count) {
  items_.clear();
  items_.resize(count);
  order_.resize(count);
  for (size_t i = 0; i < count; ++i) order_[i] = static_cast<int>(i);
}

void PageLabels::Inserted(int index) {
  if (index < 0 || index > static_cast<int>(items_.size())) return;
  items_.insert(items_.begin() + index, Item{});
  for (int& i : order_)
    if (i >= index) ++i;
  order_.push_back(index);
}

void PageLabels::Edited(int index) {
  if (index >= 0 && index < static_cast<int>(items_.size())) items_[static_cast<size_t>(index)].Stale = true;
}

void PageLabels::Raise(int index) {
  const auto it = std::find(order_.begin(), order_.end(), index);
  if (it == order_.end()) return;
  order_.erase(it);
  order_.push_back(index);
}

int PageLabels::At(const std::vector<LabelRecord>& labels, std::int64_t x, std::int64_t y) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    if (static_cast<size_t>(*it) >= labels.size()) continue;
    const LabelRecord& r = labels[static_cast<size_t>(*it)];
    if (r.Visible && x >= r.Left && y >= r.Top && x < std::int64_t{r.Left} + r.Width &&
        y < std::int64_t{r.Top} + r.Height)
      return *it;
  }
  return -1;
}

LabelLook& PageLabels::Look(const std::vector<LabelRecord>& labels, int index) {
  Item& item = items_[static_cast<size_t>(index)];
  if (!item.Look) item.Look = std::make_unique<LabelLook>();
  if (item.Stale) {
    item.Look->Show(labels[static_cast<size_t>(index)]);
    item.Stale = false;
  }
  return *item.Look;
}

void PageLabels::Paint(QPainter& p, const std::vector<LabelRecord>& labels, const QRect& exposed, QPoint scroll,
                       int skip, QPaintDevice* device) {
  const size_t n = std::min(labels.size(), items_.size());
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const int i : order_) {
    if (i == skip || static_cast<size_t>(i) >= n) continue;
    const LabelRecord& r = labels[static_cast<size_t>(i)];
    if (!r.Visible) continue;
    const QRect box = LabelBox(r, scroll);
    if (!box.intersects(exposed)) continue;
    Look(labels, i).Paint(p, box, exposed, device);
  }
  p.restore();
}
