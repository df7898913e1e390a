// Many labels on the page: File > Open of a document with N labels until the
// program is idle again (the objects made, laid out and painted once), and
// a move drag of 5,000 selected objects, one mouse move per iteration. The
// real main and page windows, offscreen; run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "PageWindow.h"
#include "objects/PageObjects.h"

namespace {

// Labels of one line each, spread over a Letter page, so that every one of
// them is on screen somewhere when the page is scrolled.
Document Labels(int count, int tag) {
  Document doc;
  for (int i = 0; i < count; ++i) {
    LabelRecord l = NewLabelRecord({(i * 37) % 740, (i * 53) % 1000, 60 + i % 40, 24}, StartupLabelStyle(96), 1.0f, 96);
    l.Lines = {"Label " + std::to_string(i)};
    l.Tag = tag;
    doc.Labels.push_back(std::move(l));
  }
  return doc;
}

using Page = BenchPageWindow;

// Open to idle: the document replaced and the events it causes processed,
// the page painted once.
void BM_OpenLabels(benchmark::State& state) {
  const Document doc = Labels(static_cast<int>(state.range(0)), kTagPlain);
  const Document empty;
  Page p;
  for (auto _ : state) {
    p.model.ReplaceDocument(doc);
    p.ws.frmMain->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    p.model.ReplaceDocument(empty);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["labels"] = static_cast<double>(state.range(0));
}

// One mouse move of a drag of every object of a page of 5,000 selected
// labels, and what it asks to be painted.
void BM_DragFiveThousand(benchmark::State& state) {
  Page p;
  p.model.ReplaceDocument(Labels(5000, kTagMultiSelected));
  QApplication::processEvents();
  TfrmClock* page = p.ws.frmClock;
  const QPoint start = page->mapToGlobal(QPoint(page->LabelRect(0).x() + 5, page->LabelRect(0).y() + 5));
  page->ObjectMouseDown(0, Qt::LeftButton, Qt::LeftButton, start);
  int step = 0;
  for (auto _ : state) {
    ++step;
    page->ObjectMouseMove(0, start + QPoint(step % 40, step % 30));
    QApplication::processEvents();
  }
  page->ObjectMouseUp(0, Qt::LeftButton, start);
}

}  // namespace

BENCHMARK(BM_OpenLabels)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DragFiveThousand)->Unit(benchmark::kMillisecond);
