/*
 * Paints a frameless start-up picture, centred on the primary screen, until a timer hides it. The
 * timer starts in the constructor, so the time counts from creation, and it fires only while
 * events are being processed.
 */
#include "app/ui/TSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/Resources.h"

TSplash::TSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Splash"));
  setFixedSize(333, 179);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());

  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  // A coarse timer may fire up to 5 % early; the splash stays its full time.
  Timer->setTimerType(Qt::PreciseTimer);
  Timer->setInterval(kShowMilliseconds);
  connect(Timer, &QTimer::timeout, this, &TSplash::TimerTimer);
  Timer->start();
}

void TSplash::TimerTimer() {
  Timer->stop();
  hide();
  // Set before the signal, so a slot that asks Done() gets true.
  done_ = true;
  emit Finished();
}

void TSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawPixmap(15, 6, SplashLogo());
  p.drawPixmap(15, 148, SplashBanner());
  const int w = width();
  const int h = height();
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 4));
  // Two pixels in is half the pen's width of 4, so the line reaches the window's edge uncut; the
  // first point is repeated to close the frame.
  const QPoint frame[] = {{2, 2}, {w - 2, 2}, {w - 2, h - 2}, {2, h - 2}, {2, 2}};
  p.drawPolyline(frame, 5);
}
