#include "objects/ui/TfrmClock.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "clock/ClockPlacement.h"
#include "clock/ClockRenderer.h"
#include "clock/ui/Tsekshape.h"
#include "core/DeviceScale.h"
#include "core/OffsetCanvas.h"
#include "core/Rounding.h"
#include "document/DocumentClock.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ObjectGeometry.h"
#include "objects/ZoomArithmetic.h"
#include "objects/ui/PageLayers.h"
#include "objects/ui/RefusedPictures.h"
#include "objects/ui/TClockImage.h"
#include "objects/ui/TLine.h"
#include "output/RenderPage.h"
#include "platform/DeviceImage.h"
#include "platform/Dialogs.h"
#include "platform/DocumentPictures.h"
#include "platform/QtCanvas.h"

const Document& TfrmClock::Doc() const { return ctx_.model.Doc(); }

std::optional<ObjectRef> TfrmClock::Find(ObjectId id) const { return ctx_.model.Find(id); }

TfrmClock::TfrmClock(WindowContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  QFont font(QStringLiteral("Liberation Mono"));
  setFont(font);
  // The page takes the keys that act on its objects (TfrmClock_Keys.cpp).
  setFocusPolicy(Qt::StrongFocus);
  lblHidden = new QLabel(this);
  lblHidden->hide();

  auto menu = [this](const char* name, const char* del, QAction*& deleteItem, const char* props, QAction*& propsItem) {
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromLatin1(name));
    deleteItem = m->addAction(QStringLiteral("Delete"));
    deleteItem->setObjectName(QString::fromLatin1(del));
    m->addSeparator();
    propsItem = m->addAction(QStringLiteral("Properties"));
    propsItem->setObjectName(QString::fromLatin1(props));
    connect(deleteItem, &QAction::triggered, this, &TfrmClock::DeletePopupTarget);
    connect(propsItem, &QAction::triggered, this, &TfrmClock::EditPopupTarget);
    return m;
  };
  pumLabel = menu("pumLabel", "Delete1", Delete1, "Edit1", Edit1);
  pumBitmap = menu("pumBitmap", "mnidelete", mnidelete, "File1", File1);
  pumLine = menu("pumLine", "Delete2", Delete2, "Properties1", Properties1);

  shpClock = new Tsekshape(this);
  PlaceClockFace(0, 0);
  shpClock->show();

  surface_ = new PageSurface(this);
  surface_->setObjectName(QStringLiteral("PageSurface"));
  surface_->Painter = [this](QPainter& p, const QRect& r) { PaintSurface(p, r); };
  surface_->OnMouseDown = [this](QMouseEvent* e) {
    const QPoint screen = e->globalPosition().toPoint();
    const ObjectId hit = ObjectAt(surface_->mapTo(this, e->position().toPoint()));
    pressTarget_ = hit;
    if (hit != kNoObject)
      ObjectMouseDown(hit, e->button(), e->buttons(), screen);
    else
      FormMouseDown(e->button(), screen);
  };
  surface_->OnMouseMove = [this](QMouseEvent* e) {
    const QPoint screen = e->globalPosition().toPoint();
    if (!(e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) {
      pressTarget_ = kNoPress;
      // Hovering: pictures and lines show their own cursor, the page the tool's.
      const auto ref = Find(ObjectAt(surface_->mapTo(this, e->position().toPoint())));
      const bool editing =
          ref && ref->Kind == ObjectKind::Label && Doc().Labels[static_cast<size_t>(ref->Index)].Cursor == crIBeam;
      surface_->setCursor(CursorOfId(!ref ? toolCursor_ : editing ? crIBeam : crHandMove));
      return;
    }
    if (pressTarget_ != kNoObject && pressTarget_ != kNoPress)
      ObjectMouseMove(pressTarget_, screen);
    else
      FormMouseMove(screen);
  };
  surface_->OnMouseUp = [this](QMouseEvent* e) {
    const QPoint screen = e->globalPosition().toPoint();
    const ObjectId target = pressTarget_;
    if (!(e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) pressTarget_ = kNoPress;
    if (target != kNoObject && target != kNoPress)
      ObjectMouseUp(target, e->button(), screen);
    else
      FormMouseUp(e->button(), screen);
  };
  surface_->OnDrop = [this](QDropEvent* e) {
    e->acceptProposedAction();
    FormDragDrop(e->mimeData()->text(), surface_->mapTo(this, e->position().toPoint()));
  };
  surface_->OnWheel = [this](QWheelEvent* e) { LabelWheel(e); };
  surface_->AcceptsDropAt = [this](QPoint at) { return AcceptsDropAt(surface_->mapTo(this, at)); };
  // Bottom to top as the page paints them: pictures, lines, then labels, so
  // that the last item holding a point is the one a user sees there.
  surface_->AccessibleItems = [this] {
    const Document& doc = Doc();
    return static_cast<int>(doc.Pictures.size() + doc.Lines.size() + doc.Labels.size());
  };
  surface_->AccessibleItem = [this](int i) { return AccessibleItem(i); };
  surface_->setMouseTracking(true);
  surface_->show();

  memo_ = new TClockMemo(this);
  memo_->hide();
  BindMemo();

  for (int h = 0; h < kHandleCount; ++h) {
    auto* panel = new THandlePanel(static_cast<THandle>(h), this);
    panel->OnMouseDown = [this](THandlePanel* hp, QMouseEvent* e) {
      HandleMouseDown(hp, e->button(), e->globalPosition().toPoint(), e->position().toPoint());
    };
    panel->OnMouseMove = [this](THandlePanel*, QMouseEvent* e) { HandleMouseMove(e->globalPosition().toPoint()); };
    panel->OnMouseUp = [this](THandlePanel*, QMouseEvent* e) {
      HandleMouseUp(e->button(), e->globalPosition().toPoint());
    };
    Handles[static_cast<size_t>(h)] = panel;
  }
  overlay_ = new PageOverlay(this);
  overlay_->show();

  edgeTimer_ = new QTimer(this);
  edgeTimer_->setInterval(20);
  connect(edgeTimer_, &QTimer::timeout, this, &TfrmClock::EdgeScrollTick);

  connect(&ctx_.model, &DocumentModel::clockChanged, this, &TfrmClock::DocumentClockChanged);
  connect(&ctx_.model, &DocumentModel::pageChanged, this, &TfrmClock::DocumentPageChanged);
  connect(&ctx_.model, &DocumentModel::pageZoomed, this, &TfrmClock::DocumentZoomed);
  connect(&ctx_.model, &DocumentModel::zoomChanged, this, &TfrmClock::RedrawClock);
  connect(&ctx_.model, &DocumentModel::rowsChanged, this, &TfrmClock::RedrawClock);
  connect(&ctx_.model, &DocumentModel::typingEnded, this, &TfrmClock::RedrawClock);
  connect(&ctx_.model, &DocumentModel::documentReplaced, this, &TfrmClock::DrawClock);
  connect(&ctx_.model, &DocumentModel::objectsChanged, this, &TfrmClock::RebuildObjects);
  connect(&ctx_.model, &DocumentModel::objectEdited, this, &TfrmClock::ObjectEdited);
  connect(&ctx_.model, &DocumentModel::objectAdded, this, &TfrmClock::ObjectAdded);
  connect(&ctx_.model, &DocumentModel::pictureReplaced, this, [this](ObjectId id) {
    const auto ref = Find(id);
    if (ref && ref->Kind == ObjectKind::Picture)
      images_[static_cast<size_t>(ref->Index)] = std::make_unique<TClockImage>(picturePixels_);
  });
  connect(&ctx_.state, &EditorState::scrolled, this, [this](QPoint now, QPoint before) {
    const QPoint d = before - now;
    ShiftChildren(d.x(), d.y());
  });
  connect(&ctx_.state, &EditorState::pageLaidOut, this, &TfrmClock::PageLaidOut);
  connect(&ctx_.state, &EditorState::toolChanged, this, [this](TToolMode tool) { SetToolCursor(ToolCursor(tool)); });
  // A picture that could not be drawn is told once, after the paint that found it.
  auto* refused = new RefusedPictureNotice(
      ctx_.model,
      [this](const QString& text) {
        if (ctx_.services.dialogs) ctx_.services.dialogs->ShowError(window(), text);
      },
      this);
  picturePixels_.Refused = [refused](const PictureData& p, const QString& why) { refused->Refused(p, why); };
  RebuildObjects();
}

TfrmClock::~TfrmClock() = default;

void TfrmClock::DocumentClockChanged() {
  const QPoint scroll = ctx_.state.Scroll();
  PlaceClockFace(scroll.x(), scroll.y());
  update();
  RedrawClock();
}

void TfrmClock::RedrawClock() {
  // A whole new document is drawn once, when all of it is in place.
  if (!ctx_.model.Replacing()) DrawClock();
}

void TfrmClock::DocumentPageChanged() {
  // A centred clock stays centred on the new page; its size does not change,
  // so it is not drawn anew. A clock at Custom coordinates stays put.
  const Document& doc = Doc();
  if (!doc.Clock.Center || doc.Clock.Custom) return;
  const int ppi = ctx_.state.PixelsPerInch();
  const QPoint scroll = ctx_.state.Scroll();
  const int w = shpClock->width();
  const auto left = CenteredOffset(ppi, doc.Page.Width, doc.ZoomFactor, w);
  const auto top = CenteredOffset(ppi, doc.Page.Height, doc.ZoomFactor, w);
  shpClock->move(left ? *left - scroll.x() : shpClock->x(), top ? *top - scroll.y() : shpClock->y());
}

void TfrmClock::DocumentZoomed(int p, int d) {
  // The clock face is rescaled like every other child; the objects come
  // anew from their rescaled records.
  const QRect g = shpClock->geometry();
  const TBounds b = ZoomBounds({g.x(), g.y(), g.width(), g.height()}, p, d);
  shpClock->setGeometry(b.Left, b.Top, b.Width, b.Height);
}

void TfrmClock::DrawClock() {
  const Document& doc = Doc();
  const int ppi = ctx_.state.PixelsPerInch();
  const ClockFaceInputs in = ClockFaceInputsOf(doc, ppi);
  const bool placeable = ClockFaceOf(doc, ppi).Ok;
  // Settings that cannot be placed keep the picture the clock has.
  if (!placeable) return;
  ++clockRenders_;
  shpClock->DrawFace(in, doc.Table);
}

bool TfrmClock::PlaceClockFace(int sx, int sy) {
  const Document& doc = Doc();
  const ClockPlacementContext ctx = ClockPlacementContextOf(doc, ctx_.state.PixelsPerInch(), sx, sy);
  const ClockFaceControl current{shpClock->Pen.Width,     shpClock->Pen.Color, shpClock->TickLength,
                                 shpClock->SecondaryTick, shpClock->x(),       shpClock->y(),
                                 shpClock->width(),       shpClock->height()};
  const ClockPlacement placed = ::PlaceClockFace(current, doc.Clock, ctx);
  const ClockFaceControl& c = placed.Control;
  shpClock->Pen.Width = c.PenWidth;
  shpClock->Pen.Color = c.PenColor;
  shpClock->TickLength = c.TickLength;
  shpClock->SecondaryTick = c.SecondaryTick;
  shpClock->setGeometry(c.Left, c.Top, c.Width, c.Height);
  return placed.Ok;
}

void TfrmClock::ShiftChildren(int dx, int dy) {
  // The surface and the overlay cover the window and draw at the view
  // offset; everything else moves.
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w == surface_ || w == overlay_) continue;
    w->move(w->pos() + QPoint(dx, dy));
  }
  surface_->update();
}

void TfrmClock::PageLaidOut() {
  setGeometry(ctx_.state.PageWindowRect());
  update();
}

QPoint TfrmClock::ScrollOffset() const { return ctx_.state.Scroll(); }

void TfrmClock::resizeEvent(QResizeEvent*) {
  surface_->setGeometry(rect());
  overlay_->setGeometry(rect());
}

void TfrmClock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
}

void TfrmClock::SetToolCursor(int cursorId) {
  toolCursor_ = cursorId;
  surface_->setCursor(CursorOfId(cursorId));
}

// --- the objects from the document ---

TClockMemo* TfrmClock::WorkOnLabel(int labelIndex) {
  const std::vector<LabelRecord>& labels = Doc().Labels;
  if (labelIndex < 0 || static_cast<size_t>(labelIndex) >= labels.size()) return nullptr;
  if (labelIndex == memoLabel_) return memo_;
  // The label served so far leaves text-editing mode when it had the focus,
  // as it does when the focus goes to another label; the page paints it.
  if (memoLabel_ >= 0) {
    if (memo_->TextEditing() && memo_->isAncestorOf(QApplication::focusWidget()))
      ctx_.model.SetLabelCursor(MemoId(), crHandMove);
    surface_->update(LabelRect(memoLabel_));
    if (memo_->HasEditor()) keptSelections_[MemoId()] = memo_->SavedSelection();
  }
  memoLabel_ = -1;
  memo_->Reset();
  memoLabel_ = labelIndex;
  memo_->ShowRecord(labels[static_cast<size_t>(labelIndex)], ScrollOffset());
  if (const TClockMemo::TextSelection kept = KeptSelection(MemoId()); kept.Start != 0 || kept.Length != 0)
    memo_->RestoreSelection(kept);
  RaiseMarks();
  return memo_;
}

TClockMemo* TfrmClock::MemoOf(ObjectId label) {
  const auto ref = Find(label);
  return ref && ref->Kind == ObjectKind::Label ? WorkOnLabel(ref->Index) : nullptr;
}

TClockMemo::TextSelection TfrmClock::KeptSelection(ObjectId label) const {
  if (label == MemoId() && memo_->HasEditor()) return memo_->SavedSelection();
  const auto kept = keptSelections_.find(label);
  return kept == keptSelections_.end() ? TClockMemo::TextSelection{} : kept->second;
}

ObjectId TfrmClock::MemoId() const {
  return memoLabel_ < 0 ? kNoObject : ctx_.model.IdOf({ObjectKind::Label, memoLabel_});
}

QRect TfrmClock::LabelRect(int labelIndex) const {
  const std::vector<LabelRecord>& labels = Doc().Labels;
  if (labelIndex < 0 || static_cast<size_t>(labelIndex) >= labels.size()) return {};
  return LabelBox(labels[static_cast<size_t>(labelIndex)], ScrollOffset());
}

PageSurface::Item TfrmClock::AccessibleItem(int i) {
  const Document& doc = Doc();
  const QPoint scroll = ScrollOffset();
  if (i < 0) return {};
  auto index = static_cast<size_t>(i);
  if (index < doc.Pictures.size()) {
    const PictureRecord& r = doc.Pictures[index];
    QString name = PictureName(doc, index);
    name[0] = name[0].toUpper();
    return {name, WindowBox(r.Left, r.Top, r.Width, r.Height, scroll), r.Visible, true};
  }
  index -= doc.Pictures.size();
  if (index < doc.Lines.size()) {
    const LineRecord& r = doc.Lines[index];
    return {QStringLiteral("Line %1").arg(index + 1), WindowBox(r.Left, r.Top, r.Width, r.Height, scroll), r.Visible,
            true};
  }
  index -= doc.Lines.size();
  if (index >= doc.Labels.size()) return {};
  const LabelRecord& r = doc.Labels[index];
  return {labels_.Look(doc.Labels, static_cast<int>(index)).Text(), LabelBox(r, scroll), r.Visible, false};
}

void TfrmClock::BindMemo() {
  memo_->OnMouseDown = [this](QMouseEvent* e) {
    ObjectMouseDown(MemoId(), e->button(), e->buttons(), e->globalPosition().toPoint());
  };
  memo_->OnMouseMove = [this](QMouseEvent* e) { ObjectMouseMove(MemoId(), e->globalPosition().toPoint()); };
  memo_->OnMouseUp = [this](QMouseEvent* e) { ObjectMouseUp(MemoId(), e->button(), e->globalPosition().toPoint()); };
  memo_->OnTextEdited = [this](std::vector<std::string> lines) {
    if (memoLabel_ >= 0) ctx_.model.SetLabelText(MemoId(), lines);
  };
  memo_->OnModeChanged = [this](int cursor) {
    if (memoLabel_ >= 0) ctx_.model.SetLabelCursor(MemoId(), cursor);
  };
  // Tab goes on to the next label, Shift+Tab back to the one before; from
  // the last and the first it leaves the page's labels.
  memo_->OnFocusNext = [this](bool next) {
    const int to = memoLabel_ + (next ? 1 : -1);
    if (memoLabel_ < 0 || to < 0 || static_cast<size_t>(to) >= Doc().Labels.size()) return false;
    WorkOnLabel(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  };
}

void TfrmClock::LabelWheel(QWheelEvent* event) {
  // The wheel scrolls a label's text that runs below its box; elsewhere it
  // goes on to the page.
  event->ignore();
  const QPoint at = surface_->mapTo(this, event->position().toPoint());
  const auto ref = Find(ObjectAt(at));
  if (!ref || ref->Kind != ObjectKind::Label) return;
  const std::vector<LabelRecord>& labels = Doc().Labels;
  const QRect box = LabelRect(ref->Index);
  if (ref->Index != memoLabel_ && !labels_.Look(labels, ref->Index).Overflows(box.size(), surface_)) return;
  // Keys being typed into another label keep their place.
  if (ref->Index != memoLabel_ && memo_->isAncestorOf(QApplication::focusWidget())) return;
  QWidget* viewport = WorkOnLabel(ref->Index)->Editor()->viewport();
  QWheelEvent copy(viewport->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                   event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                   event->source(), event->pointingDevice());
  QCoreApplication::sendEvent(viewport, &copy);
  event->setAccepted(copy.isAccepted());
}

bool TfrmClock::AcceptsDropAt(QPoint at) const {
  // Text dropped on a label makes no new label.
  const auto ref = Find(ObjectAt(at));
  return !ref || ref->Kind != ObjectKind::Label;
}

void TfrmClock::RaiseMarks() {
  // The label editor lies below the handles and the overlay.
  memo_->raise();
  for (THandlePanel* h : Handles) h->raise();
  overlay_->raise();
}

void TfrmClock::RebuildObjects() {
  drag_.Cancel();
  overlay_->Show({});
  overlay_->ClearStill();
  HideHandles();
  // The focus leaves the labels first: hidden one after the other, they
  // would hand it on to each other.
  if (isAncestorOf(window()->focusWidget())) setFocus(Qt::OtherFocusReason);
  const Document& doc = Doc();
  // Every label starts afresh, as new, in the order of the records; the
  // editor serves the first label kept in text-editing mode.
  memoLabel_ = -1;
  memo_->Reset();
  memo_->hide();
  keptSelections_.clear();
  labels_.Reset(doc.Labels.size());
  images_.clear();
  stack_.clear();
  for (size_t i = 0; i < doc.Labels.size(); ++i)
    if (doc.Labels[i].Cursor == crIBeam) {
      WorkOnLabel(static_cast<int>(i));
      break;
    }
  images_.resize(doc.Pictures.size());
  for (auto& image : images_) image = std::make_unique<TClockImage>(picturePixels_);
  const ObjectEntries& ids = ctx_.model.Objects();
  for (const ObjectEntry& e : ids.Pictures) stack_.push_back(e.Id);
  for (const ObjectEntry& e : ids.Lines) stack_.push_back(e.Id);
  // The objects selected together when they were stored are selected again.
  std::vector<ObjectId> selected;
  for (const ObjectState& s : ctx_.model.ObjectStates())
    if (s.Tag == kTagMultiSelected) selected.push_back(s.Id);
  ctx_.state.SetSelection(std::move(selected));
  surface_->update();
}

void TfrmClock::ObjectAdded(ObjectId id) {
  // Objects are added after the others of their kind: every other object
  // keeps its place, and its id names it as before.
  const auto ref = Find(id);
  if (!ref) return;
  switch (ref->Kind) {
    case ObjectKind::Label:
      labels_.Inserted(ref->Index);
      if (memoLabel_ >= ref->Index) ++memoLabel_;
      break;
    case ObjectKind::Picture:
      images_.insert(images_.begin() + ref->Index, std::make_unique<TClockImage>(picturePixels_));
      stack_.push_back(id);
      break;
    case ObjectKind::Line: stack_.push_back(id); break;
  }
  surface_->update();
}

void TfrmClock::ObjectEdited(ObjectId id) {
  const Document& doc = Doc();
  const auto ref = Find(id);
  if (!ref) return;
  if (ref->Kind == ObjectKind::Label) {
    labels_.Edited(ref->Index);
    // The editor covers its label; the page repaints the others.
    if (ref->Index == memoLabel_)
      memo_->ShowRecord(doc.Labels[static_cast<size_t>(ref->Index)], ScrollOffset());
    else
      surface_->update();
  } else {
    surface_->update();
  }
}

namespace {
TRect At(std::int64_t left, std::int64_t top, const TRect& r) {
  return {Saturate32(left + r.left), Saturate32(top + r.top), Saturate32(left + r.right), Saturate32(top + r.bottom)};
}

// The gray marks of a picture or line with Tag 1, over its drawing, at the
// same size in window pixels whatever the device pixel ratio.
void PaintMarks(Canvas& c, const PictureRecord& r, const DeviceScale& d) {
  c.Brush = {RGBColor(128, 128, 128), bsSolid};
  for (const TRect& sq : CornerMarks(r.Width, r.Height).Squares) c.FillRect(d.Rect(At(r.Left, r.Top, sq)));
}
void PaintMarks(Canvas& c, const LineRecord& r, const DeviceScale& d) {
  for (const TRect& sq : LineEndMarks(LineShapeOf(r))) {
    const TRect s = d.Rect(At(r.Left, r.Top, sq));
    c.Brush = {RGBColor(128, 128, 128), bsSolid};
    c.FillRect(s);
    c.Brush = {clWhite, bsSolid};
    d.Frame(c, s);
  }
}
}  // namespace

void TfrmClock::PaintSurface(QPainter& p, const QRect& rect) {
  const Document& doc = Doc();
  const ObjectId hidden = drag_.Kind() == DragKind::LineEnd ? overlay_->Shown().HiddenLine : kNoObject;
  // Pictures and lines as paper shows them, at the view offset, drawn at
  // the screen's device pixels.
  p.setClipRect(rect);
  DeviceImage image(rect, p.device()->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied, Qt::transparent);
  const DeviceScale d(image.Ratio());
  {
    QtCanvas screen(image.Image());
    OffsetCanvas view(
        screen, {d.X(ScrollOffset().x()) + image.Device().left(), d.X(ScrollOffset().y()) + image.Device().top()});
    PagePictureImages pictures(images_, doc.Pictures, ScrollOffset(), rect);
    for (const ObjectId id : stack_) {
      const auto r = Find(id);
      if (!r) continue;
      const auto index = static_cast<size_t>(r->Index);
      if (r->Kind == ObjectKind::Picture) {
        const PictureRecord& rec = doc.Pictures[index];
        if (!rec.Visible) continue;
        if (rec.Picture.Class == ImageClass::None) {
          // Paper leaves out a picture of a class the program does not know;
          // the screen shows where it lies, so that it can be found and moved.
          view.Brush = {clBlack, bsSolid};
          d.Frame(view, d.Rect(At(rec.Left, rec.Top, {0, 0, rec.Width, rec.Height})));
        } else {
          RenderPicture(rec, index, view, &pictures, d.Scale());
        }
        if (rec.Tag == kTagMultiSelected) PaintMarks(view, rec, d);
      } else {
        const LineRecord& rec = doc.Lines[index];
        if (!rec.Visible || id == hidden) continue;
        RenderLine(rec, view, doc.ZoomFactor, LinePenStyle::Own, d.Scale());
        if (rec.Tag == kTagMultiSelected) PaintMarks(view, rec, d);
      }
    }
  }
  image.DrawOn(p);
  // The labels lie above the pictures and lines; the one the editor serves
  // is the editor's.
  labels_.Paint(p, doc.Labels, rect, ScrollOffset(), memo_->isVisible() ? memoLabel_ : -1, surface_);
}

ObjectId TfrmClock::ObjectAt(QPoint pt) const {
  const Document& doc = Doc();
  const QPoint scroll = ScrollOffset();
  // Labels lie above the pictures and lines.
  if (const int label = labels_.At(doc.Labels, std::int64_t{pt.x()} + scroll.x(), std::int64_t{pt.y()} + scroll.y());
      label >= 0)
    return ctx_.model.IdOf({ObjectKind::Label, label});
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    const auto ref = Find(*it);
    const auto box = ref ? BoundsOf(doc, *ref) : std::nullopt;
    if (!box) continue;
    const std::int64_t x = std::int64_t{pt.x()} + ScrollOffset().x() - box->Left;
    const std::int64_t y = std::int64_t{pt.y()} + ScrollOffset().y() - box->Top;
    if (x < 0 || y < 0 || x >= box->Width || y >= box->Height) continue;
    if (ref->Kind == ObjectKind::Picture) {
      if (doc.Pictures[static_cast<size_t>(ref->Index)].Visible) return *it;
    } else {
      const LineRecord& rec = doc.Lines[static_cast<size_t>(ref->Index)];
      if (rec.Visible && TLine::HitTest(rec, QPoint(static_cast<int>(x), static_cast<int>(y)))) return *it;
    }
  }
  return kNoObject;
}

void TfrmClock::BringToFront(ObjectId id) {
  const auto ref = Find(id);
  if (!ref) return;
  if (ref->Kind == ObjectKind::Label) {
    labels_.Raise(ref->Index);
    surface_->update(LabelRect(ref->Index));
    return;
  }
  auto it = std::find(stack_.begin(), stack_.end(), id);
  if (it != stack_.end()) {
    stack_.erase(it);
    stack_.push_back(id);
  }
  surface_->update();
}

void TfrmClock::HideHandles() {
  for (THandlePanel* h : Handles) h->hide();
  handleOwner_ = kNoObject;
}

void TfrmClock::ShowHandles(ObjectId id) {
  HideHandles();
  const auto ref = Find(id);
  const auto object = ref ? PageObjectOf(Doc(), *ref, id, ScrollOffset().x(), ScrollOffset().y()) : std::nullopt;
  if (!object) return;
  BringToFront(id);
  for (const HandlePlacement& hp : ::ShowHandles(*object)) {
    THandlePanel* h = Handles[hp.Handle];
    h->move(hp.TopLeft.x, hp.TopLeft.y);
    h->Tag = id;
    h->show();
    h->raise();
  }
  overlay_->raise();
  handleOwner_ = id;
}
