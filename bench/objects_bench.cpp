// The page's object logic that runs on every mouse event: a line hit test,
// the hit test of every line on a full page, a band selection over 500
// objects, and one move-drag update with 500 objects listed.
#include <benchmark/benchmark.h>

#include <vector>

#include "objects/LineGeometry.h"
#include "objects/PageDrag.h"

namespace {

LineShape Diagonal(int i) {
  LineShape line;
  line.Pen.Width = 1 + i % 7;
  FitLine(line, {10 + i * 3, 20 + i * 2}, {400 + i, 300 + i % 50}, 1.0f);
  return line;
}

// 150 labels, 150 pictures, 200 lines spread over a letter page.
std::vector<PageObject> FullPage() {
  std::vector<PageObject> objects;
  for (int i = 0; i < 500; ++i) {
    PageObject o;
    o.Id = 14 + i;
    o.Kind = i < 150 ? ObjectKind::Label : i < 300 ? ObjectKind::Picture : ObjectKind::Line;
    o.Box = {(i * 37) % 700, (i * 53) % 950, 40 + i % 60, 20 + i % 40};
    o.Visible = i % 17 != 0;
    o.From = {4, 4};
    o.To = {o.Box.Width - 4, o.Box.Height - 4};
    objects.push_back(o);
  }
  return objects;
}

void BM_LineHitTest(benchmark::State& state) {
  const LineShape line = Diagonal(3);
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LineHitTest(line, {x % line.Box.Width, (x * 7) % line.Box.Height}));
    ++x;
  }
}
BENCHMARK(BM_LineHitTest);

// What finding the line under the mouse costs with 200 lines on the page.
void BM_HitTestEveryLine(benchmark::State& state) {
  std::vector<LineShape> lines;
  for (int i = 0; i < 200; ++i) lines.push_back(Diagonal(i));
  const TPoint mouse{250, 200};
  for (auto _ : state) {
    int hits = 0;
    for (const LineShape& l : lines) hits += LineHitTest(l, {mouse.x - l.Box.Left, mouse.y - l.Box.Top});
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_HitTestEveryLine);

void BM_BandSelection500(benchmark::State& state) {
  const std::vector<PageObject> objects = FullPage();
  PageFrame frame;
  frame.Client = {816, 1056};
  frame.Page = {816, 1056};
  for (auto _ : state) {
    PageDrag drag;
    drag.StartBand(frame, {100, 100}, BandTool::Select, 0);
    drag.Update({600, 700});
    benchmark::DoNotOptimize(drag.Finish({600, 700}, objects));
  }
}
BENCHMARK(BM_BandSelection500);

void BM_MoveUpdate500(benchmark::State& state) {
  const std::vector<PageObject> objects = FullPage();
  std::vector<int> all;
  for (const PageObject& o : objects) all.push_back(o.Id);
  PageFrame frame;
  frame.Client = {816, 1056};
  frame.Page = {816, 1056};
  PageDrag drag;
  drag.StartMove(frame, {300, 300}, objects[0].Id, objects, all);
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(drag.Update({300 + x % 5, 300}));
    ++x;
  }
}
BENCHMARK(BM_MoveUpdate500);

}  // namespace
