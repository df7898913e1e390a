// The page window's keyboard: Tab through the objects, the arrow keys'
// moves, the selected object's popup menu and Properties, and the objects
// the Insert menu makes where no pointer says where they go.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "core/Rounding.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ObjectKeys.h"
#include "objects/ui/PageLayers.h"
#include "objects/ui/TfrmClock.h"

namespace {
std::optional<ArrowKey> ArrowOf(int key) {
  switch (key) {
    case Qt::Key_Left: return ArrowKey::Left;
    case Qt::Key_Right: return ArrowKey::Right;
    case Qt::Key_Up: return ArrowKey::Up;
    case Qt::Key_Down: return ArrowKey::Down;
    default: return std::nullopt;
  }
}

bool Plain(const QKeyEvent* k, Qt::KeyboardModifiers allowed = Qt::NoModifier) {
  return (k->modifiers() & ~(allowed | Qt::KeypadModifier)) == Qt::NoModifier;
}
}  // namespace

ObjectId TfrmClock::KeyTarget() const {
  if (handleOwner_ != kNoObject) return handleOwner_;
  const std::vector<ObjectId>& together = ctx_.state.Selection();
  return together.empty() ? kNoObject : together.front();
}

TRect TfrmClock::VisiblePage() const {
  const QPoint s = ScrollOffset();
  return {s.x(), s.y(), s.x() + width(), s.y() + height()};
}

bool TfrmClock::event(QEvent* e) {
  // Tab walks the objects while the page itself has the focus; a page with
  // no object passes the focus on as any widget does.
  if (e->type() == QEvent::KeyPress && hasFocus()) {
    // A key on the page shows where the focus is, however it came there.
    if (!keyboardFocus_) {
      keyboardFocus_ = true;
      overlay_->SetFocusFrame(true);
    }
    auto* k = static_cast<QKeyEvent*>(e);
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (tab && Plain(k, Qt::ShiftModifier)) {
      const bool backwards = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
      const std::vector<PageObject> objects = ctx_.model.PageObjects(0, 0);
      if (const std::optional<ObjectId> next = NextInKeyboardOrder(objects, KeyTarget(), backwards)) {
        ctx_.model.EndTyping();
        // An object out of view comes into it before its handles are placed.
        for (const PageObject& o : objects)
          if (o.Id == *next) {
            const QPoint max = ctx_.state.ScrollMaximum();
            const TPoint to = ScrollToShow(o.Box, VisiblePage(), {max.x(), max.y()});
            ctx_.state.ScrollTo({to.x, to.y});
          }
        SelectFromKeyboard(*next);
        return true;
      }
    }
  }
  return QWidget::event(e);
}

void TfrmClock::keyPressEvent(QKeyEvent* k) {
  // Keys a label's text did not take come here from it: Escape gives the
  // page the focus back, the label keeps its handles.
  if (!hasFocus()) {
    if (k->key() == Qt::Key_Escape && Plain(k) && isAncestorOf(focusWidget())) {
      setFocus(Qt::OtherFocusReason);
      return;
    }
    QWidget::keyPressEvent(k);
    return;
  }
  const std::optional<ArrowKey> arrow = ArrowOf(k->key());
  const bool modifier = k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt ||
                        k->key() == Qt::Key_Meta || k->key() == Qt::Key_AltGr;
  if (!arrow && !modifier) ctx_.model.EndTyping();  // the end of a run of moves
  const ObjectId target = KeyTarget();
  if (arrow && Plain(k, Qt::ShiftModifier) && target != kNoObject) {
    NudgeSelection(NudgeStep(*arrow, k->modifiers() & Qt::ShiftModifier));
    return;
  }
  const bool menuKey =
      (k->key() == Qt::Key_Menu && Plain(k)) || (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
  if (menuKey && target != kNoObject) {
    PopupFromKeyboard();
    return;
  }
  if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && Plain(k) && target != kNoObject) {
    PopupTarget = target;
    EditPopupTarget();
    return;
  }
  if (k->key() == Qt::Key_F2 && Plain(k) && target != kNoObject)
    if (TClockMemo* memo = MemoOf(target)) {
      memo->setFocus(Qt::OtherFocusReason);
      return;
    }
  QWidget::keyPressEvent(k);
}

void TfrmClock::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // The frame is for the keyboard's user: a click shows where the focus
  // went, and coming back from another window or a menu shows what was.
  const Qt::FocusReason why = e->reason();
  if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) keyboardFocus_ = why != Qt::MouseFocusReason;
  overlay_->SetFocusFrame(keyboardFocus_);
}

void TfrmClock::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  overlay_->SetFocusFrame(false);
  ctx_.model.EndTyping();
}

bool TfrmClock::focusNextPrevChild(bool next) {
  // From a label's text, Tab goes on to the next label, past the page.
  const bool fromLabel = QApplication::focusWidget() != this && isAncestorOf(QApplication::focusWidget());
  const bool moved = QWidget::focusNextPrevChild(next);
  if (fromLabel && QApplication::focusWidget() == this) return QWidget::focusNextPrevChild(next);
  return moved;
}

void TfrmClock::SelectFromKeyboard(ObjectId id) {
  // As a click on the object would: the objects selected together lose
  // their marks, the one chosen shows its handles.
  std::vector<ObjectState> marks;
  for (const ObjectState& s : ctx_.model.ObjectStates())
    if (s.Tag == kTagMultiSelected) marks.push_back({s.Id, s.Kind, kTagPlain, s.Visible});
  if (!marks.empty()) ctx_.model.MarkObjects(marks);
  ctx_.state.SetSelection({});
  ShowHandles(id);
}

void TfrmClock::NudgeSelection(TPoint step) {
  const ObjectId owner = handleOwner_;
  const std::vector<ObjectId>& together = ctx_.state.Selection();
  const std::vector<ObjectId> moving = together.empty() ? std::vector<ObjectId>{owner} : together;
  std::vector<TBounds> boxes;
  for (ObjectId id : moving)
    if (const std::optional<ObjectRef> ref = Find(id))
      if (const std::optional<TBounds> b = BoundsOf(Doc(), *ref)) boxes.push_back(*b);
  const QSize page = ctx_.state.PagePixelSize();
  ctx_.model.NudgeObjects(moving, ClampNudge(boxes, {page.width(), page.height()}, step));
  if (owner != kNoObject) ShowHandles(owner);
}

void TfrmClock::PopupFromKeyboard() {
  // The menu opens at the middle of the object's visible part.
  const ObjectId target = KeyTarget();
  const std::optional<ObjectRef> ref = Find(target);
  const std::optional<TBounds> b = ref ? BoundsOf(Doc(), *ref) : std::nullopt;
  if (!b) return;
  const QPoint s = ScrollOffset();
  const QRect box(Saturate32(b->Left - std::int64_t{s.x()}), Saturate32(b->Top - std::int64_t{s.y()}), b->Width,
                  b->Height);
  const QRect shown = box & rect();
  OpenPopup(target, mapToGlobal(shown.isEmpty() ? rect().center() : shown.center()));
}

void TfrmClock::MakeObjectFromKeyboard(TToolMode tool) {
  if (tool != TToolMode::Label && tool != TToolMode::Line) return;
  // Choosing the tool marks the document; its object follows at once.
  ctx_.model.MarkChanged(DocumentModel::MarkingCommand::ObjectToolChosen);
  const float z = Doc().ZoomFactor;
  const QSize pagePixels = ctx_.state.PagePixelSize();
  const TSize page{pagePixels.width(), pagePixels.height()};
  const QPoint s = ScrollOffset();
  std::vector<TBounds> existing;
  for (const PageObject& o : ctx_.model.PageObjects(0, 0)) existing.push_back(o.Box);
  const int cascade = std::max(1, Round(static_cast<long double>(z) * 10));
  SelectFromKeyboard(kNoObject);
  if (tool == TToolMode::Label) {
    // The box a click with the label tool makes.
    const int textHeight =
        TextHeight(NewLabelRecord({}, ctx_.state.LabelDefaults(), z, ctx_.state.PixelsPerInch()).Font);
    const TBounds size = NewLabelBox({}, z, textHeight);
    TBounds at = PlaceNewObject({size.Width, size.Height}, VisiblePage(), page, existing, cascade);
    at.Left -= s.x();
    at.Top -= s.y();
    MakeLabel(at);
    return;
  }
  // A level line an inch long at the zoom, in the default pen.
  const int length = std::max(1, Round(static_cast<long double>(ctx_.state.PixelsPerInch()) * z));
  const TBounds at = PlaceNewObject({length, 1}, VisiblePage(), page, existing, cascade);
  const LineStyle pen = ctx_.state.DefaultLinePen();
  LineShape line;
  line.Pen.Width = pen.Width;
  line.Pen.Color = pen.Color;
  line.Tag = kTagPlain;
  const TPoint from{at.Left - s.x(), at.Top - s.y()};
  FitLine(line, from, {from.x + length - 1, from.y}, z);
  MakeLine(line);
  setFocus(Qt::OtherFocusReason);
}
