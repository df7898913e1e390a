#pragma once
// The owner-drawn grid of the table window: fixed title row and row-number
// column, scrolling by whole rows and columns, columns sized by dragging their
// borders in the title row, and one in-place editor that is always shown on
// the current cell. What the cells hold and how they look is the owner's: the
// grid asks it through TDrawGridEvents, as a stock grid control would.
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QRegion>

#include "core/Canvas.h"

class QPainter;
#include "table/GridGeometry.h"

class TDrawGrid;

class TDrawGridEvents {
 public:
  virtual ~TDrawGridEvents() = default;
  virtual void DrawGrid1DrawCells(Canvas& canvas, const GridGeometry& g, const TRect& clip) = 0;
  // False refuses the cell; the current cell then stays where it was.
  virtual bool DrawGrid1SelectCell(int col, int row) = 0;
  // A mask as QLineEdit takes it, or empty for a plain editor.
  virtual QString DrawGrid1GetEditMask(int col, int row) = 0;
  virtual QString DrawGrid1GetEditText(int col, int row) = 0;
  // The editor's text after a change the user made, unfilled mask positions
  // delivered as blanks.
  virtual void DrawGrid1SetEditText(int col, int row, const QString& text) = 0;
  // True swallows the key before the grid moves on it.
  virtual bool DrawGrid1KeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
  // Mouse events in client coordinates, after the grid's own handling.
  virtual void DrawGrid1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) = 0;
  virtual void DrawGrid1MouseMove(Qt::MouseButtons buttons, QPoint pos) = 0;
  virtual void DrawGrid1MouseUp(Qt::MouseButton button, QPoint pos) = 0;
  virtual void DrawGrid1TopLeftChanged() = 0;
  // The editor refused a change that brought a character the document
  // cannot hold (the first such character).
  virtual void DrawGrid1RefusedCharacter(const QString& character) { (void)character; }
};

// The in-place editor: hands Tab, Enter and the row keys to the grid.
class TInplaceEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TInplaceEdit(TDrawGrid* grid);
  // A masked editor with no place filled in (an empty time shows "__:__").
  bool MaskUnfilled() const;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;

 private:
  // An empty time takes typing from its first place wherever it was
  // clicked: typing 0800 after a click behind the colon still gives 08:00.
  void CaretToFirstPlaceWhileUnfilled();

  TDrawGrid* grid_;
};

class TDrawGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  TDrawGrid(TDrawGridEvents& events, QWidget* parent = nullptr);

  const GridGeometry& Geometry() const { return g_; }
  int Col() const { return col_; }
  int Row() const { return row_; }
  int TopRow() const { return g_.TopRow; }
  void SetTopRow(int row);
  // Scrolls the fewest rows that bring the row into view in full.
  void ScrollRowIntoView(int row);
  int ColWidth(int col) const { return g_.ColWidths[static_cast<size_t>(col)]; }
  void SetColWidth(int col, int width);

  // Asks the owner through SelectCell; moves the current cell only when it
  // allows, and scrolls it into view.
  bool MoveCurrent(int col, int row);
  // Selects a cell the way a click does: also a refused one goes through the
  // owner's SelectCell.
  void ClickCell(int col, int row);

  bool EditorMode() const { return editorMode_; }
  // Hiding stores nothing new: each change was stored as it was typed.
  void HideEditor();
  // Loads the editor from the owner and shows it on the current cell.
  void ShowEditor();
  TInplaceEdit* InplaceEditor() const { return editor_; }
  // The editor's text as it shows, "_" in unfilled mask positions.
  QString EditorDisplayText() const;
  // New text for the editor where the row under it changed from outside;
  // not a change the user made.
  void ReloadEditorText(const QString& text);
  // Text put in at the caret as if typed there (over a selection), cut to
  // what the editor takes; an empty time takes it from its first place.
  void InsertIntoEditor(const QString& text);
  bool EditorShowing() const { return editorMode_ && editCol_ >= 0 && editor_->isVisible(); }
  int EditCol() const { return editCol_; }
  int EditRow() const { return editRow_; }
  bool EditorIsMasked() const { return !editor_->inputMask().isEmpty(); }

  QRect CellRect(int col, int row) const;
  GridCellRef MouseCoord(QPoint clientPos) const;
  void InvalidateCell(int col, int row);
  void InvalidateRows(int first, int last);
  void InvalidateAll();
  // Paints the invalid parts now.
  void PaintNow();
  int ScrollBarWidth() const;

  // The grid's key handling after the owner's: also called by the editor.
  void GridKeyDown(QKeyEvent* e, bool fromEditor);

  // The longest text the plain (unmasked) editor takes.
  int PlainEditorMaxLength = 32767;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void PaintCells(QPainter& painter, const TRect& clip);
  void UpdateScrollBars();
  void PlaceEditor();
  void LoadEditor();
  void EditorTextEdited();
  void ScrollIntoView(int col, int row);
  bool CanEdit(int col, int row) const { return col >= 1 && col <= 3 && row >= 1; }

  TDrawGridEvents& events_;
  GridGeometry g_;
  int col_ = 1;
  int row_ = 1;
  TInplaceEdit* editor_;
  bool editorMode_ = true;
  bool forwarding_ = false;  // a key sent on to the editor
  bool moving_ = false;
  bool loading_ = false;
  bool pendingLoad_ = false;  // ShowEditor during a move: load once the move is done
  QRegion dirty_;             // invalidated and not yet painted
  int editCol_ = -1;          // the cell the editor holds
  int editRow_ = -1;
  QString editorText_;  // the editor's display text as last loaded or delivered
  int sizingCol_ = -1;  // the column whose border is being dragged
  int sizingOffset_ = 0;
};
