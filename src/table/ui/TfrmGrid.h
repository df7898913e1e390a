#pragma once
// The table window: the event table as an editable grid, the time totals and
// the scale under it. It floats above the main window for the whole run. A
// view of the document's rows: typing and the table commands change them
// through the DocumentModel, whose signals bring the grid up to date. The
// arrow row and the row block are the window's own.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/TimeScale.h"
#include "editor/DocumentModel.h"
#include "table/EventTable.h"
#include "table/GridNavigation.h"
#include "table/ui/TDrawGrid.h"
#include "ui/WindowContext.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

class TfrmGrid : public QWidget, private TDrawGridEvents {
  Q_OBJECT
 public:
  TfrmGrid(WindowContext& ctx, QWidget* parent = nullptr);
  // What the window's commands work with.
  WindowContext& Context() const { return ctx_; }
  ~TfrmGrid() override;

  // The document's rows, read only: changes go through the DocumentModel.
  const EventTable& Table() const;
  TableViewState& View() { return view_; }
  const TableViewState& View() const { return view_; }
  // A row block is being dragged over the row numbers (the mouse is held).
  bool DraggingRowBlock() const { return blockDrag_.Active(); }
  bool EdgeScrolling() const { return blockDrag_.EdgeScrolling(); }

  void SetTimeLabels(const TimeTotals& totals);
  // The time used and remaining on the dial, from the document's rows.
  void ShowTimeTotals();
  // A short message beside the totals (a refused character, what an import
  // could not keep); it stays until the next message or the next change
  // typed into a cell. An empty text clears it.
  void ShowStatus(const QString& text);
  void SetScaleCaption(TimeScale scale);
  // Repaints every cell (after the table changed from outside).
  void RepaintGrid();
  // The table commands hide the cell editor while they move rows and show it
  // again afterwards, loaded from the row it now stands on.
  void HideEditor();
  void ShowEditor();

  static constexpr int kHelpContext = 302;

  // The window's place and size into the preferences (at the end of the
  // run); the first showing puts them back where they still fit a screen.
  void SavePlace();

  TDrawGrid* DrawGrid1 = nullptr;
  QLabel* lblTimeUsed = nullptr;
  QLabel* lblTimeRemaining = nullptr;
  QLabel* lblScale = nullptr;
  QLabel* lblStatus = nullptr;
  QMenuBar* mnuMain = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* mniImportTable = nullptr;
  QAction* mniImportCalendar = nullptr;
  QAction* mniExportTable = nullptr;
  QAction* mniPrintSelection = nullptr;
  QAction* mniUndo = nullptr;
  QAction* mniRedo = nullptr;
  QAction* mniCut = nullptr;
  QAction* mniCopy = nullptr;
  QAction* mniPaste = nullptr;
  QAction* mniDelete = nullptr;
  // The colour and pattern dialog for the arrow row: the swatch's click
  // from the keyboard.
  QAction* mniColorPattern = nullptr;
  // Checked: rows pasted or imported without colours get distinct ones (the
  // user's preference, also in Format Clock).
  QAction* mniDistinctColors = nullptr;
  // Steps the rows at an edge while a row block is dragged there.
  QTimer* tmrEdgeScroll = nullptr;

  // The text a drag of a cell offers the page (Windows-1252, like the rows).
  std::string TableDragText;
  // Runs a drag of the given text; the default starts a drag-and-drop of
  // plain text. Tests put their own here, since a real drag holds the mouse.
  std::function<void(const QString& text)> RunTextDrag;

  // The enabling the menus work out when they open; shortcuts check it too.
  void mnuFileClick();
  void mnuEditClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class MenuCommand { None, Undo, Redo, Cut, Copy, Paste, Delete, ColorPattern };

  // The grid's events.
  void DrawGrid1DrawCells(Canvas& canvas, const GridGeometry& g, const TRect& clip) override;
  bool DrawGrid1SelectCell(int col, int row) override;
  QString DrawGrid1GetEditMask(int col, int row) override;
  QString DrawGrid1GetEditText(int col, int row) override;
  void DrawGrid1SetEditText(int col, int row, const QString& text) override;
  bool DrawGrid1KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void DrawGrid1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) override;
  void DrawGrid1MouseMove(Qt::MouseButtons buttons, QPoint pos) override;
  void DrawGrid1MouseUp(Qt::MouseButton button, QPoint pos) override;
  void DrawGrid1TopLeftChanged() override;
  void DrawGrid1RefusedCharacter(const QString& character) override;

  // The document's signals.
  void DocumentClockChanged();
  void DocumentRowsChanged(int first, int last);
  // The editor follows the stored text when the rows moved under it, unless
  // it shows that already in its typing form.
  void ReloadStaleEditor();

  // Start, Stop or Event of a row by grid column (1 to 3).
  const std::string& StoredText(int col, int row) const;
  void CreateMenus();
  void CreateLabels(QWidget* panel);
  static MenuCommand MenuCommandOf(const QKeyEvent& k);
  bool MenuCommandEnabled(MenuCommand cmd);
  void RunMenuCommand(MenuCommand cmd);
  bool EditorEvent(QEvent* event);

  // Row-block selection over the row numbers.
  void BeginRowBlock(int row);
  void ExtendRowBlock(int row);
  void StartEdgeScroll(int direction);
  void EdgeScrollStep();
  void StopEdgeScroll();
  void EndRowBlock();
  // Shift with a row key: starts a block at the arrow row or moves the end
  // of the block that is selected.
  void StepRowBlock(BlockStep step);
  QPoint CursorInGrid() const;
  void RepaintArrowAndBlock();

  bool RestorePlace();
  void SetPressedCell(GridCellRef cell);
  void OpenColorDialog(int row);
  void StartTextDrag();
  void DrawGrid1EndDrag();

  WindowContext& ctx_;
  TableViewState view_;
  std::unique_ptr<CanvasPicture> arrow_;  // the "ARROW" marker

  RowBlockDrag blockDrag_;
  bool edgeGoesOn_ = false;  // the top-row handler's verdict on the next edge step
  QRect confinement_;        // in grid client coordinates
  GridCellRef mouseDownCell_;
  GridCellRef pressedCell_;
  GridCellRef lastMoveCell_;
  std::array<int, 4> widthsAtMouseDown_{};
  bool editorPress_ = false;
  bool editorPressSpent_ = false;  // left the editor with nothing to drag
  bool dragFromEditor_ = false;
  bool dragArmed_ = false;  // a press on a cell with text, waiting for the threshold
  QPoint dragStart_;
  bool shownOnce_ = false;
};
