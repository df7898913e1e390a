#pragma once
// The label editor of the page: a multi-line text box over the label the user
// works with, showing its record (text, font, background, frame, mode) and
// writing what the user types back through the page window; the page paints
// every other label. In move mode (cursor "HandMove") its mouse presses
// go to the page window, which selects and moves it; in text-editing mode
// (I-beam) they place the caret and select text. Keys always go to the text.
// With Tag 1 it draws four gray corner squares over its text.
//
// It paints its label itself and makes its real text editor only when the
// user starts typing, selecting or scrolling there.
#include <QFrame>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/ObjectRecords.h"
#include "objects/ui/PageLabels.h"

class LabelEditor;
class QMouseEvent;
class QPlainTextEdit;

// The face a record names, as this system provides it: the metric-compatible
// faces stand in for "Arial" and "Courier New".
QString ResolvedFontFamily(const std::string& recordName);
// The font of a record: pixel size from its height (clamped to what can be
// drawn), style bits, face.
QFont FontOfRecord(const FontRecord& font);
// A record colour as the page draws it: system colours from the one colour
// table that paper and pictures use.
QColor PageColor(TColor color);

// The label text as records keep it: one Windows-1252 string per line, no
// final empty line after a closing line break.
std::vector<std::string> LinesOfText(const QString& text);
QString TextOfLines(const std::vector<std::string>& lines);

class TClockMemo : public QFrame {
  Q_OBJECT
 public:
  explicit TClockMemo(QWidget* parent);

  // Shows the record: bounds (at the view offset), look, text, marks, mode.
  // Text equal to the box's own is not set again, so typing keeps its caret.
  void ShowRecord(const LabelRecord& record, QPoint viewOffset);
  bool TextEditing() const { return cursor_ == crIBeam; }
  int Tag() const { return tag_; }

  // The label's text editor, made on first use (the focus, text-editing
  // mode, the text cursor): from then on it fills the label and takes its
  // mouse, keys and painting.
  QPlainTextEdit* Editor();
  bool HasEditor() const { return editor_ != nullptr; }
  // The label as new, for another record: its editor goes, and with it the
  // text, its undo, the selection and the focus; move mode.
  void Reset();

  // The page window's handlers for presses in move mode and for the right
  // button; position in global coordinates.
  std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;
  // Text typed (Windows-1252 lines).
  std::function<void(std::vector<std::string>)> OnTextEdited;
  // The mode flag changes: double click (I-beam), losing the focus (HandMove).
  std::function<void(int cursor)> OnModeChanged;
  // Tab or Shift+Tab leaving the text: true when the page moved the focus on.
  std::function<bool(bool next)> OnFocusNext;

  // The text selection kept across a press in move mode.
  struct TextSelection {
    int Start = 0;
    int Length = 0;
  };
  TextSelection SavedSelection() const;
  void RestoreSelection(const TextSelection& s);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void MakeEditor(Qt::FocusReason reason);
  void ShowInEditor();
  // The mouse in move mode and the right button: true when taken.
  bool RouteMouse(QMouseEvent* event);
  void EditorLostFocus(QFocusEvent* event);
  void SetMode(int cursor);

  LabelEditor* editor_ = nullptr;
  LabelLook look_;  // painted until the editor is made
  std::vector<std::string> lines_;
  QString shownText_;  // the lines as one text
  bool hasText_ = false;
  std::optional<std::pair<TColor, TColor>> colors_;  // background and text of the palette
  int tag_ = 0;
  int cursor_ = crHandMove;
  int shownCursor_ = -1;  // the cursor shape the label shows; -1 none yet
  bool readOnly_ = false;
  bool wantTabs_ = false;
  bool wordWrap_ = false;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool showing_ = false;
};
