// The table window's mouse: row blocks dragged over the row numbers, the
// swatch press that opens the colour dialog, and cell text dragged out.
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include "core/Cp1252.h"
#include "platform/CursorClip.h"
#include "platform/Dialogs.h"
#include "table/CellText.h"
#include "table/ui/TfrmGrid.h"

namespace {
bool IsTextCell(GridCellRef c) { return c.Col >= 1 && c.Col <= 3 && c.Row >= 1; }
bool IsSwatchCell(GridCellRef c) { return c.Col == GridGeometry::kSwatchCol && c.Row >= 1; }
}  // namespace

void TfrmGrid::DrawGrid1MouseDown(Qt::MouseButton button, Qt::MouseButtons, QPoint pos) {
  const GridCellRef cell = DrawGrid1->MouseCoord(pos);
  for (int c = 1; c <= 4; ++c) widthsAtMouseDown_[static_cast<size_t>(c - 1)] = DrawGrid1->ColWidth(c);
  mouseDownCell_ = cell;
  lastMoveCell_ = cell;
  SetPressedCell(cell);

  if (cell.Col == 0 && cell.Row >= 1) BeginRowBlock(cell.Row);

  if (button == Qt::LeftButton) {
    TableDragText.clear();
    if (IsTextCell(cell)) TableDragText = StoredText(cell.Col, cell.Row);
    dragArmed_ = !TableDragText.empty();
    dragStart_ = pos;
  }
}

void TfrmGrid::DrawGrid1MouseMove(Qt::MouseButtons buttons, QPoint pos) {
  if (blockDrag_.Active()) {
    // The pointer stays inside the data area while a block is dragged.
    pos.setX(std::clamp(pos.x(), confinement_.left(), confinement_.right()));
    pos.setY(std::clamp(pos.y(), confinement_.top(), confinement_.bottom()));
    if (blockDrag_.EdgeScrolling()) return;  // the edge steps read the cursor themselves
    if (const int dir = EdgeScrollDirection(DrawGrid1->Geometry(), pos.y()); dir != 0) {
      StartEdgeScroll(dir);
      return;
    }
    // The drag row is always a table row: the title row counts as the first
    // row shown, the space below row 180 as row 180.
    const GridCellRef cell = DrawGrid1->MouseCoord(pos);
    if (pos.y() < DrawGrid1->Geometry().TitleHeight())
      ExtendRowBlock(DrawGrid1->TopRow());
    else
      ExtendRowBlock(cell.Row < 0 ? GridGeometry::kRowCount - 1 : cell.Row);
    return;
  }

  if ((buttons & (Qt::LeftButton | Qt::RightButton)) && mouseDownCell_.IsCell()) {
    const GridCellRef cell = DrawGrid1->MouseCoord(pos);
    if (cell != lastMoveCell_) {
      lastMoveCell_ = cell;
      SetPressedCell(cell == mouseDownCell_ ? mouseDownCell_ : GridCellRef{});
    }
  }

  if (dragArmed_ && (buttons & Qt::LeftButton) &&
      (pos - dragStart_).manhattanLength() >= QApplication::startDragDistance())
    StartTextDrag();
}

void TfrmGrid::DrawGrid1MouseUp(Qt::MouseButton, QPoint pos) {
  if (blockDrag_.Active()) EndRowBlock();
  SetPressedCell({});
  dragArmed_ = false;
  const GridCellRef downCell = mouseDownCell_;
  mouseDownCell_ = lastMoveCell_ = {};
  if (IsSwatchCell(downCell) && DrawGrid1->MouseCoord(pos) == downCell) OpenColorDialog(downCell.Row);

  for (int c = 1; c <= 4; ++c) {
    if (widthsAtMouseDown_[static_cast<size_t>(c - 1)] != DrawGrid1->ColWidth(c)) {
      RepaintGrid();
      break;
    }
  }
}

void TfrmGrid::SetPressedCell(GridCellRef cell) {
  if (cell == pressedCell_) return;
  if (pressedCell_.IsCell()) DrawGrid1->InvalidateCell(pressedCell_.Col, pressedCell_.Row);
  pressedCell_ = cell;
  if (cell.IsCell()) DrawGrid1->InvalidateCell(cell.Col, cell.Row);
}

// --- row blocks ---

void TfrmGrid::BeginRowBlock(int row) {
  const GridGeometry& g = DrawGrid1->Geometry();
  // The data area: from just inside the title row to just below the rows
  // shown in full, left of the scroll bar.
  confinement_ = QRect(QPoint(0, GridGeometry::kRowHeight - 1), QPoint(g.ClientWidth - 1, g.VisibleRowsBottom()));
  if (ctx_.services.cursorClip)
    ctx_.services.cursorClip->Confine(
        QRect(DrawGrid1->viewport()->mapToGlobal(confinement_.topLeft()), confinement_.size()));
  RepaintArrowAndBlock();
  view_.CurrentRow = row;
  blockDrag_.Begin(row);
  view_.SelectionTop = view_.SelectionBottom = row;
  DrawGrid1->HideEditor();
  RepaintGrid();
}

void TfrmGrid::ExtendRowBlock(int row) {
  row = std::clamp(row, 1, GridGeometry::kRowCount - 1);
  if (row == blockDrag_.DragRow) return;
  const auto changed = blockDrag_.MoveTo(row);
  view_.SelectionTop = blockDrag_.Top();
  view_.SelectionBottom = blockDrag_.Bottom();
  DrawGrid1->InvalidateRows(changed.First, changed.Last);
  DrawGrid1->PaintNow();
}

void TfrmGrid::StepRowBlock(BlockStep step) {
  if (blockDrag_.Active()) return;  // the mouse has the block
  if (!view_.HasSelection()) {
    RepaintArrowAndBlock();
    view_.SelectionTop = view_.SelectionBottom = view_.CurrentRow;
    blockDrag_.Anchor = blockDrag_.DragRow = view_.CurrentRow;
    // As with the mouse: typing or moving the cell cursor ends the block.
    DrawGrid1->HideEditor();
    DrawGrid1->InvalidateRows(view_.CurrentRow, view_.CurrentRow);
  } else if (blockDrag_.Top() != view_.SelectionTop || blockDrag_.Bottom() != view_.SelectionBottom) {
    // A block that a table command set: its lower end moves.
    blockDrag_.Anchor = view_.SelectionTop;
    blockDrag_.DragRow = view_.SelectionBottom;
  }
  const int target = BlockStepTarget(blockDrag_.DragRow, step, DrawGrid1->Geometry().FullyVisibleRows());
  DrawGrid1->ScrollRowIntoView(target);
  ExtendRowBlock(target);
  DrawGrid1->PaintNow();
}

void TfrmGrid::StartEdgeScroll(int direction) {
  blockDrag_.StartEdgeScroll(direction);
  EdgeScrollStep();
  if (blockDrag_.EdgeScrolling()) tmrEdgeScroll->start();
}

// One row further at the edge; the top-row handler, which reads the
// cursor, decides whether another step follows.
void TfrmGrid::EdgeScrollStep() {
  if (!blockDrag_.EdgeScrolling()) {
    tmrEdgeScroll->stop();
    return;
  }
  edgeGoesOn_ = false;
  const GridGeometry& g = DrawGrid1->Geometry();
  if (blockDrag_.EdgeDirection > 0) {
    if (g.LastFullyVisibleRow() >= GridGeometry::kRowCount - 1) return StopEdgeScroll();
    DrawGrid1->SetTopRow(g.TopRow + 1);
    ExtendRowBlock(std::min(DrawGrid1->Geometry().LastFullyVisibleRow() + 1, GridGeometry::kRowCount - 1));
  } else {
    if (g.TopRow <= 1) return StopEdgeScroll();
    DrawGrid1->SetTopRow(g.TopRow - 1);
    ExtendRowBlock(DrawGrid1->TopRow());
  }
  RepaintGrid();
  if (!edgeGoesOn_) StopEdgeScroll();
}

void TfrmGrid::StopEdgeScroll() {
  tmrEdgeScroll->stop();
  if (!blockDrag_.EdgeScrolling()) return;
  blockDrag_.StopEdgeScroll();
  RepaintGrid();
}

void TfrmGrid::DrawGrid1TopLeftChanged() {
  if (!blockDrag_.EdgeScrolling()) return;
  const QPoint p = CursorInGrid();
  const GridGeometry& g = DrawGrid1->Geometry();
  if (blockDrag_.EdgeDirection > 0)
    edgeGoesOn_ = p.y() >= confinement_.bottom() - 1 && g.LastFullyVisibleRow() < GridGeometry::kRowCount - 1;
  else
    edgeGoesOn_ = p.y() <= confinement_.top() + 1 && g.TopRow > 1;
}

QPoint TfrmGrid::CursorInGrid() const {
  const QPoint global = ctx_.services.cursorClip ? ctx_.services.cursorClip->Position() : QCursor::pos();
  return DrawGrid1->viewport()->mapFromGlobal(global);
}

void TfrmGrid::EndRowBlock() {
  tmrEdgeScroll->stop();
  blockDrag_.End();
  if (ctx_.services.cursorClip) ctx_.services.cursorClip->Release();
  RepaintGrid();
}

// --- the colour dialog ---

void TfrmGrid::OpenColorDialog(int row) {
  const std::optional<EventRow> r = ctx_.shell.ChooseRowColors(row, Table().Row(row));
  if (!r) return;
  // The page window draws the clock anew from the changed row.
  ctx_.model.SetRowColors(row, r->Foreground, r->Background.Color);
  RepaintGrid();
}

// --- dragging text out ---

void TfrmGrid::StartTextDrag() {
  dragArmed_ = false;
  const QString text = QString::fromStdString(Cp1252ToUtf8(TableDragText));
  if (RunTextDrag) {
    RunTextDrag(text);
  } else {
    auto* drag = new QDrag(DrawGrid1);
    auto* mime = new QMimeData;
    mime->setText(text);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
  }
  DrawGrid1EndDrag();
}

void TfrmGrid::DrawGrid1EndDrag() {
  // The drag took the button release: nothing else will end the press.
  editorPress_ = false;
  dragFromEditor_ = false;
  SetPressedCell({});
  mouseDownCell_ = lastMoveCell_ = {};
}

bool TfrmGrid::EditorEvent(QEvent* event) {
  TInplaceEdit* editor = DrawGrid1->InplaceEditor();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      editorPress_ = true;
      editorPressSpent_ = false;
      return false;
    case QEvent::MouseButtonRelease:
      editorPress_ = false;
      editorPressSpent_ = false;
      return false;
    case QEvent::MouseMove: {
      if (editorPressSpent_) return true;  // the press is over for the editor too
      if (!editorPress_) return false;
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (editor->rect().contains(p)) return false;
      const std::string shown =
          EditorDragText(DrawGrid1->EditorDisplayText().toStdString(), DrawGrid1->EditorIsMasked());
      if (shown.empty()) {
        editorPress_ = false;
        editorPressSpent_ = true;
        return true;
      }
      TableDragText = Utf8ToCp1252(shown);
      dragFromEditor_ = true;
      StartTextDrag();
      return true;
    }
    case QEvent::DragEnter:
      // Back into the editor it came from: the drag is called off. The editor
      // takes no other drops.
      if (dragFromEditor_) QDrag::cancel();
      event->ignore();
      return true;
    default: return false;
  }
}
