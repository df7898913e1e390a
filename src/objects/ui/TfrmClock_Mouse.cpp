// The page window's mouse: the rubber band, the rubber line, moving objects,
// the handles' drags and dropping table text. Each press starts one drag of
// the PageDrag state, each move updates it, the release finishes it and the
// edit it returns goes to the document.
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "core/Cp1252.h"
#include "core/Rounding.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "editor/StorableText.h"
#include "objects/ui/PageLayers.h"
#include "objects/ui/TfrmClock.h"
#include "platform/CursorClip.h"

PageFrame TfrmClock::Frame() const {
  PageFrame f;
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  f.ClientOrigin = {origin.x(), origin.y()};
  f.Client = {width(), height()};
  const QSize page = ctx_.state.PagePixelSize();
  f.Page = {page.width(), page.height()};
  f.HorzScrollPos = ScrollOffset().x();
  f.VertScrollPos = ScrollOffset().y();
  const QPoint max = ctx_.state.ScrollMaximum();
  f.HorzScrollMax = max.x();
  f.VertScrollMax = max.y();
  f.ZoomFactor = Doc().ZoomFactor;
  return f;
}

void TfrmClock::ReleaseCursor() {
  if (ctx_.services.cursorClip) ctx_.services.cursorClip->Release();
}

void TfrmClock::ApplyView(const DragView& view) {
  if (CursorClip* clip = ctx_.services.cursorClip) {
    if (view.CursorClip) {
      const TRect& r = *view.CursorClip;
      const QRect q(r.left, r.top, r.Width(), r.Height());
      if (clip->Confinement() != q) clip->Confine(q);
    }
    if (view.PutCursorAt) clip->SetPosition(QPoint(view.PutCursorAt->x, view.PutCursorAt->y));
  }
  // The band's edge scrolling: the view follows the editor's scroll.
  if (view.Scroll.Horz || view.Scroll.Vert) ctx_.state.ScrollStep(view.Scroll.Horz, view.Scroll.Vert);
  // The dragged handle vanishes but stays on: hidden, it would lose the
  // mouse grab it holds, and the rest of the drag with it.
  if (view.HiddenHandle) Handles[*view.HiddenHandle]->SetVanished(true);
  // Nothing on the page changes under a move or a resize until the release.
  if ((view.Kind == DragKind::Move || view.Kind == DragKind::Resize) && !overlay_->HasStill()) {
    overlay_->Show({});
    overlay_->SetStill(grab());
  }
  overlay_->Show(view);
}

int TfrmClock::TextHeight(const FontRecord& font) const { return QFontMetrics(FontOfRecord(font)).height(); }

void TfrmClock::FormMouseDown(Qt::MouseButton button, QPoint screen) {
  if (button == Qt::RightButton) return;
  // Every label leaves text-editing mode, and a label that has the keyboard
  // focus gives it up: keys such as Delete then act on the page's objects.
  for (size_t i = 0; i < Doc().Labels.size(); ++i)
    if (Doc().Labels[i].Cursor == crIBeam)
      ctx_.model.SetLabelCursor(ctx_.model.IdOf({ObjectKind::Label, static_cast<int>(i)}), crHandMove);
  if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) setFocus(Qt::MouseFocusReason);
  lastScreen_ = screen;
  const PageFrame frame = Frame();
  if (ctx_.state.Tool() == TToolMode::Line) {
    const LineStyle pen = ctx_.state.DefaultLinePen();
    ApplyView(drag_.StartRubberLine(frame, {screen.x(), screen.y()}, TPen{pen.Color, pen.Width, psSolid, pmCopy}));
    return;
  }
  HideHandles();
  const bool label = ctx_.state.Tool() == TToolMode::Label;
  int textHeight = 0;
  if (label) {
    // The measuring label has the font a new label gets at this zoom.
    textHeight =
        TextHeight(NewLabelRecord({}, ctx_.state.LabelDefaults(), frame.ZoomFactor, ctx_.state.PixelsPerInch()).Font);
  }
  ApplyView(drag_.StartBand(frame, {screen.x(), screen.y()}, label ? BandTool::Label : BandTool::Select, textHeight));
  edgeTimer_->start();
}

void TfrmClock::DragMouseMove(QPoint screen) {
  // Whichever widget the pointer is over, a move feeds the drag under way.
  if (drag_.Kind() == DragKind::None || screen == lastScreen_) return;
  lastScreen_ = screen;
  ApplyView(drag_.Update({screen.x(), screen.y()}));
}

void TfrmClock::DragMouseUp(Qt::MouseButton button, QPoint screen) {
  ReleaseCursor();
  if (button == Qt::RightButton) return;
  // Bands and rubber lines end with any button but the right one; a move, a
  // resize and a line end with the left button that started them.
  const DragKind kind = drag_.Kind();
  if (kind == DragKind::None) return;
  if (button != Qt::LeftButton && kind != DragKind::Band && kind != DragKind::RubberLine) return;
  FinishDrag(screen);
}

void TfrmClock::FormMouseMove(QPoint screen) { DragMouseMove(screen); }

void TfrmClock::EdgeScrollTick() {
  if (drag_.Kind() != DragKind::Band) {
    edgeTimer_->stop();
    return;
  }
  // Held still against an edge, the band goes on scrolling the view.
  const QPoint screen = ctx_.services.cursorClip ? ctx_.services.cursorClip->Position() : QCursor::pos();
  const QPoint local = mapFromGlobal(screen);
  if (local.x() > 0 && local.y() > 0 && local.x() < width() && local.y() < height()) return;
  const DragView v = drag_.Update({screen.x(), screen.y()});
  if (v.Scroll.Horz || v.Scroll.Vert) ApplyView(v);
}

void TfrmClock::FormMouseUp(Qt::MouseButton button, QPoint screen) { DragMouseUp(button, screen); }

void TfrmClock::OpenPopup(ObjectId id, QPoint screen) {
  const auto ref = Find(id);
  if (!ref) return;
  PopupTarget = id;
  QMenu* menu = ref->Kind == ObjectKind::Label ? pumLabel : ref->Kind == ObjectKind::Picture ? pumBitmap : pumLine;
  menu->popup(screen);
}

void TfrmClock::ObjectMouseDown(ObjectId id, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint screen) {
  const auto ref = Find(id);
  if (!ref) return;
  if (button == Qt::RightButton || (buttons & Qt::RightButton)) {
    OpenPopup(id, screen);
    return;
  }
  const bool label = ref->Kind == ObjectKind::Label;
  if (!(buttons & Qt::LeftButton)) return;
  if (label && Doc().Labels[static_cast<size_t>(ref->Index)].Cursor == crIBeam) {
    // A label in text-editing mode takes the press in its text: the caret
    // goes where it was pressed.
    if (ref->Index != memoLabel_) {
      QPlainTextEdit* editor = WorkOnLabel(ref->Index)->Editor();
      editor->setTextCursor(editor->cursorForPosition(editor->viewport()->mapFromGlobal(screen)));
      editor->setFocus(Qt::MouseFocusReason);
    }
    return;
  }
  HideHandles();
  if (label) savedSelection_ = KeptSelection(id);
  // A label that had the focus leaves text-editing mode.
  setFocus(Qt::MouseFocusReason);
  lastScreen_ = screen;
  const std::vector<PageObject> objects = ctx_.model.PageObjects(ScrollOffset().x(), ScrollOffset().y());
  PageDrag::MoveStart start = drag_.StartMove(Frame(), {screen.x(), screen.y()}, id, objects, ctx_.state.Selection());
  if (!start.Unmarked.empty()) {
    std::vector<ObjectState> marks;
    for (ObjectId c : start.Unmarked)
      if (const auto r = Find(c)) marks.push_back({c, r->Kind, kTagPlain, PageObjectOf(Doc(), *r, c, 0, 0)->Visible});
    ctx_.model.MarkObjects(marks);
  }
  ctx_.state.SetSelection(start.SelectionList);
  ApplyView(start.View);
}

void TfrmClock::ObjectMouseMove(int, QPoint screen) { DragMouseMove(screen); }

void TfrmClock::ObjectMouseUp(int, Qt::MouseButton button, QPoint screen) { DragMouseUp(button, screen); }

void TfrmClock::HandleMouseDown(THandlePanel* handle, Qt::MouseButton button, QPoint screen, QPoint inHandle) {
  if (button != Qt::LeftButton) return;
  const ObjectId c = handle->Tag;
  const auto ref = Find(c);
  const auto object = ref ? PageObjectOf(Doc(), *ref, c, ScrollOffset().x(), ScrollOffset().y()) : std::nullopt;
  if (!object) return;
  lastScreen_ = screen;
  const TPoint press{inHandle.x(), inHandle.y()};
  if (handle->Handle <= hdW) {
    ApplyView(drag_.StartResize(Frame(), handle->Handle, *object, {screen.x(), screen.y()}, press));
    return;
  }
  if (ref->Kind != ObjectKind::Line) return;
  LineShape line = LineShapeOf(Doc().Lines[static_cast<size_t>(ref->Index)]);
  line.Box = object->Box;
  ApplyView(drag_.StartLineEnd(Frame(), handle->Handle, c, line, {screen.x(), screen.y()}, press));
  surface_->update();  // the line is hidden while its end is dragged
}

void TfrmClock::HandleMouseMove(QPoint screen) { DragMouseMove(screen); }

void TfrmClock::HandleMouseUp(Qt::MouseButton button, QPoint screen) { DragMouseUp(button, screen); }

void TfrmClock::FinishDrag(QPoint screen) {
  edgeTimer_->stop();
  const std::vector<PageObject> objects = ctx_.model.PageObjects(ScrollOffset().x(), ScrollOffset().y());
  const DragEdit edit = drag_.Finish({screen.x(), screen.y()}, objects);
  overlay_->Show({});
  overlay_->ClearStill();
  surface_->update();
  ApplyEdit(edit);
}

namespace {
TBounds ToPage(TBounds b, QPoint scroll) {
  b.Left = Saturate32(std::int64_t{b.Left} + scroll.x());
  b.Top = Saturate32(std::int64_t{b.Top} + scroll.y());
  return b;
}
}  // namespace

void TfrmClock::ApplyEdit(const DragEdit& edit) {
  DocumentModel& model = ctx_.model;
  if (const auto* band = std::get_if<BandEdit>(&edit)) {
    // The old multi-selection loses its marks; the objects inside the band
    // become the new one.
    std::vector<ObjectState> marks;
    const std::vector<ObjectState> states = model.ObjectStates();
    for (const ObjectState& s : states) {
      const bool inside = std::find(band->Selected.begin(), band->Selected.end(), s.Id) != band->Selected.end();
      if (inside)
        marks.push_back({s.Id, s.Kind, kTagMultiSelected, s.Visible});
      else if (s.Tag == kTagMultiSelected)
        marks.push_back({s.Id, s.Kind, kTagPlain, s.Visible});
    }
    model.MarkObjects(marks);
    ctx_.state.SetSelection(band->Selected);
    if (band->NewLabel) MakeLabel(*band->NewLabel);
    if (band->NewLine) MakeLine(*band->NewLine);
  } else if (const auto* move = std::get_if<MoveEdit>(&edit)) {
    std::vector<DocumentModel::ObjectMove> moves;
    for (const MoveEdit::Moved& m : move->Moves)
      moves.push_back({m.Id, Saturate32(std::int64_t{m.Left} + ScrollOffset().x()),
                       Saturate32(std::int64_t{m.Top} + ScrollOffset().y())});
    model.MoveObjects(moves);
    if (move->SingleObject) {
      // The one object listed, banded alone before, loses its marks.
      const ObjectId listed = move->Moves.empty() ? move->Pressed : move->Moves.front().Id;
      if (const auto ref = Find(listed); ref && TagOf(Doc(), *ref) == kTagMultiSelected)
        model.MarkObjects(std::vector<ObjectState>{{listed, ref->Kind, kTagPlain, true}});
      ctx_.state.SetSelection({});
      ShowHandles(move->Pressed);
    }
    // The pressed label takes the keys, also when it was moved with others.
    if (TClockMemo* memo = MemoOf(move->Pressed)) {
      memo->RestoreSelection(savedSelection_);
      memo->setFocus(Qt::MouseFocusReason);
    }
  } else if (const auto* resize = std::get_if<ResizeEdit>(&edit)) {
    HideHandles();
    const TBounds b = ToPage(resize->Box, ScrollOffset());
    model.ResizeObject(resize->Id, b.Left, b.Top, b.Width, b.Height);
    ShowHandles(resize->Id);
  } else if (const auto* end = std::get_if<LineEndEdit>(&edit)) {
    LineShape line = end->Line;
    line.Box = ToPage(line.Box, ScrollOffset());
    model.SetLineShape(end->Id, line);
    ShowHandles(end->Id);
  }
}

void TfrmClock::MakeLabel(const TBounds& viewBox) {
  ctx_.state.SetTool(TToolMode::Normal);
  const LabelRecord r = NewLabelRecord(ToPage(viewBox, ScrollOffset()), ctx_.state.LabelDefaults(), Doc().ZoomFactor,
                                       ctx_.state.PixelsPerInch());
  const ObjectId c = ctx_.model.AddLabel(r);
  ShowHandles(c);
  if (TClockMemo* memo = MemoOf(c)) memo->setFocus(Qt::OtherFocusReason);
}

void TfrmClock::MakeLine(const LineShape& viewLine) {
  ctx_.state.SetTool(TToolMode::Normal);
  LineShape line = viewLine;
  line.Box = ToPage(line.Box, ScrollOffset());
  ShowHandles(ctx_.model.AddLine(NewLineRecord(line)));
}

void TfrmClock::FormDragDrop(const QString& text, QPoint at) {
  const float z = Doc().ZoomFactor;
  LabelRecord r = NewLabelRecord({0, 0, 0, 0}, ctx_.state.LabelDefaults(), z, ctx_.state.PixelsPerInch());
  std::size_t replaced = 0;
  const std::string bytes = Utf8ToCp1252(text.toStdString(), &replaced);
  r.Lines = LinesOfText(text);
  // Measured as one line of the label's font, with a space after it.
  const QFontMetrics fm(FontOfRecord(r.Font));
  const int margin = Round(static_cast<long double>(z) * 8);
  r.Left = Saturate32(std::int64_t{at.x()} + ScrollOffset().x());
  r.Top = Saturate32(std::int64_t{at.y()} + ScrollOffset().y());
  r.Width = margin + fm.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(bytes)) + QLatin1Char(' '));
  r.Height = margin + fm.height();
  // A dropped label is a change of the document like any other: unmarked,
  // closing would drop it without asking.
  ShowHandles(ctx_.model.DropLabel(r));
  // Text from another program may hold what the document cannot: the label
  // keeps a "?" for each, and says so where it landed.
  if (replaced > 0) QToolTip::showText(mapToGlobal(at), ReplacedCharactersText(replaced), this);
}
