#pragma once
// A label on the page: a real multi-line text box showing one label record
// (text, font, background, frame, mode) and writing what the user types back
// through the page window. In move mode (cursor "HandMove") its mouse presses
// go to the page window, which selects and moves it; in text-editing mode
// (I-beam) they place the caret and select text. Keys always go to the text.
// With Tag 1 it draws four gray corner squares over its text.
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "document/ObjectRecords.h"

class QMouseEvent;

// The face a record names, as this system provides it: the metric-compatible
// faces stand in for "Arial" and "Courier New".
QString ResolvedFontFamily(const std::string& recordName);
// The font of a record: pixel size from its height (clamped to what can be
// drawn), style bits, face.
QFont FontOfRecord(const FontRecord& font);
// A record colour for the screen; system colours as this system shows them.
QColor ScreenColor(TColor color);

// The label text as records keep it: one Windows-1252 string per line, no
// final empty line after a closing line break.
std::vector<std::string> LinesOfText(const QString& text);
QString TextOfLines(const std::vector<std::string>& lines);

class TClockMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TClockMemo(QWidget* parent);

  // Shows the record: bounds (at the view offset), look, text, marks, mode.
  // Text equal to the box's own is not set again, so typing keeps its caret.
  void ShowRecord(const LabelRecord& record, QPoint viewOffset);
  bool TextEditing() const { return cursor_ == crIBeam; }
  int Tag() const { return tag_; }

  // The page window's handlers for presses in move mode and for the right
  // button; position in global coordinates.
  std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;
  // Text typed (Windows-1252 lines).
  std::function<void(std::vector<std::string>)> OnTextEdited;
  // The mode flag changes: double click (I-beam), losing the focus (HandMove).
  std::function<void(int cursor)> OnModeChanged;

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
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetMode(int cursor);

  int tag_ = 0;
  int cursor_ = crHandMove;
  bool showing_ = false;
};
