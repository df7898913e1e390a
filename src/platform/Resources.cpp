#include "platform/Resources.h"

#include <QFile>

QPixmap ToolbarBitmap(const QString& name) { return QPixmap(QStringLiteral(":/toolbar/%1.png").arg(name)); }

QCursor CustomCursor(int number) {
  switch (number) {
    case 5: return QCursor(QPixmap(QStringLiteral(":/cursors/Pencil.png")), 0, 31);
    case 6: return QCursor(QPixmap(QStringLiteral(":/cursors/Text.png")));
    case 7: return QCursor(QPixmap(QStringLiteral(":/cursors/HandMove.png")));
    default: return QCursor();
  }
}

QPixmap SplashLogo() { return QPixmap(QStringLiteral(":/splash/logo.png")); }
QPixmap SplashBanner() { return QPixmap(QStringLiteral(":/splash/banner.png")); }
QImage ArrowMarker() { return QImage(QStringLiteral(":/ARROW.png")); }
QIcon ProgramIcon() { return QIcon(QStringLiteral(":/sektorix.png")); }

QByteArray HelpFileBytes() {
  QFile f(QStringLiteral(":/sektorix.hlp"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
