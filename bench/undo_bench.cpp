// Undo and Redo on the model alone (what the views redraw comes on top):
// a Paste of 180 rows and a move of 500 objects taken back and brought again,
// and the memory 1,000 typing steps hold in a document with 100 pictures of
// 1 MiB each.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/DocumentModel.h"
#include "table/TableText.h"

namespace {

// Measures the model's history. Two benchmarks record one large step before the loop and then undo
// and redo it, so a pass ends in the state it began with; the third counts what many small steps
// keep. RowsText builds the pasted lines, with start times cycling from 00:10 to 00:59 so that the
// last part keeps two digits.
std::string RowsText(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    EventRow r;
    r.Start = "00:" + std::to_string(10 + i % 50);
    r.Event = "pasted event number " + std::to_string(i);
    text += RowLine(r) + "\r\n";
  }
  return text;
}

void BM_UndoRedoPaste180Rows(benchmark::State& state) {
  DocumentModel m;
  m.PasteRows(1, RowsText(180));
  for (auto _ : state) {
    m.Undo();
    m.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);  // items/s: undos and redos
}
BENCHMARK(BM_UndoRedoPaste180Rows)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoMove500Objects(benchmark::State& state) {
  Document d;
  for (int i = 0; i < 500; ++i) {
    // Mixes the kinds by remainder: 167 labels, 167 pictures and 166 lines make up the 500.
    if (i % 3 == 0) {
      LabelRecord r;
      r.Left = i, r.Width = 80, r.Height = 20;
      r.Lines = {"label " + std::to_string(i)};
      d.Labels.push_back(r);
    } else if (i % 3 == 1) {
      PictureRecord r;
      r.Left = i, r.Width = 40, r.Height = 40;
      r.Picture = {ImageClass::Bitmap, std::string(4096, 'p')};
      d.Pictures.push_back(r);
    } else {
      LineRecord r;
      r.Left = i;
      d.Lines.push_back(r);
    }
  }
  DocumentModel m;
  m.ReplaceDocument(d);
  std::vector<DocumentModel::ObjectMove> moves;
  // The moves are gathered for one MoveObjects call, so that the single Undo in the loop covers
  // them together.
  for (int c = 0; c < 500; ++c) moves.push_back({c, c + 10, 20});
  m.MoveObjects(moves);
  for (auto _ : state) {
    m.Undo();
    m.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoMove500Objects)->Unit(benchmark::kMicrosecond);

void BM_ThousandTypingStepsWithPictures(benchmark::State& state) {
  for (auto _ : state) {
    Document d;
    for (int i = 0; i < 100; ++i) {
      PictureRecord r;
      // The fill byte differs from picture to picture, so no two hold equal data.
      r.Picture = {ImageClass::Jpeg, std::string(std::size_t{1} << 20, static_cast<char>(i))};
      r.PopupMenu = "frmClock.pumBitmap";
      d.Pictures.push_back(r);
    }
    for (int row = 1; row <= 180; ++row) d.Table.Row(row).Event = "an event of a full table, " + std::to_string(row);
    DocumentModel m;
    m.ReplaceDocument(d);
    for (int step = 0; step < 1000; ++step) {
      // Rows go round: step 0 writes row 1, step 179 row 180, and step 180 row 1 again. EndTyping
      // closes the entry, so that the next one counts as a step of its own.
      m.StoreCell(1 + step % 180, EventField::Event, "typed " + std::to_string(step));
      m.EndTyping();
    }
    state.counters["steps"] = static_cast<double>(m.History().UndoSteps());
    state.counters["history_MiB"] = static_cast<double>(m.History().Bytes()) / (1 << 20);
  }
}
BENCHMARK(BM_ThousandTypingStepsWithPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
