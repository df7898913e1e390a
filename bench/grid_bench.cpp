// One full repaint of the table grid: the rows a standard table window shows,
// and all 181 rows at once; painted through QtCanvas into an image, and by the
// real window on its backing store. A repaint must stay well under one frame
// (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/Shell.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "platform/QtCanvas.h"
#include "platform/Resources.h"
#include "table/GridPainting.h"
#include "table/ui/TfrmGrid.h"

namespace {

EventTable BusyTable() {
  EventTable t;
  const TBrushStyle styles[] = {bsSolid, bsBDiagonal, bsFDiagonal, bsCross, bsDiagCross, bsHorizontal, bsVertical};
  for (int r = 1; r <= kEventRowCount; ++r) {
    auto& row = t.Row(r);
    row.Start = "12:30";
    row.Stop = "13:45";
    row.Event = "Weekly planning meeting with the whole team " + std::to_string(r);
    row.Foreground = {EventColors[static_cast<size_t>(r % 16)].Color, styles[r % 7]};
    row.Background = {EventColors[static_cast<size_t>((r + 5) % 16)].Color, bsSolid};
  }
  return t;
}

void PaintWholeGrid(benchmark::State& state, int clientHeight) {
  const EventTable table = BusyTable();
  TableViewState view;
  view.CurrentRow = 3;
  view.SelectionTop = 4;
  view.SelectionBottom = 6;
  GridGeometry g;
  g.ClientWidth = 431;
  g.ClientHeight = clientHeight;
  const QtPicture arrow(ArrowMarker());
  GridPaintContext ctx;
  ctx.Arrow = &arrow;
  QImage image(g.ClientWidth, g.ClientHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintGrid(canvas, g, table, view, 0, ctx, {0, 0, g.ClientWidth, g.ClientHeight});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The table window's grid: title row, 7 rows in full and one in part.
void BM_RepaintVisibleGrid(benchmark::State& state) { PaintWholeGrid(state, 209); }
BENCHMARK(BM_RepaintVisibleGrid)->Unit(benchmark::kMillisecond);

// Every row of the table on one tall surface.
void BM_RepaintAll181Rows(benchmark::State& state) {
  PaintWholeGrid(state, GridGeometry::kRowCount * (GridGeometry::kRowHeight + GridGeometry::kLineWidth));
}
BENCHMARK(BM_RepaintAll181Rows)->Unit(benchmark::kMillisecond);

// The real table window: its grid repainted on the screen's backing store,
// as RepaintGrid does after a table command.
void RepaintWindow(benchmark::State& state, int gridHeight) {
  DocumentModel model;
  EditorState editor;
  Shell ws{model, editor};
  TfrmGrid grid(ws.ctx);
  Document doc;
  doc.Table = BusyTable();
  model.ReplaceDocument(doc);
  grid.show();
  grid.resize(grid.width(), grid.height() - grid.DrawGrid1->height() + gridHeight);
  QCoreApplication::processEvents();
  for (auto _ : state) grid.RepaintGrid();
}

void BM_RepaintTableWindow(benchmark::State& state) { RepaintWindow(state, 213); }
BENCHMARK(BM_RepaintTableWindow)->Unit(benchmark::kMillisecond);

void BM_RepaintTableWindowAllRows(benchmark::State& state) {
  RepaintWindow(state, GridGeometry::kRowCount * (GridGeometry::kRowHeight + GridGeometry::kLineWidth) + 4);
}
BENCHMARK(BM_RepaintTableWindowAllRows)->Unit(benchmark::kMillisecond);

}  // namespace
