/*
 * Carries events and painting between Qt and the page window. PageSurface and THandlePanel hand
 * their mouse events to callbacks, and one that is not set is skipped. PageOverlay keeps the last
 * DragView: Show marks the area of the old and new shapes for repainting, and paintEvent then
 * draws the still picture if there is one, the shapes over it and the focus frame last.
 */
#include "objects/ui/PageLayers.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "objects/ui/PageAccessible.h"
#include "platform/Resources.h"

QCursor CursorOfId(int id) {
  switch (id) {
    case crIBeam: return QCursor(Qt::IBeamCursor);
    // Qt names the diagonals after the slashes: the B cursor runs like "/", from northeast to
    // southwest, and the F cursor like "\".
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crPencil:
    case crText:
    case crHandMove: return CustomCursor(id);
    default: return QCursor(Qt::ArrowCursor);
  }
}

PageSurface::PageSurface(QWidget* parent) : QWidget(parent) {
  InstallPageAccessible();
  setAcceptDrops(true);
  // Without tracking, move events arrive only while a button is held.
  setMouseTracking(false);
}

void PageSurface::paintEvent(QPaintEvent* event) {
  if (!Painter) return;
  QPainter p(this);
  Painter(p, event->rect());
}

void PageSurface::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(e);
}
void PageSurface::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e);
}
void PageSurface::mouseReleaseEvent(QMouseEvent* e) {
  if (OnMouseUp) OnMouseUp(e);
}
// A second press in quick succession is a press like any other.
void PageSurface::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// Qt sends the later move events only if the enter was accepted, so this looks at the text alone
// and leaves the point to dragMoveEvent.
void PageSurface::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasText()) e->acceptProposedAction();
}
void PageSurface::dragMoveEvent(QDragMoveEvent* e) {
  if (!e->mimeData()->hasText()) return;
  if (!AcceptsDropAt || AcceptsDropAt(e->position().toPoint()))
    e->acceptProposedAction();
  else
    e->ignore();
}
void PageSurface::wheelEvent(QWheelEvent* e) {
  // An ignored wheel event goes on to the parent widget.
  if (OnWheel)
    OnWheel(e);
  else
    e->ignore();
}
void PageSurface::dropEvent(QDropEvent* e) {
  if (AcceptsDropAt && !AcceptsDropAt(e->position().toPoint())) {
    e->ignore();
    return;
  }
  if (OnDrop) OnDrop(e);
}

namespace {
QRect Q(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Where the shapes lie, with room for pens and rounding.
QRegion Footprint(const DragView& v) {
  QList<QRect> rects;
  // A segment may run leftwards or upwards, which gives a rectangle of negative size; it is
  // normalized first so that the padding widens it.
  auto add = [&](QRect r, int pad) { rects.push_back(r.normalized().adjusted(-pad, -pad, pad, pad)); };
  if (v.Band) add(Q(*v.Band), 2);
  if (v.ResizeRect) add(Q(*v.ResizeRect), 2);
  for (const MoveOutline& o : v.Outlines) {
    if (o.IsSegment)
      add(QRect(QPoint(o.A.x, o.A.y), QPoint(o.B.x, o.B.y)), 2);
    else
      add(Q(o.Rect), 2);
  }
  // The pen reaches half its width to either side: a width of 5 gives a pad of 2 + 3 = 5 for a
  // reach of 2.5.
  if (v.Line) add(QRect(QPoint(v.Line->A.x, v.Line->A.y), QPoint(v.Line->B.x, v.Line->B.y)), v.Line->Width / 2 + 3);
  QRegion region;
  if (rects.size() > 32) {
    QRect box;
    for (const QRect& r : rects) box |= r;
    region = box;
  } else {
    for (const QRect& r : rects) region += r;
  }
  return region;
}

void FocusRect(QPainter& p, const QRect& r) {
  // A dotted rectangle in black over white, visible on any page content.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  p.drawRect(r.adjusted(0, 0, -1, -1));
}
}  // namespace

PageOverlay::PageOverlay(QWidget* parent) : QWidget(parent) {
  // Lying above everything, the overlay must let the mouse through to the surface and handles, and
  // must not have its background filled, or it would hide them.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PageOverlay::Show(const DragView& v) {
  // Taken before view_ is replaced: the old footprint is what wipes the previous shapes away.
  QRegion dirty = Footprint(view_) + Footprint(v);
  // Clipping to hundreds of small rectangles costs more than painting their
  // bounding box again.
  if (dirty.rectCount() > 32) dirty = dirty.boundingRect();
  view_ = v;
  if (!dirty.isEmpty()) update(dirty);
}

// The picture must cover the whole overlay, since an opaque widget has to paint all its pixels. No
// repaint is requested here, whereas ClearStill asks for one.
void PageOverlay::SetStill(const QPixmap& still) {
  still_ = still;
  // Opaque, the overlay spares Qt painting the page's widgets beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void PageOverlay::ClearStill() {
  if (still_.isNull()) return;
  still_ = QPixmap();
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  update();
}

void PageOverlay::SetFocusFrame(bool shown) {
  if (shown == focusFrame_) return;
  focusFrame_ = shown;
  update();
}

void PageOverlay::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!still_.isNull()) {
    const QRect r = event->rect();
    const qreal dpr = still_.devicePixelRatio();
    // The source rectangle counts in the picture's own pixels: at a ratio of 2, the area at 10,10
    // sized 50 by 20 is read from 20,20 sized 100 by 40.
    p.drawPixmap(r, still_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
  }
  if (view_.Band) FocusRect(p, Q(*view_.Band));
  if (view_.ResizeRect) FocusRect(p, Q(*view_.ResizeRect));
  if (!view_.Outlines.empty()) outlines_.Paint(p, view_, devicePixelRatioF());
  if (view_.Line) {
    const RubberLine& l = *view_.Line;
    QPen pen(QColor(RedOf(l.Color), GreenOf(l.Color), BlueOf(l.Color)), l.Width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(l.A.x, l.A.y, l.B.x, l.B.y);
  }
  if (focusFrame_) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The two-pixel pen is centred on a line one unit inside the edge, so it fills the outer two
    // units: 0 to 2 on the left, and 98 to 100 on the right of a width of 100.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

// The handle is the index into both tables, for its look and its cursor. The explicit hide keeps
// it hidden when the parent is shown.
THandlePanel::THandlePanel(THandle handle, QWidget* parent) : QWidget(parent), Handle(handle) {
  const int size = kHandleLooks[handle].Size;
  resize(size, size);
  setCursor(CursorOfId(kHandleCursors[handle]));
  setObjectName(QString::fromLatin1(kHandleLooks[handle].Name));
  hide();
}

void THandlePanel::SetVanished(bool vanished) {
  if (vanished == vanished_) return;
  vanished_ = vanished;
  update();
}

// Hiding resets the flag, so a handle shown again is painted.
void THandlePanel::hideEvent(QHideEvent*) { vanished_ = false; }

void THandlePanel::paintEvent(QPaintEvent*) {
  if (vanished_) return;
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (kHandleLooks[Handle].WhiteFrame) {
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void THandlePanel::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(this, e);
}
void THandlePanel::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(this, e);
}
void THandlePanel::mouseReleaseEvent(QMouseEvent* e) {
  if (OnMouseUp) OnMouseUp(this, e);
}
