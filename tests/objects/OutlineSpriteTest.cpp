// The move outlines of many objects, drawn once and copied at each step,
// show exactly the pixels the outlines drawn one by one show.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "objects/PageDrag.h"
#include "objects/ui/OutlineSprite.h"

namespace {

constexpr TPoint kOrigin{100, 200};  // the page window on the screen

PageFrame Frame(int width, int height) {
  PageFrame f;
  f.ClientOrigin = kOrigin;
  f.Client = {width, height};
  f.Page = {width, height};
  return f;
}

// Labels and lines in a grid inside the view (outlines clamped to the view
// are drawn as their unclamped shapes would be only inside it).
std::vector<PageObject> Grid(int count) {
  std::vector<PageObject> objects;
  for (int i = 0; i < count; ++i) {
    PageObject o;
    o.Id = i;
    o.Kind = i % 5 == 4 ? ObjectKind::Line : ObjectKind::Label;
    o.Box = {40 + (i % 20) * 17, 30 + (i / 20) * 23, 17 + i % 7, 11 + i % 5};
    if (o.Kind == ObjectKind::Line) o.From = {0, 0}, o.To = {o.Box.Width - 1, o.Box.Height - 1};
    objects.push_back(o);
  }
  return objects;
}

QImage Draw(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint) {
  QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::white);
  QPainter p(&image);
  paint(p);
  return image;
}

struct Case {
  const char* Name;
  std::vector<PageObject> Objects;
  QSize View;
  qreal Ratio;
  std::vector<TPoint> Moves;  // in the window, from a press on object 0
};

TEST(OutlineSprite, EachStepShowsWhatDrawingEveryOutlineShows) {
  std::vector<PageObject> far = Grid(100);
  far.back().Box.Left = 3000;  // too far apart for one picture: drawn one by one
  const std::vector<Case> cases = {
      {"many", Grid(200), {400, 300}, 1.0, {{50, 40}, {57, 33}, {20, 90}, {46, 35}}},
      {"many at ratio 2", Grid(200), {400, 300}, 2.0, {{50, 40}, {61, 52}}},
      {"few", Grid(20), {400, 300}, 1.0, {{50, 40}, {70, 60}}},
      {"spread wide", far, {3200, 300}, 1.0, {{50, 40}, {70, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PageDrag drag;
    std::vector<ObjectId> all;
    for (const PageObject& o : c.Objects) all.push_back(o.Id);
    const PageFrame frame = Frame(c.View.width(), c.View.height());
    const TPoint press{kOrigin.x + 45, kOrigin.y + 35};
    drag.StartMove(frame, press, 0, c.Objects, all);
    OutlineSprite sprite;
    for (const TPoint& m : c.Moves) {
      const DragView v = drag.Update({kOrigin.x + m.x, kOrigin.y + m.y});
      ASSERT_FALSE(v.Outlines.empty());
      const QImage copied = Draw(c.View, c.Ratio, [&](QPainter& p) { sprite.Paint(p, v, c.Ratio); });
      const QImage drawn = Draw(c.View, c.Ratio, [&](QPainter& p) { PaintOutlines(p, v.Outlines); });
      EXPECT_TRUE(copied == drawn) << m.x << "," << m.y;
    }
  }
}

}  // namespace
