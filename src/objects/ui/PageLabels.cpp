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

namespace {

// Which 8 x 8 cells of the exposed area labels painted above cover wholly. A
// label is opaque, so one that lies in covered cells only would be painted
// over entirely and is not painted at all: on a page where thousands of
// labels pile up, only those that show are laid out and drawn.
class CoveredCells {
 public:
  explicit CoveredCells(const QRect& area)
      : area_(area),
        cols_((area.width() + 7) / 8),
        rows_((area.height() + 7) / 8),
        cells_(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0) {}

  // Whether every cell the box meets is covered.
  bool Covers(const QRect& box) const {
    const QRect r = box & area_;
    if (r.isEmpty()) return true;
    const int c0 = (r.left() - area_.left()) / 8, c1 = (r.right() - area_.left()) / 8;
    const int r0 = (r.top() - area_.top()) / 8, r1 = (r.bottom() - area_.top()) / 8;
    for (int y = r0; y <= r1; ++y)
      for (int x = c0; x <= c1; ++x)
        if (!cells_[Index(x, y)]) return false;
    return true;
  }
  // Marks the cells whose part inside the area lies wholly in the box.
  void Cover(const QRect& box) {
    if (box.isEmpty()) return;
    const int c0 = box.left() <= area_.left() ? 0 : (box.left() - area_.left() + 7) / 8;
    const int c1 = box.right() >= area_.right() ? cols_ - 1 : (box.right() - area_.left() + 1) / 8 - 1;
    const int r0 = box.top() <= area_.top() ? 0 : (box.top() - area_.top() + 7) / 8;
    const int r1 = box.bottom() >= area_.bottom() ? rows_ - 1 : (box.bottom() - area_.top() + 1) / 8 - 1;
    for (int y = std::max(r0, 0); y <= std::min(r1, rows_ - 1); ++y)
      for (int x = std::max(c0, 0); x <= std::min(c1, cols_ - 1); ++x) cells_[Index(x, y)] = 1;
  }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(cols_) + static_cast<size_t>(x);
  }
  QRect area_;
  int cols_, rows_;
  std::vector<char> cells_;
};

}  // namespace

void PageLabels::Paint(QPainter& p, const std::vector<LabelRecord>& labels, const QRect& exposed, QPoint scroll,
                       int skip, QPaintDevice* device) {
  const size_t n = std::min(labels.size(), items_.size());
  // From the top down: the labels that show, and what they cover.
  CoveredCells covered(exposed);
  std::vector<int> shown;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const int i = *it;
    if (i == skip || static_cast<size_t>(i) >= n) continue;
    const LabelRecord& r = labels[static_cast<size_t>(i)];
    if (!r.Visible) continue;
    const QRect box = LabelBox(r, scroll);
    if (!box.intersects(exposed) || covered.Covers(box)) continue;
    shown.push_back(i);
    // The background is opaque; a frame is a line whose pixels follow the
    // pixel ratio, so only the part inside it counts.
    covered.Cover(r.BorderStyle == TBorderStyle::bsSingle ? box.adjusted(1, 1, -1, -1) : box);
  }
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    Look(labels, *it).Paint(p, LabelBox(labels[static_cast<size_t>(*it)], scroll), exposed, device);
  p.restore();
}
