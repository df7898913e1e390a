#pragma once
// The table window: the event table as an editable grid, the time totals and
// the scale under it. It floats above the main window for the whole run.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/Workspace.h"
#include "clock/TimeScale.h"
#include "table/EventTable.h"
#include "table/GridNavigation.h"
#include "table/TDrawGrid.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

class TfrmGrid : public QWidget, private TDrawGridEvents {
  Q_OBJECT
 public:
  // Also makes the colour dialog when start-up has not made one.
  TfrmGrid(Workspace& ws, QWidget* parent = nullptr);
  ~TfrmGrid() override;

  EventTable& Table() { return table_; }
  const EventTable& Table() const { return table_; }

  void SetTimeLabels(const TimeTotals& totals);
  void SetScaleCaption(TimeScale scale);
  // Repaints every cell (after the table changed from outside).
  void RepaintGrid();
  // The table commands hide the cell editor while they move rows and show it
  // again afterwards, loaded from the row it now stands on.
  void HideEditor();
  void ShowEditor();

  static constexpr int kHelpContext = 302;

  TDrawGrid* DrawGrid1 = nullptr;
  QLabel* lblTimeUsed = nullptr;
  QLabel* lblTimeRemaining = nullptr;
  QLabel* lblScale = nullptr;
  QMenuBar* mnuMain = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* mniImportTable = nullptr;
  QAction* mniExportTable = nullptr;
  QAction* mniPrintSelection = nullptr;
  QAction* mniCut = nullptr;
  QAction* mniCopy = nullptr;
  QAction* mniPaste = nullptr;
  QAction* mniDelete = nullptr;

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
  enum class MenuCommand { None, Cut, Copy, Paste, Delete };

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
  void EdgeScroll(int direction);
  void EndRowBlock();
  QPoint CursorInGrid() const;
  void RepaintArrowAndBlock();

  void SetPressedCell(GridCellRef cell);
  void OpenColorDialog(int row);
  void StartTextDrag();
  void DrawGrid1EndDrag();

  Workspace& ws_;
  EventTable table_;
  std::unique_ptr<CanvasPicture> arrow_;  // the "ARROW" marker

  RowBlockDrag blockDrag_;
  bool selecting_ = false;
  bool edgeScrolling_ = false;
  int edgeDirection_ = 0;
  QRect confinement_;  // in grid client coordinates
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
  TfrmEditColor* ownEditColor_ = nullptr;
};
