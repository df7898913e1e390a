// The page view: laying out the page window, the rulers and the scroll bars,
// and scrolling by shifting the page window's children.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "app/ui/RulerImage.h"
#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "page/PageLayout.h"

namespace {
// Built from a width and a height, because QRect's two-corner form counts the right and bottom
// edges as inside and would come out one pixel larger.
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
}  // namespace

// Needs pnlTop, pnlFill and client_, so CreateToolbar has to run first. The ruler images get their
// real size in FormHousekeep.
void TfrmMain::CreateRulersAndScrollBars() {
  rlrHoriz.Orientation = RulerOrientation::Horizontal;
  rlrVert.Orientation = RulerOrientation::Vertical;

  imgHorizRuler = new RulerLabel(pnlTop, [this] { RedrawRulers(); });
  imgHorizRuler->setObjectName(QStringLiteral("imgHorizRuler"));
  imgHorizRuler->move(kRulerThickness, kTopPanelHeight - kRulerThickness);
  pnlFill->raise();  // the ruler slides under the corner when scrolled

  pnlVertRuler = new QWidget(client_);
  pnlVertRuler->setObjectName(QStringLiteral("pnlVertRuler"));
  pnlVertRuler->setAutoFillBackground(true);
  imgVertRuler = new RulerLabel(pnlVertRuler, [this] { RedrawRulers(); });
  imgVertRuler->setObjectName(QStringLiteral("imgVertRuler"));

  sbrHoriz = new QScrollBar(Qt::Horizontal, client_);
  sbrHoriz->setObjectName(QStringLiteral("sbrHoriz"));
  sbrVert = new QScrollBar(Qt::Vertical, client_);
  sbrVert->setObjectName(QStringLiteral("sbrVert"));
  for (QScrollBar* s : {sbrHoriz, sbrVert}) {
    // With an empty range the bars cannot move until FormHousekeep has worked out how far the page
    // scrolls.
    s->setMinimum(0);
    s->setMaximum(0);
    s->setSingleStep(16);
    s->setFocusPolicy(Qt::NoFocus);
  }
  // Every way of moving a scroll bar (arrows, page, thumb, keys, wheel) ends
  // in a new value; an unchanged value shifts nothing.
  connect(sbrVert, &QScrollBar::valueChanged, this, &TfrmMain::sbrVertScroll);
  connect(sbrHoriz, &QScrollBar::valueChanged, this, &TfrmMain::sbrHorizScroll);
}

// Once Closing is set the layout is left alone. A maximized window goes back to the origin before
// the layout is computed, so FormHousekeep reads a scroll position of zero.
void TfrmMain::FormResize() {
  if (Closing) return;
  if (isMaximized()) ResetPageScroll();
  FormHousekeep();
}

// Collects the window, screen, page, zoom and scroll position, lets ComputePageLayout do the
// arithmetic, then applies the result in order: editor state, rulers, scroll bars.
void TfrmMain::FormHousekeep() {
  PageLayoutInput in;
  in.Client = {client_->width(), client_->height()};
  // A widget may have no screen of its own, and then the primary one stands in. With neither,
  // in.Screen keeps its initial value.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) in.Screen = {screen->size().width(), screen->size().height()};
  in.PixelsPerInch = PixelsPerInch();
  const Document& doc = ctx_.model.Doc();
  in.Page = doc.Page;
  in.ZoomFactor = doc.ZoomFactor;
  in.HorzScrollPos = ctx_.state.Scroll().x();
  in.VertScrollPos = ctx_.state.Scroll().y();
  const PageLayout L = ComputePageLayout(in);

  // The page window takes its place and repaints; the maxima are known
  // before the bars take them (which may scroll).
  ctx_.state.SetPageLayout(ToQRect(L.PageWindow), QSize(L.PagePixelWidth, L.PagePixelHeight),
                           QPoint(L.HorzScrollMax, L.VertScrollMax));

  pnlTop->setGeometry(0, 0, in.Client.cx, kTopPanelHeight);
  rlrHoriz.Length = L.HorizRulerLength;
  rlrVert.Length = L.VertRulerLength;
  pnlVertRuler->setGeometry(ToQRect(L.VertRulerPanel));
  rlrHoriz.Scale = rlrVert.Scale = doc.ZoomFactor;
  rlrHoriz.PixelsPerInch = rlrVert.PixelsPerInch = in.PixelsPerInch;
  // The images are drawn from the length, scale and resolution just set, so this comes after them.
  RedrawRulers();
  imgHorizRuler->setGeometry(L.HorizRulerImageLeft, kTopPanelHeight - kRulerThickness, rlrHoriz.Length,
                             rlrHoriz.Thickness);
  imgVertRuler->setGeometry(0, L.VertRulerImageTop, rlrVert.Thickness, rlrVert.Length);

  sbrHoriz->setGeometry(ToQRect(L.HorzScrollBar));
  // Qt pulls the bar's value into the new range. If it stood at 300 and the maximum falls to 120,
  // the value becomes 120 and sbrHorizScroll runs from inside this call.
  sbrHoriz->setMaximum(L.HorzScrollMax);
  // The page step stays at least 1, even when the window leaves no room for the page.
  sbrHoriz->setPageStep(std::max(1, L.AvailableWidth));
  sbrVert->setGeometry(ToQRect(L.VertScrollBar));
  sbrVert->setMaximum(L.VertScrollMax);
  sbrVert->setPageStep(std::max(1, L.AvailableHeight));
  sbrHoriz->raise();
  sbrVert->raise();
  update();
}

void TfrmMain::RedrawRulers() {
  RulerStyle style;
  const QColor face = palette().color(QPalette::Button);
  style.Face = RGBColor(face.red(), face.green(), face.blue());
  style.VerticalFontName = font().family().toStdString();
  // Drawn at the window's device pixel ratio, so the rulers stay sharp on a scaled display.
  imgHorizRuler->setPixmap(QPixmap::fromImage(RulerImage(rlrHoriz, style, devicePixelRatioF())));
  imgVertRuler->setPixmap(QPixmap::fromImage(RulerImage(rlrVert, style, devicePixelRatioF())));
}

// The images are put at fixed places rather than shifted, so whatever offset they had is gone: the
// horizontal one starts right of the corner, the vertical one at the top of its panel.
void TfrmMain::ResetPageScroll() {
  ctx_.state.ScrollTo({0, 0});
  imgHorizRuler->move(kRulerThickness, imgHorizRuler->y());
  imgVertRuler->move(imgVertRuler->x(), 0);
}

// Each bar changes its own axis and takes the other from the state.
void TfrmMain::sbrVertScroll(int position) { ctx_.state.ScrollTo({ctx_.state.Scroll().x(), position}); }

void TfrmMain::sbrHorizScroll(int position) { ctx_.state.ScrollTo({position, ctx_.state.Scroll().y()}); }

void TfrmMain::PageScrolled(QPoint now, QPoint before) {
  {
    // The bars show the position; taking it is no new scroll of theirs.
    const QSignalBlocker h(sbrHoriz), v(sbrVert);
    sbrHoriz->setValue(now.x());
    sbrVert->setValue(now.y());
  }
  // Scrolling right from 0 to 40 gives -40, so the ruler slides 40 pixels left with the page. The
  // moves are relative: a change reported twice, or missed, would leave the rulers out of step.
  const QPoint d = before - now;
  imgHorizRuler->move(imgHorizRuler->x() + d.x(), imgHorizRuler->y());
  imgVertRuler->move(imgVertRuler->x(), imgVertRuler->y() + d.y());
}
