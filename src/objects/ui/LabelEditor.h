#pragma once
// The text editor of a label, made inside it when the user starts working
// with the label: a multi-line plain text box without scroll bars, context
// menu or drops, with the label's text margin; the label sets its frame,
// wrap, alignment and text, and it takes the font and colours from the
// label. It paints the marks of a multi-selected label over its text and
// tells the label when it loses the focus. The text stays at its top while
// the caret's line starts inside the box: a box a little less than two lines
// high shows its first line and what fits of the second, as it does on paper.
// The wheel scrolls the text freely.
#include <QPlainTextEdit>
#include <functional>

class LabelEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit LabelEditor(QWidget* parent);

  // Whether the four gray corner squares show.
  void SetMarked(bool marked);
  // After the editor's own handling of the focus loss.
  std::function<void(QFocusEvent*)> OnFocusOut;
  // Tab and Shift+Tab when they move the focus: true when it was moved.
  std::function<bool(bool next)> OnFocusNext;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void KeepTextAtTop();

  bool marked_ = false;
  bool pinning_ = false;  // the scroll is not the caret's: leave it
};
