// The page paints only the labels that show: a pile of overlapping labels,
// framed or not, at pixel ratios 1 and 2, looks exactly as painting every
// label bottom to top does.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "objects/ui/PageLabels.h"

namespace {

LabelRecord Label(int left, int top, int width, int height, bool framed, TColor color) {
  LabelRecord r;
  r.Left = left, r.Top = top, r.Width = width, r.Height = height;
  r.BorderStyle = framed ? TBorderStyle::bsSingle : TBorderStyle::bsNone;
  r.Color = color;
  r.Font.Name = "Arial";
  r.Font.Height = -13;
  r.Lines = {"Label " + std::to_string(left) + "," + std::to_string(top)};
  return r;
}

QImage Painted(const QSize& size, qreal ratio, const std::function<void(QPainter&, QImage&)>& paint) {
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  paint(p, image);
  return image;
}

TEST(PageLabels, APileOfLabelsLooksAsPaintingEveryOne) {
  std::vector<LabelRecord> labels;
  // Small labels under bigger ones, ones sticking out at an edge or a
  // corner, ones covered only by a frame, a hidden one on top.
  for (int i = 0; i < 60; ++i)
    labels.push_back(Label(10 + (i * 37) % 200, 10 + (i * 23) % 150, 30 + i % 50, 14 + i % 20, i % 3 == 0,
                           RGBColor(static_cast<std::uint8_t>(40 * (i % 6)), 200, 255)));
  labels.push_back(Label(20, 20, 150, 100, true, RGBColor(255, 255, 0)));
  labels.push_back(Label(5, 5, 40, 40, false, RGBColor(0, 255, 255)));
  labels.push_back(Label(100, 60, 60, 30, true, clWhite));
  // One covered but for its last column.
  labels.push_back(Label(200, 150, 50, 20, false, RGBColor(0, 0, 255)));
  labels.push_back(Label(200, 150, 49, 20, false, RGBColor(0, 255, 0)));
  labels.push_back(Label(0, 0, 300, 200, false, RGBColor(255, 0, 0)));
  labels.back().Visible = false;
  const QSize view(280, 200);
  for (const qreal ratio : {1.0, 2.0})
    for (const QRect& exposed : {QRect(QPoint(0, 0), view), QRect(33, 17, 101, 77)}) {
      SCOPED_TRACE(ratio);
      PageLabels page;
      page.Reset(labels.size());
      page.Raise(2);  // a small one brought to the top
      const QImage shown = Painted(view, ratio, [&](QPainter& p, QImage& image) {
        p.setClipRect(exposed);
        page.Paint(p, labels, exposed, {0, 0}, -1, &image);
      });
      std::vector<size_t> order;
      for (size_t i = 0; i < labels.size(); ++i)
        if (i != 2) order.push_back(i);
      order.push_back(2);
      const QImage every = Painted(view, ratio, [&](QPainter& p, QImage& image) {
        p.setClipRect(exposed);
        for (const size_t i : order) {
          if (!labels[i].Visible) continue;
          LabelLook look;
          look.Show(labels[i]);
          look.Paint(p, LabelBox(labels[i], {0, 0}), exposed, &image);
        }
      });
      EXPECT_TRUE(shown == every);
    }
}

}  // namespace
