// The page on screen during a move drag: the real main and page windows with
// the clock face, 150 pictures, 150 lines and 200 labels, every object
// selected, moved one pixel per frame. "Frame" paints what one mouse move
// asks for (the outlines' old and new places, as the window would); "whole
// page" paints the entire page window each time, the worst a frame can be;
// "press and release" is a click that starts and ends a move of all 500.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include "PageWindow.h"
#include "objects/PageObjects.h"

namespace {

std::string BitmapFile(int i) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

Document FullPage() {
  Document doc;
  for (int r = 1; r <= 24; ++r) {
    doc.Table.Row(r).Start = (r < 10 ? "0" : "") + std::to_string(r) + ":00";
    doc.Table.Row(r).Stop = (r < 10 ? "0" : "") + std::to_string(r) + ":30";
  }
  for (int i = 0; i < 200; ++i) {
    LabelRecord l = NewLabelRecord({(i * 37) % 700, (i * 53) % 950, 60 + i % 40, 24}, StartupLabelStyle(96), 1.0f, 96);
    l.Lines = {"Label " + std::to_string(i)};
    l.Tag = kTagMultiSelected;
    doc.Labels.push_back(l);
  }
  for (int i = 0; i < 150; ++i) {
    PictureRecord p;
    p.Left = (i * 41) % 720, p.Top = (i * 59) % 980, p.Width = 50 + i % 30, p.Height = 40 + i % 20;
    p.Picture = {ImageClass::Bitmap, BitmapFile(i)};
    p.Stretch = true;
    p.Tag = kTagMultiSelected;
    doc.Pictures.push_back(p);
  }
  for (int i = 0; i < 150; ++i) {
    LineShape s;
    s.Pen.Width = 1 + i % 4;
    FitLine(s, {10 + (i * 5) % 700, 20 + (i * 7) % 900}, {100 + (i * 3) % 700, 60 + (i * 11) % 900}, 1.0f);
    s.Tag = kTagMultiSelected;
    doc.Lines.push_back(NewLineRecord(s));
  }
  return doc;
}

struct Page : BenchPageWindow {
  Page() {
    model.ReplaceDocument(FullPage());
    ws.frmClock->DrawClock();
    QApplication::processEvents();
  }
};

void MoveDrag(benchmark::State& state, bool wholePage) {
  Page p;
  TfrmClock* page = p.page();
  const QPoint start = page->mapToGlobal(QPoint(page->LabelRect(0).x() + 5, page->LabelRect(0).y() + 5));
  page->ObjectMouseDown(0, Qt::LeftButton, Qt::LeftButton, start);
  int step = 0;
  for (auto _ : state) {
    ++step;
    page->ObjectMouseMove(0, start + QPoint(step % 40, step % 30));
    if (wholePage)
      page->repaint();
    else
      QApplication::processEvents();
  }
  page->ObjectMouseUp(0, Qt::LeftButton, start);
  state.counters["objects"] = 500;
}

// The press that starts a move (it takes the still of the page) and the
// release that moves all 500 objects, without moving the mouse between.
void BM_PressAndRelease(benchmark::State& state) {
  Page p;
  TfrmClock* page = p.page();
  const QPoint at = page->mapToGlobal(QPoint(page->LabelRect(0).x() + 5, page->LabelRect(0).y() + 5));
  for (auto _ : state) {
    page->ObjectMouseDown(0, Qt::LeftButton, Qt::LeftButton, at);
    page->ObjectMouseUp(0, Qt::LeftButton, at);
    QApplication::processEvents();
  }
}

void BM_MoveDragFrame(benchmark::State& state) { MoveDrag(state, false); }
void BM_MoveDragWholePage(benchmark::State& state) { MoveDrag(state, true); }

}  // namespace

BENCHMARK(BM_MoveDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDragWholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressAndRelease)->Unit(benchmark::kMillisecond);
