// Draws the program's pictures: splash logo and banner, toolbar glyphs,
// cursors, the table's row marker and the program icon. Run it after changing
// the art and commit the pictures it writes:
//   cmake --build build --target regenerate_resources
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {
// The dial's wedges: start and end minute on the clock, colour, hatched.
struct Wedge {
  // Minutes run clockwise from 12 o'clock, and `to` must be larger than `from`, because PieSpan
  // turns the difference into a clockwise sweep.
  double from, to;
  QColor color;
  bool hatched;
};
// Minutes 24 to 27 and 55 to 60 belong to no wedge, so the white disc that DrawDial paints first
// shows through there. SplashLogo also reads this table for its accent rule.
const Wedge kWedges[] = {
    {0, 15, QColor(0x1f, 0x9e, 0x89), false},
    {15, 24, QColor(0xf2, 0xa9, 0x3b), false},
    {27, 43, QColor(0xe4, 0x57, 0x2e), true},
    {43, 55, QColor(0x2e, 0x86, 0xde), false},
};
const QColor kRim(0x26, 0x32, 0x3f);
const QColor kInk(0x1d, 0x23, 0x2b);
const QColor kPanelTop(0x22, 0x2c, 0x3a), kPanelBottom(0x0c, 0x10, 0x16);
const QColor kSoftText(0xa9, 0xbb, 0xcc);

// A new QImage holds undefined pixels, so the fill is needed even for a fully transparent picture.
QImage Blank(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// Qt's pie angles run counter-clockwise from 3 o'clock in 1/16 degree.
int PieStart(double minute) { return static_cast<int>((90 - minute * 6) * 16); }
// The span is negative because clock minutes run against Qt's positive direction. The wedge from 0
// to 15 starts at 90 * 16 = 1440 (12 o'clock) and spans -15 * 6 * 16 = -1440, which ends it at 0,
// or 3 o'clock.
int PieSpan(double from, double to) { return static_cast<int>(-(to - from) * 6 * 16); }

// The clock-face pie chart that every picture shows.
void DrawDial(QPainter& p, QRectF r, bool detailed) {
  // Paired with the restore at the end, so the caller's pen, brush and render hints survive the
  // call.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double d = r.width();
  // The rim never gets thinner than one pixel: a dial 97 wide gets about 3.5, while one 9 wide
  // would get 0.3 and is raised to 1.
  const double rim = std::max(1.0, d / 28);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(r);
  // A pen stroke lies half on each side of its path. Insetting by half the rim keeps the outline
  // inside r.
  const QRectF face = r.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
  for (const Wedge& w : kWedges) {
    if (w.hatched) {
      // A hatched wedge is painted twice: first this pale solid fill, then the hatch over it,
      // whose gaps are transparent.
      p.setBrush(w.color.lighter(175));
      p.drawPie(face, PieStart(w.from), PieSpan(w.from, w.to));
      QBrush hatch(w.color, Qt::BDiagPattern);
      // Smaller dials keep Qt's stock pattern. The tile size is truncated to whole pixels, 6 for a
      // dial 97 wide, and would reach 0 for a dial narrower than 14.
      if (d > 40) {
        // Hatch lines scaled with the dial so they stay visible at any size.
        QImage tile = Blank(static_cast<int>(d / 14), static_cast<int>(d / 14));
        QPainter tp(&tile);
        tp.setRenderHint(QPainter::Antialiasing);
        tp.setPen(QPen(w.color, std::max(1.0, d / 60)));
        const double t = tile.width();
        // The main stroke runs corner to corner and past both ends. The two short strokes after it
        // add the parts of the neighbouring tiles' lines that cut the other two corners; without
        // them the repeated hatch would show notches at the tile joints.
        tp.drawLine(QPointF(-1, t + 1), QPointF(t + 1, -1));
        tp.drawLine(QPointF(-1, 1), QPointF(1, -1));
        tp.drawLine(QPointF(t - 1, t + 1), QPointF(t + 1, t - 1));
        // Painting on the tile has to be finished before the brush takes it as its texture.
        tp.end();
        hatch = QBrush(tile);
      }
      p.setBrush(hatch);
    } else {
      p.setBrush(w.color);
    }
    p.drawPie(face, PieStart(w.from), PieSpan(w.from, w.to));
  }
  if (detailed) {
    // Dividers along the wedge edges, as the program draws them.
    p.setPen(QPen(Qt::white, std::max(1.0, d / 90)));
    const QPointF c = r.center();
    for (const Wedge& w : kWedges) {
      for (double m : {w.from, w.to}) {
        // Painter coordinates have y pointing down, so growing angles already run clockwise and
        // minutes keep their sign here, unlike in PieStart. The -90 moves zero from 3 o'clock to
        // 12: minute 15 gives angle 0 and points right, minute 30 gives 90 degrees and points
        // down.
        const double a = (m * 6 - 90) * M_PI / 180;
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (face.width() / 2));
      }
    }
    p.setPen(QPen(kRim, std::max(1.0, d / 70), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 12; ++i) {
      const double a = i * 30 * M_PI / 180;
      const QPointF dir(std::cos(a), std::sin(a));
      // Hour marks start at the inner edge of the rim, which is half a rim width inside the path
      // it is stroked along.
      const double outer = face.width() / 2 - rim / 2;
      // Index 0 is 3 o'clock, so every third mark falls on 3, 6, 9 or 12 and is drawn longer.
      const double len = i % 3 == 0 ? d / 9 : d / 16;
      p.drawLine(c + dir * outer, c + dir * (outer - len));
    }
  }
  // The rim goes on last so that it covers the outer ends of the wedges and dividers.
  p.setPen(QPen(kRim, rim));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(face);
  p.restore();
}

// The size is in pixels, not points, so text does not change with the screen's resolution. If the
// family is not installed, Qt substitutes another font, and the pictures then differ from one
// machine to the next.
QFont Face(int pixels, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void DrawPanel(QPainter& p, QRectF r, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, kPanelTop);
  g.setColorAt(1, kPanelBottom);
  p.setBrush(g);
  p.setPen(QPen(QColor(0x3c, 0x4a, 0x5c), 1));
  // With the half-pixel inset, the one-pixel border fills exactly the outermost pixels instead of
  // being smeared over two rows. Outside the rounded corners the picture's own fill stays visible.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.restore();
}

QImage SplashLogo() {
  QImage img = Blank(304, 129, Qt::black);
  QPainter p(&img);
  DrawPanel(p, QRectF(0, 0, 304, 129), 8);
  // A soft glow behind the dial lifts it off the dark panel.
  QRadialGradient glow(QPointF(64, 64), 64);
  // The glow fades to nothing at the radius of the ellipse it fills, so it has no visible edge.
  // The dial hides its middle, leaving a faint ring.
  glow.setColorAt(0, QColor(255, 255, 255, 40));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(64, 64), 64, 64);
  DrawDial(p, QRectF(16, 16, 97, 97), true);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(Face(40, true));
  QLinearGradient ink(0, 30, 0, 76);
  ink.setColorAt(0, Qt::white);
  ink.setColorAt(1, QColor(0xd5, 0xdf, 0xe9));
  // Text is painted with the pen, so the gradient has to be the pen's brush. Its stops are at y 30
  // and 76 of the picture, not of the text, and must move along if the text does.
  p.setPen(QPen(QBrush(ink), 1));
  p.drawText(QRectF(128, 26, 172, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sektorix"));
  // An accent rule in the wedge colours.
  double x = 130;
  for (const Wedge& w : kWedges) {
    // Each bar gets 2.6 pixels per minute, less a gap of 2. The first wedge advances x by 15 * 2.6
    // = 39 and draws 37; all 52 minutes together take about 135 pixels.
    const double len = (w.to - w.from) * 2.6;
    p.fillRect(QRectF(x, 80, len - 2, 3), w.color);
    x += len;
  }
  p.setFont(Face(13, false));
  p.setPen(kSoftText);
  p.drawText(QRectF(130, 88, 170, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Clock-face pie charts"));
  return img;
}

QImage SplashBanner() {
  QImage img = Blank(310, 27, Qt::black);
  QPainter p(&img);
  DrawPanel(p, QRectF(0, 0, 310, 27), 4);
  DrawDial(p, QRectF(6, 4, 19, 19), false);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(Face(14, true));
  p.setPen(Qt::white);
  p.drawText(QRectF(32, 0, 90, 27), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sektorix"));
  p.setFont(Face(11, false));
  p.setPen(kSoftText);
  p.drawText(QRectF(110, 0, 192, 27), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Events around the clock"));
  return img;
}

QImage Program(int size) {
  QImage img = Blank(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Margins are in sixteenths of the icon's size, so all sizes share one layout. At 32 pixels m is
  // 2 and the dial is 29.6 wide, with more room below it than above.
  const double m = size / 16.0;
  const QRectF dial(m * 0.6, m * 0.4, size - m * 1.2, size - m * 1.2);
  if (size >= 32) {
    // A soft shadow under the dial, inside the picture.
    const QRectF under = dial.translated(0, m * 0.5);
    QRadialGradient shadow(under.center(), under.width() / 2 + m * 0.5);
    // Stops are fractions of the radius: the shadow is even up to 0.9 and fades out over the last
    // tenth.
    shadow.setColorAt(0.9, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(under.adjusted(-m * 0.5, -m * 0.5, m * 0.5, m * 0.5));
  }
  DrawDial(p, dial, size >= 32);
  return img;
}

// Toolbar glyphs: 20 x 20, transparent, drawn on the pixel grid so they stay
// sharp at their one size.
QImage Glyph(const std::function<void(QPainter&)>& draw) {
  QImage img = Blank(20, 20);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return img;
}

// A path through the points; closed unless asked otherwise.
QPainterPath Polygon(std::initializer_list<QPointF> points, bool closed = true) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    // Without moveTo for the first point, the path would begin at (0, 0).
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  if (closed) path.closeSubpath();
  return path;
}

// The outline is given relative to the tip, its first point, so scaling by s leaves the tip in
// place.
QPainterPath ArrowPointer(QPointF tip, double s) {
  QPainterPath path;
  const QPointF pts[] = {{0, 0}, {0, 15}, {4, 11.5}, {6.8, 17.5}, {9.2, 16.4}, {6.5, 10.6}, {11.2, 10.6}};
  path.moveTo(tip + pts[0] * s);
  for (size_t i = 1; i < std::size(pts); ++i) path.lineTo(tip + pts[i] * s);
  path.closeSubpath();
  return path;
}

void GlyphCursor(QPainter& p) {
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(ArrowPointer(QPointF(5.5, 1.5), 1.0));
}

void GlyphLabel(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xff, 0xfb, 0xe6));
  // Coordinates ending in .5 centre a one-pixel pen on whole pixels. This frame covers columns 1
  // to 18 and rows 3 to 16.
  p.drawRect(QRectF(1.5, 3.5, 17, 13));
  p.setFont(Face(12, true));
  p.setPen(kInk);
  p.drawText(QRectF(2, 3, 10, 14), Qt::AlignCenter, QStringLiteral("A"));
  p.setPen(QPen(QColor(0x2e, 0x86, 0xde), 1));
  p.drawLine(QPointF(13.5, 6), QPointF(13.5, 14));
  p.drawLine(QPointF(12, 5.5), QPointF(15, 5.5));
  p.drawLine(QPointF(12, 14.5), QPointF(15, 14.5));
}

void GlyphBitmap(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0xdd, 0xee, 0xfb));
  p.drawRect(QRectF(1.5, 3.5, 17, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf2, 0xa9, 0x3b));
  p.drawEllipse(QPointF(13.5, 7.5), 2, 2);
  // The hills stop at x 2 and 18 and at y 16, the inner edges of the frame's line, so they do not
  // paint over it.
  const QPainterPath hills = Polygon({{2, 16}, {7, 9}, {10.5, 13}, {12.5, 11}, {18, 16}});
  p.setBrush(QColor(0x1f, 0x9e, 0x89));
  p.drawPath(hills);
}

void GlyphLine(QPainter& p) {
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 16), QPointF(16, 4));
  p.setPen(QPen(kInk, 1));
  // The white-filled squares are centred on the line's end points and drawn after it, so they hide
  // its ends.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 13.5, 5, 5));
  p.drawRect(QRectF(13.5, 1.5, 5, 5));
}

void GlyphNew(QPainter& p) {
  const QPainterPath page = Polygon({{4.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {4.5, 18.5}});
  p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawPath(page);
  // Left open because the page outline already draws the diagonal. The fill still closes the
  // triangle.
  const QPainterPath fold = Polygon({{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}}, false);
  p.setBrush(QColor(0xd8, 0xde, 0xe6));
  p.drawPath(fold);
  DrawDial(p, QRectF(6, 7.5, 9, 9), false);
}

void GlyphOpen(QPainter& p) {
  p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QPainterPath back = Polygon({{1.5, 16.5}, {1.5, 4.5}, {6.5, 4.5}, {8.5, 6.5}, {15.5, 6.5}, {15.5, 16.5}});
  p.setBrush(QColor(0xe8, 0xb0, 0x3c));
  p.drawPath(back);
  const QPainterPath front = Polygon({{1.5, 16.5}, {4.5, 9.5}, {18.5, 9.5}, {15.5, 16.5}});
  p.setBrush(QColor(0xfb, 0xd2, 0x6a));
  p.drawPath(front);
}

void GlyphSave(QPainter& p) {
  const QColor body(0x2e, 0x5e, 0xa8);
  p.setPen(QPen(body.darker(150), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QPainterPath disk = Polygon({{2.5, 2.5}, {15.5, 2.5}, {17.5, 4.5}, {17.5, 17.5}, {2.5, 17.5}});
  p.setBrush(body);
  p.drawPath(disk);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 3, 10, 6));
  p.setBrush(QColor(0xd8, 0xde, 0xe6));
  p.drawRect(QRectF(5, 12, 10, 5.5));
  p.setBrush(body);
  p.drawRect(QRectF(11.5, 4, 2, 4));
}

void GlyphPrint(QPainter& p) {
  p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 1.5, 9, 6));
  QLinearGradient g(0, 7, 0, 15);
  g.setColorAt(0, QColor(0xb9, 0xc3, 0xcf));
  g.setColorAt(1, QColor(0x7f, 0x8c, 0x9a));
  p.setBrush(g);
  // Drawn after the upper sheet and before the lower one, so paper seems to go in behind the body
  // and come out in front.
  p.drawRoundedRect(QRectF(1.5, 7.5, 17, 8), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 12.5, 9, 6));
  p.setPen(QPen(QColor(0x9a, 0xa4, 0xb0), 1));
  p.drawLine(QPointF(7, 15.5), QPointF(13, 15.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x9e, 0x89));
  p.drawEllipse(QPointF(15.5, 10), 1, 1);
}

// Cursors: 32 x 32 with an alpha channel; white outlines keep them visible on
// dark pictures. The hot spots are in src/platform/Resources.cpp.
QImage CursorPencil() {
  QImage img = Blank(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn along the x axis, tip at the origin, then turned so the tip sits on
  // the hot spot (1, 30) and the pencil points down to the left.
  p.translate(1.5, 29.5);
  // Turning after the translate pivots the pencil about its tip. The negative angle is
  // counter-clockwise on screen, so the body rises to the upper right.
  p.rotate(-45);
  const QPainterPath body = Polygon({{0, 0}, {7, -3.2}, {27, -3.2}, {27, 3.2}, {7, 3.2}});
  // The white stroke reaches 1.5 pixels beyond the outline and the black one only 0.5, which
  // leaves a one-pixel white edge.
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(body);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xf2, 0xa9, 0x3b));
  p.drawPath(body);
  const QPainterPath wood = Polygon({{0, 0}, {7, -3.2}, {7, 3.2}});
  p.setBrush(QColor(0xf6, 0xd8, 0xa8));
  p.drawPath(wood);
  const QPainterPath lead = Polygon({{0, 0}, {2.6, -1.2}, {2.6, 1.2}});
  p.setBrush(Qt::black);
  p.drawPath(lead);
  p.setBrush(QColor(0xe4, 0x57, 0x2e));
  p.drawRect(QRectF(23, -3.2, 4, 6.4));
  p.setPen(QPen(QColor(0xb0, 0x6a, 0x10), 0.8));
  p.drawLine(QPointF(7.5, 0), QPointF(23, 0));
  return img;
}

QImage CursorText() {
  // An I-beam with its hot spot in the middle at (15, 15), and a small framed
  // label at its foot that tells it from the text-edit cursor.
  QImage img = Blank(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  // With grow 0 this is the bare I-beam; with grow 1 its outer sides move out by one pixel. The
  // end strokes skip column 15, which gives the black beam split ends.
  auto beam = [&](QColor c, int grow) {
    p.fillRect(QRect(15 - grow, 5 - grow, 1 + 2 * grow, 21 + 2 * grow), c);
    p.fillRect(QRect(12 - grow, 4 - grow, 3 + grow, 1 + 2 * grow), c);
    p.fillRect(QRect(16, 4 - grow, 3 + grow, 1 + 2 * grow), c);
    p.fillRect(QRect(12 - grow, 26 - grow, 3 + grow, 1 + 2 * grow), c);
    p.fillRect(QRect(16, 26 - grow, 3 + grow, 1 + 2 * grow), c);
  };
  // White has to come first, since the black beam is then painted on top of it.
  beam(Qt::white, 1);
  beam(Qt::black, 0);
  p.fillRect(QRect(19, 19, 12, 11), Qt::white);
  p.setPen(Qt::black);
  p.setBrush(QColor(0xff, 0xfb, 0xe6));
  // Without antialiasing, a one-pixel outline covers one pixel more than the rectangle's size:
  // columns 20 to 30 and rows 20 to 29. The white patch therefore shows only along the left and
  // top.
  p.drawRect(QRect(20, 20, 10, 9));
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(Face(9, true));
  p.drawText(QRectF(20, 20, 11, 10), Qt::AlignCenter, QStringLiteral("A"));
  return img;
}

QImage CursorHandMove() {
  // A four-way arrow, hot spot in the centre at (15, 15).
  QImage img = Blank(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // One arm pointing up from the centre.
  const QPainterPath arm = Polygon({{-1.5, 0}, {-1.5, -8}, {-5, -8}, {0, -14}, {5, -8}, {1.5, -8}, {1.5, 0}});
  QPainterPath cross;
  // Uniting the arms leaves a single outer contour; four separate arms would show their strokes
  // crossing in the middle. The rotation is about (0, 0), so the move to the picture's centre
  // comes afterwards.
  for (int i = 0; i < 4; ++i) cross = cross.united(QTransform().rotate(90 * i).map(arm));
  p.translate(15.5, 15.5);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(cross);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::black);
  p.drawPath(cross);
  return img;
}

// The table's current-row marker: a black triangle pointing right on the
// grid's silver, drawn pixel by pixel.
QImage Arrow() {
  QImage img(10, 12, QImage::Format_RGB32);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  for (int y = 1; y <= 10; ++y) {
    // Row lengths go 1, 2, 3, 4, 5, 5, 4, 3, 2, 1. Rows 5 and 6 are equal because an even number
    // of rows has no single middle one.
    const int len = 1 + std::min(y - 1, 10 - y);
    for (int x = 2; x < 2 + len; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
  }
  return img;
}

bool Save(const QImage& img, const QString& path) {
  // A failure to create the folder is not tested here; it shows up as a failed save just below.
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!img.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the application object is built, because that is when Qt loads its
  // platform plugin. With "offscreen" no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Checked after the application object exists, since Qt removes the options it recognises from
  // argc and argv.
  if (argc != 2) {
    std::fprintf(stderr, "usage: resgen RESOURCES_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  bool ok = Save(SplashLogo(), out + QStringLiteral("/splash/logo.png"));
  // Unlike &&, &= still evaluates the call when ok is already false, so one failed file does not
  // stop the rest from being written.
  ok &= Save(SplashBanner(), out + QStringLiteral("/splash/banner.png"));
  // The names become the file names in the toolbar folder.
  const std::pair<const char*, void (*)(QPainter&)> glyphs[] = {
      {"CURSOR", GlyphCursor}, {"LABEL", GlyphLabel}, {"BITMAP", GlyphBitmap}, {"LINE", GlyphLine},
      {"NEW", GlyphNew},       {"OPEN", GlyphOpen},   {"SAVE", GlyphSave},     {"PRINT", GlyphPrint},
  };
  for (const auto& [name, draw] : glyphs)
    ok &= Save(Glyph(draw), out + QStringLiteral("/toolbar/%1.png").arg(QLatin1String(name)));
  ok &= Save(CursorPencil(), out + QStringLiteral("/cursors/Pencil.png"));
  ok &= Save(CursorText(), out + QStringLiteral("/cursors/Text.png"));
  ok &= Save(CursorHandMove(), out + QStringLiteral("/cursors/HandMove.png"));
  ok &= Save(Arrow(), out + QStringLiteral("/ARROW.png"));
  for (int size : {16, 32, 48, 64, 128, 256})
    ok &= Save(Program(size), out + QStringLiteral("/icons/%1/sektorix.png").arg(size));
  // Exit code 1 means at least one picture could not be written; 2 is kept for wrong usage.
  return ok ? 0 : 1;
}
