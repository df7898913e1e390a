#pragma once
// The page window's layers above the clock face, bottom to top: the surface
// on which pictures, lines and labels are painted (below the one label
// editor), the ten handles, and the transparent overlay that shows the
// rubber shapes of a drag (band, move outlines, rubber line, resize
// rectangle) above everything. Removing a shape is repainting without it.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "objects/Handles.h"
#include "objects/PageDrag.h"
#include "objects/ui/OutlineSprite.h"

class QMouseEvent;

// Takes the page's mouse events (pictures, lines and the empty page) and
// paints what the page window gives it.
class PageSurface : public QWidget {
  Q_OBJECT
 public:
  explicit PageSurface(QWidget* parent);
  std::function<void(QPainter&, const QRect&)> Painter;
  std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;
  std::function<void(QDropEvent*)> OnDrop;
  // Whether table text may be dropped at a surface point.
  std::function<bool(QPoint)> AcceptsDropAt;
  std::function<void(QWheelEvent*)> OnWheel;
  // The items painted on the surface, as screen readers see them.
  struct Item {
    QString Text;
    QRect Rect;  // surface coordinates
    bool Visible = false;
    bool Graphic = false;  // a picture or a line, not text
  };
  std::function<int()> AccessibleItems;
  std::function<Item(int)> AccessibleItem;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

class PageOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit PageOverlay(QWidget* parent);
  // The shapes to show now; repaints where the old and the new ones lie.
  void Show(const DragView& view);
  const DragView& Shown() const { return view_; }
  // A picture of the page under the shapes, shown in its place while the
  // page beneath does not change (a move or a resize): a frame then costs
  // one copy of the changed part instead of painting every object again.
  void SetStill(const QPixmap& still);
  void ClearStill();
  bool HasStill() const { return !still_.isNull(); }
  // The frame round the page window that shows it has the keyboard focus.
  void SetFocusFrame(bool shown);
  bool FocusFrame() const { return focusFrame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DragView view_;
  QPixmap still_;
  OutlineSprite outlines_;
  bool focusFrame_ = false;
};

// One of the ten handles: black, the line-end handles with a white frame.
class THandlePanel : public QWidget {
  Q_OBJECT
 public:
  THandlePanel(THandle handle, QWidget* parent);
  const THandle Handle;
  ObjectId Tag = kNoObject;  // the object it serves
  // A vanished handle paints nothing and stays on, with the mouse grab of a
  // drag that began on it; showing or hiding it brings it back.
  void SetVanished(bool vanished);
  bool Vanished() const { return vanished_; }
  std::function<void(THandlePanel*, QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool vanished_ = false;
};

// A cursor id as the screen shows it.
QCursor CursorOfId(int id);
