/*
 * Shows a label record in a Qt text box and reports typing, presses and mode changes through
 * callbacks. ShowRecord brings the widget in line with the record; in the other direction, edits
 * leave as Windows-1252 lines. The cursor kept in cursor_ is also the mode, and it decides whether
 * the event filter hands the mouse to the callbacks or lets the editor have it. A double click
 * enters text editing and losing the focus ends it.
 */
#include "objects/TClockMemo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "core/Cp1252.h"
#include "objects/ObjectGeometry.h"
#include "platform/Resources.h"

// The comparison is exact and case-sensitive; a name that matches none of the three is only
// converted from Windows-1252 and left to Qt's own font matching.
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

QColor ScreenColor(TColor c) {
  // The top bit marks a system colour, with its index in the low byte: 0x8000000F has index 15 and
  // gives the button-face gray.
  if (c & 0x80000000u) {
    switch (c & 0xFF) {
      case 5: return Qt::white;                  // window background
      case 8: return Qt::black;                  // window text
      case 15: return QColor(0xC0, 0xC0, 0xC0);  // button face
      default: return Qt::white;
    }
  }
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

std::vector<std::string> LinesOfText(const QString& text) {
  QStringList parts = text.split(QLatin1Char('\n'));
  // Just one empty part is dropped: "a\n" gives one line, "a\n\n" gives "a" and an empty line, and
  // empty text gives no lines at all.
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

TClockMemo::TClockMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  document()->setDocumentMargin(1);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Text dragged from the table onto a label makes no new label, and it is
  // not typed into this one either.
  setAcceptDrops(false);
  // A scroll area's mouse events arrive at its viewport, so the filter has to sit there to see
  // them before the editor does.
  viewport()->installEventFilter(this);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_ && OnTextEdited) OnTextEdited(LinesOfText(toPlainText()));
  });
}

void TClockMemo::ShowRecord(const LabelRecord& r, QPoint offset) {
  // Set until the end of the method: setPlainText emits textChanged while it runs, and without the
  // flag the record's own text would be reported as typed by the user.
  showing_ = true;
  tag_ = r.Tag;
  // The offset is subtracted in 64 bits, so a position near the 32-bit limit cannot wrap around
  // before it is clamped.
  setGeometry(ClampWidgetCoord(std::int64_t{r.Left} - offset.x()), ClampWidgetCoord(std::int64_t{r.Top} - offset.y()),
              std::clamp(r.Width, 0, kMaxWidgetCoord), std::clamp(r.Height, 0, kMaxWidgetCoord));
  const QFont font = FontOfRecord(r.Font);
  if (font != this->font()) setFont(font);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, ScreenColor(r.Color));
  pal.setColor(QPalette::Text, ScreenColor(r.Font.Color));
  pal.setColor(QPalette::WindowText, Qt::black);  // the frame
  setPalette(pal);
  setFrameStyle(r.BorderStyle == TBorderStyle::bsSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setReadOnly(r.ReadOnly);
  setTabChangesFocus(!r.WantTabs);
  const QPlainTextEdit::LineWrapMode wrap = r.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (lineWrapMode() != wrap) setLineWrapMode(wrap);
  const Qt::Alignment align = r.Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
                              : r.Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
  if (document()->defaultTextOption().alignment() != align) {
    // The option is copied and only its alignment changed, so the document's other text settings
    // stay as they are.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(align);
    document()->setDefaultTextOption(option);
  }
  // The comparison is made on record lines, not on the raw text. When the user has just typed a
  // break after "a", the box holds "a\n" and the record "a"; both give one line, so the break is
  // not taken away. Setting the text would also clear the undo history.
  if (LinesOfText(toPlainText()) != r.Lines) setPlainText(TextOfLines(r.Lines));
  SetMode(r.Cursor == crIBeam ? crIBeam : crHandMove);
  setVisible(r.Visible);
  viewport()->update();
  showing_ = false;
}

// Does not call OnModeChanged: ShowRecord uses it to follow the record, and only the user's own
// mode changes are reported, by the event handlers.
void TClockMemo::SetMode(int cursor) {
  cursor_ = cursor;
  viewport()->setCursor(cursor == crIBeam ? QCursor(Qt::IBeamCursor) : CustomCursor(crHandMove));
}

TClockMemo::TextSelection TClockMemo::SavedSelection() const {
  const QTextCursor c = textCursor();
  // The length is negative when the caret stands before the anchor: anchor 8 and caret 3 give {8,
  // -5}, and restoring puts the caret back at that same end.
  return {c.anchor(), c.position() - c.anchor()};
}

void TClockMemo::RestoreSelection(const TextSelection& s) {
  QTextCursor c = textCursor();
  // The count includes the final paragraph separator, so "abc" counts 4 and its last caret
  // position is 3. Clamping to it covers text that has become shorter since the selection was
  // saved.
  const int end = document()->characterCount() - 1;
  c.setPosition(std::clamp(s.Start, 0, end));
  c.setPosition(std::clamp(s.Start + s.Length, 0, end), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

bool TClockMemo::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport()) return QPlainTextEdit::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      // The right button opens the popup menu in both modes.
      if (m->button() == Qt::RightButton || !TextEditing()) {
        if (OnMouseDown) OnMouseDown(m);
        // Returning true keeps the press from the editor, so in move mode neither its caret nor
        // its selection changes.
        return true;
      }
      return false;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      if (TextEditing()) return false;
      auto* m = static_cast<QMouseEvent*>(event);
      auto& handler = event->type() == QEvent::MouseMove ? OnMouseMove : OnMouseUp;
      if (handler) handler(m);
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(event);
      // Double clicks of other buttons are swallowed in both modes.
      if (m->button() != Qt::LeftButton) return true;
      if (!TextEditing()) {
        SetMode(crIBeam);
        if (OnModeChanged) OnModeChanged(crIBeam);
        // The second press of the double click starts text editing at once:
        // the caret goes where it was clicked.
        setTextCursor(cursorForPosition(m->position().toPoint()));
        // Text editing ends when the focus is lost, so the box must hold the focus once the mode
        // is on.
        setFocus();
        return true;
      }
      return false;
    }
    default: return QPlainTextEdit::eventFilter(watched, event);
  }
}

void TClockMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  // A popup of the label's own takes the focus only for a moment.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (TextEditing()) {
    SetMode(crHandMove);
    if (OnModeChanged) OnModeChanged(crHandMove);
  }
}

void TClockMemo::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (tag_ != kTagMultiSelected) return;
  QPainter p(viewport());
  // Squares in the label's own coordinates; the viewport lies inside the frame.
  const QPoint shift = viewport()->mapTo(this, QPoint(0, 0));
  // Subtracting the shift turns label coordinates into viewport ones: with the viewport at (1, 1),
  // a square starting at 0 is painted from -1 and its outer pixel is clipped.
  for (const TRect& sq : CornerMarks(width(), height()).Squares)
    p.fillRect(QRect(sq.left - shift.x(), sq.top - shift.y(), sq.Width(), sq.Height()), QColor(128, 128, 128));
}
