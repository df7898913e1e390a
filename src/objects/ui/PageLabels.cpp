#include "objects/ui/PageLabels.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "objects/ObjectGeometry.h"
#include "objects/ui/TClockMemo.h"

QRect WindowBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, QPoint scroll) {
  return QRect(ClampWidgetCoord(std::int64_t{left} - scroll.x()), ClampWidgetCoord(std::int64_t{top} - scroll.y()),
               std::clamp(width, 0, kMaxWidgetCoord), std::clamp(height, 0, kMaxWidgetCoord));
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
    // Filled, not stroked: a one-pixel pen straddles the pixel's edge and
    // lands half a window pixel off at a device pixel ratio above 1, where
    // the label editor's own frame does not.
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), Qt::black);
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), Qt::black);
    p.fillRect(QRect(box.left(), box.top(), 1, box.height()), Qt::black);
    p.fillRect(QRect(box.right(), box.top(), 1, box.height()), Qt::black);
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
  // Between a change of the records and its signal the items may lag behind.
  if (static_cast<size_t>(index) >= items_.size()) items_.resize(labels.size());
  Item& item = items_[static_cast<size_t>(index)];
  if (!item.Look) item.Look = std::make_unique<LabelLook>();
  if (item.Stale) {
    item.Look->Show(labels[static_cast<size_t>(index)]);
    item.Stale = false;
  }
  return *item.Look;
}

namespace {

// Which pixels of the exposed area labels painted above cover, one bit a
// pixel. A label is opaque, so one that lies on covered pixels only would be
// painted over entirely and is not painted at all: on a page where thousands
// of labels pile up, only those that show are laid out and drawn.
class CoveredPixels {
 public:
  explicit CoveredPixels(const QRect& area)
      : area_(area),
        words_((area.width() + 63) / 64),
        bits_(static_cast<size_t>(words_) * static_cast<size_t>(std::max(area.height(), 0)), 0) {}

  // Whether every pixel of the box inside the area is covered.
  bool Covers(const QRect& box) const {
    const QRect r = (box & area_).translated(-area_.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int w = r.left() / 64; w <= r.right() / 64; ++w) {
        const std::uint64_t mask = Mask(w, r.left(), r.right());
        if ((Word(y, w) & mask) != mask) return false;
      }
    return true;
  }
  void Cover(const QRect& box) {
    const QRect r = (box & area_).translated(-area_.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int w = r.left() / 64; w <= r.right() / 64; ++w) Word(y, w) |= Mask(w, r.left(), r.right());
  }

 private:
  // The bits of word w for the pixels left..right.
  static std::uint64_t Mask(int w, int left, int right) {
    const int a = std::max(left - w * 64, 0), b = std::min(right - w * 64, 63);
    return (~std::uint64_t{0} >> (63 - (b - a))) << a;
  }
  std::uint64_t& Word(int y, int w) {
    return bits_[static_cast<size_t>(y) * static_cast<size_t>(words_) + static_cast<size_t>(w)];
  }
  std::uint64_t Word(int y, int w) const {
    return bits_[static_cast<size_t>(y) * static_cast<size_t>(words_) + static_cast<size_t>(w)];
  }
  QRect area_;
  int words_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace

void PageLabels::Paint(QPainter& p, const std::vector<LabelRecord>& labels, const QRect& exposed, QPoint scroll,
                       int skip, QPaintDevice* device) {
  const size_t n = std::min(labels.size(), items_.size());
  // From the top down: the labels that show, and what they cover.
  CoveredPixels covered(exposed);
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
