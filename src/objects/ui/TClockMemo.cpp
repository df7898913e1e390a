#include "objects/ui/TClockMemo.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>

#include "core/Cp1252.h"
#include "objects/ObjectGeometry.h"
#include "objects/ui/LabelEditor.h"
#include "output/RenderPage.h"
#include "platform/Resources.h"

QString ResolvedFontFamily(const std::string& name) {
  if (name == "Arial") return QStringLiteral("Liberation Sans");
  if (name == "Courier New") return QStringLiteral("Liberation Mono");
  if (name == "Times New Roman") return QStringLiteral("Liberation Serif");
  return QString::fromStdString(Cp1252ToUtf8(name));
}

QFont FontOfRecord(const FontRecord& f) {
  QFont font(ResolvedFontFamily(f.Name));
  // Negative heights are the character height, positive ones the cell
  // height; both are close enough to Qt's pixel size. Sizes beyond any page
  // are drawn at a size that still fits the glyph caches.
  const std::int64_t h = f.Height < 0 ? -std::int64_t{f.Height} : f.Height;
  font.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(h == 0 ? 13 : h, 1, 4096)));
  font.setBold(f.Style & fsBold);
  font.setItalic(f.Style & fsItalic);
  font.setUnderline(f.Style & fsUnderline);
  font.setStrikeOut(f.Style & fsStrikeOut);
  return font;
}

QColor PageColor(TColor c) {
  const TColor resolved = ResolveColor(c);
  return QColor(RedOf(resolved), GreenOf(resolved), BlueOf(resolved));
}

std::vector<std::string> LinesOfText(const QString& text) {
  QStringList parts = text.split(QLatin1Char('\n'));
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(parts.size()));
  for (const QString& p : parts) lines.push_back(Utf8ToCp1252(p.toStdString()));
  return lines;
}

QString TextOfLines(const std::vector<std::string>& lines) {
  QString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += QLatin1Char('\n');
    text += QString::fromStdString(Cp1252ToUtf8(lines[i]));
  }
  return text;
}

namespace {
// A label reads as text; its name is its text (ShowRecord keeps it).
QAccessibleInterface* LabelAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("TClockMemo") && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
  return nullptr;
}
}  // namespace

TClockMemo::TClockMemo(QWidget* parent) : QFrame(parent) {
  static const bool accessible = (QAccessible::installFactory(LabelAccessible), true);
  (void)accessible;
  // As focusable as the editor it stands for, so that the focus can reach it.
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

void TClockMemo::ShowRecord(const LabelRecord& r, QPoint offset) {
  const bool wasShowing = showing_;
  showing_ = true;
  tag_ = r.Tag;
  setGeometry(ClampWidgetCoord(std::int64_t{r.Left} - offset.x()), ClampWidgetCoord(std::int64_t{r.Top} - offset.y()),
              std::clamp(r.Width, 0, kMaxWidgetCoord), std::clamp(r.Height, 0, kMaxWidgetCoord));
  const QFont font = FontOfRecord(r.Font);
  if (font != this->font()) setFont(font);
  // The editor takes the font and the colours from the label.
  const std::pair<TColor, TColor> colors{r.Color, r.Font.Color};
  if (colors != colors_) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, PageColor(r.Color));
    pal.setColor(QPalette::Text, PageColor(r.Font.Color));
    pal.setColor(QPalette::WindowText, Qt::black);  // the frame
    setPalette(pal);
    colors_ = colors;
  }
  const int frame = r.BorderStyle == TBorderStyle::bsSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
  if (frame != frameStyle()) setFrameStyle(frame);
  readOnly_ = r.ReadOnly;
  wantTabs_ = r.WantTabs;
  wordWrap_ = r.WordWrap;
  alignment_ = r.Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
               : r.Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                           : Qt::AlignLeft;
  if (!hasText_ || r.Lines != lines_) {
    hasText_ = true;
    lines_ = r.Lines;
    shownText_ = TextOfLines(lines_);
    setAccessibleName(shownText_);  // read out before any editor exists
  }
  look_.Show(r);
  // Text-editing mode is the editor's.
  if (r.Cursor == crIBeam) Editor();
  if (editor_) ShowInEditor();
  SetMode(r.Cursor == crIBeam ? crIBeam : crHandMove);
  setVisible(r.Visible);
  update();
  showing_ = wasShowing;
}

void TClockMemo::ShowInEditor() {
  editor_->setFrameStyle(frameStyle());
  editor_->setReadOnly(readOnly_);
  editor_->setTabChangesFocus(!wantTabs_);
  const QPlainTextEdit::LineWrapMode wrap = wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (editor_->lineWrapMode() != wrap) editor_->setLineWrapMode(wrap);
  QTextDocument* doc = editor_->document();
  if (doc->defaultTextOption().alignment() != alignment_) {
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(alignment_);
    doc->setDefaultTextOption(option);
  }
  if (LinesOfText(editor_->toPlainText()) != lines_) editor_->setPlainText(shownText_);
  editor_->SetMarked(tag_ == kTagMultiSelected);
  editor_->viewport()->update();
}

QPlainTextEdit* TClockMemo::Editor() {
  if (!editor_) MakeEditor(Qt::OtherFocusReason);
  return editor_;
}

void TClockMemo::MakeEditor(Qt::FocusReason reason) {
  const bool wasShowing = showing_;
  showing_ = true;
  editor_ = new LabelEditor(this);
  editor_->setGeometry(rect());
  editor_->viewport()->installEventFilter(this);
  editor_->OnFocusOut = [this](QFocusEvent* e) { EditorLostFocus(e); };
  editor_->OnFocusNext = [this](bool next) { return OnFocusNext && OnFocusNext(next); };
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_ && OnTextEdited) OnTextEdited(LinesOfText(editor_->toPlainText()));
  });
  ShowInEditor();
  shownCursor_ = -1;
  SetMode(cursor_);
  editor_->show();
  // The focus the label itself has goes to the editor with its reason;
  // from now on the editor takes the label's focus.
  if (QApplication::focusWidget() == this) editor_->setFocus(reason);
  setFocusProxy(editor_);
  showing_ = wasShowing;
}

void TClockMemo::Reset() {
  cursor_ = crHandMove;
  if (!editor_) return;
  setFocusProxy(nullptr);
  editor_->disconnect(this);
  editor_->OnFocusOut = nullptr;
  editor_->OnFocusNext = nullptr;
  // The focus it has goes nowhere else on the way out: the label it now
  // serves takes the focus when the page gives it.
  if (editor_->hasFocus()) editor_->clearFocus();
  // The editor may be in the middle of its own event (a key that opened a
  // document): it goes once that is over.
  editor_->hide();
  editor_->deleteLater();
  editor_ = nullptr;
  update();
}

void TClockMemo::SetMode(int cursor) {
  cursor_ = cursor;
  if (cursor == crIBeam) Editor();
  const QCursor shape = cursor == crIBeam ? QCursor(Qt::IBeamCursor) : CustomCursor(crHandMove);
  if (editor_) editor_->viewport()->setCursor(shape);
  if (shownCursor_ != cursor) setCursor(shape);
  shownCursor_ = cursor;
}

TClockMemo::TextSelection TClockMemo::SavedSelection() const {
  // A label without its editor has the caret of new text: at the start.
  if (!editor_) return {};
  const QTextCursor c = editor_->textCursor();
  return {c.anchor(), c.position() - c.anchor()};
}

void TClockMemo::RestoreSelection(const TextSelection& s) {
  QPlainTextEdit* editor = Editor();
  QTextCursor c = editor->textCursor();
  const int end = editor->document()->characterCount() - 1;
  c.setPosition(std::clamp(s.Start, 0, end));
  c.setPosition(std::clamp(s.Start + s.Length, 0, end), QTextCursor::KeepAnchor);
  editor->setTextCursor(c);
}

bool TClockMemo::RouteMouse(QMouseEvent* m) {
  switch (m->type()) {
    case QEvent::MouseButtonPress:
      // The right button opens the popup menu in both modes.
      if (m->button() == Qt::RightButton || !TextEditing()) {
        if (OnMouseDown) OnMouseDown(m);
        return true;
      }
      return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      if (TextEditing()) return false;
      auto& handler = m->type() == QEvent::MouseMove ? OnMouseMove : OnMouseUp;
      if (handler) handler(m);
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      if (m->button() != Qt::LeftButton) return true;
      if (TextEditing()) return false;
      SetMode(crIBeam);
      if (OnModeChanged) OnModeChanged(crIBeam);
      // The second press of the double click starts text editing at once:
      // the caret goes where it was clicked.
      QPlainTextEdit* editor = Editor();
      editor->setTextCursor(
          editor->cursorForPosition(editor->viewport()->mapFromGlobal(m->globalPosition()).toPoint()));
      editor->setFocus();
      return true;
    }
    default: return false;
  }
}

bool TClockMemo::eventFilter(QObject* watched, QEvent* event) {
  if (editor_ && watched == editor_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: return RouteMouse(static_cast<QMouseEvent*>(event));
      default: break;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// Without its editor, the label takes the mouse itself; what it does not
// take (in text-editing mode, where the editor takes it) goes to the page.
void TClockMemo::mousePressEvent(QMouseEvent* event) {
  if (!RouteMouse(event)) event->ignore();
}
void TClockMemo::mouseMoveEvent(QMouseEvent* event) {
  if (!RouteMouse(event)) event->ignore();
}
void TClockMemo::mouseReleaseEvent(QMouseEvent* event) {
  if (!RouteMouse(event)) event->ignore();
}
void TClockMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!RouteMouse(event)) event->ignore();
}

void TClockMemo::wheelEvent(QWheelEvent* event) {
  // With its editor the label sees only what the editor left for the page.
  if (editor_) {
    event->ignore();
    return;
  }
  // The editor scrolls text that overflows the box; what it leaves goes on
  // to the page.
  QPlainTextEdit* editor = Editor();
  QWidget* viewport = editor->viewport();
  QWheelEvent copy(viewport->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                   event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                   event->source(), event->pointingDevice());
  QCoreApplication::sendEvent(viewport, &copy);
  event->setAccepted(copy.isAccepted());
}

void TClockMemo::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  // Keys always go to the text.
  if (!editor_) MakeEditor(event->reason());
}

void TClockMemo::EditorLostFocus(QFocusEvent* event) {
  // The focus that goes to a menu, a popup or another window (a file
  // dialog of Save As) comes back to the label: it stays in its mode, and
  // the document saved meanwhile keeps the mode as well.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason)
    return;
  if (TextEditing()) {
    SetMode(crHandMove);
    if (OnModeChanged) OnModeChanged(crHandMove);
  }
}

void TClockMemo::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (editor_) editor_->setGeometry(rect());
}

void TClockMemo::paintEvent(QPaintEvent* event) {
  // The editor, once made, covers the label.
  if (editor_) return;
  QPainter p(this);
  look_.Paint(p, rect(), event->rect(), this);
}
