#pragma once
// The page's labels as items the page paints: one look per label, its text
// laid out once and again only when its text, font, alignment, wrap or width
// change, painted in stacking order over the pictures and lines. Only the
// label the user works with has a widget, the one label editor, which covers
// that label's item.
//
// A page may hold a hundred thousand labels, so nothing is made for a label
// until it is first painted: opening a document costs a pointer per label.
#include <QColor>
#include <QRect>
#include <memory>
#include <vector>

#include "document/ObjectRecords.h"
#include "objects/ui/LabelText.h"

class QPainter;
class QPaintDevice;

// What one label shows: background, frame, text in its font and colour, and
// the marks of a multi-selected label. The label editor paints itself with it
// until its text editor is made, and the page paints every other label.
class LabelLook {
 public:
  // Takes the record's look.
  void Show(const LabelRecord& record);
  // Paints the label into `box` (window coordinates) where `exposed` needs it.
  void Paint(QPainter& p, const QRect& box, const QRect& exposed, QPaintDevice* device);
  // Whether the text runs below the area inside the frame of a box this size:
  // the wheel then scrolls it.
  bool Overflows(QSize box, QPaintDevice* device);
  const QString& Text() const { return text_; }

 private:
  QRect TextArea(const QRect& box) const;

  LabelText layout_;
  QString text_;
  std::vector<std::string> lines_;
  bool hasLines_ = false;
  QColor background_, ink_;
  bool framed_ = false;
  bool marked_ = false;
};

class PageLabels {
 public:
  PageLabels();
  ~PageLabels();

  // All labels anew, in the order of their records.
  void Reset(size_t count);
  // A label record inserted at `index`; it lies above every other label.
  void Inserted(int index);
  // A label record changed: its look is taken again when next painted.
  void Edited(int index);
  // The label lies above every other label.
  void Raise(int index);

  // The topmost visible label under a page point, or -1.
  int At(const std::vector<LabelRecord>& labels, std::int64_t x, std::int64_t y) const;
  // Paints the visible labels that meet `exposed` (window coordinates) at the
  // view offset `scroll`, bottom to top, all but `skip`.
  void Paint(QPainter& p, const std::vector<LabelRecord>& labels, const QRect& exposed, QPoint scroll, int skip,
             QPaintDevice* device);
  // The look of a label, taken from its record if it is not up to date.
  LabelLook& Look(const std::vector<LabelRecord>& labels, int index);

 private:
  struct Item {
    std::unique_ptr<LabelLook> Look;
    bool Stale = true;
  };
  std::vector<Item> items_;
  std::vector<int> order_;  // label indexes, bottom to top
};

// An object's box in window coordinates at the view offset, clamped to what a
// widget can take.
QRect WindowBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, QPoint scroll);
inline QRect LabelBox(const LabelRecord& r, QPoint scroll) {
  return WindowBox(r.Left, r.Top, r.Width, r.Height, scroll);
}
