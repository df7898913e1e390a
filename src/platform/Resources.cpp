#include "platform/Resources.h"

#include <QFile>

QPixmap ToolbarBitmap(const QString& name) { return QPixmap(QStringLiteral(":/toolbar/%1.png").arg(name)); }

// Hot spots match the art drawn by tools/resgen: the pencil's tip, the middle
// of the I-beam, the centre of the move cross. Each is made once: every label
// on a page takes one.
QCursor CustomCursor(int number) {
  static const QCursor pencil(QPixmap(QStringLiteral(":/cursors/Pencil.png")), 1, 29);
  static const QCursor text(QPixmap(QStringLiteral(":/cursors/Text.png")), 15, 15);
  static const QCursor handMove(QPixmap(QStringLiteral(":/cursors/HandMove.png")), 15, 15);
  switch (number) {
    case 5: return pencil;
    case 6: return text;
    case 7: return handMove;
    default: return QCursor();
  }
}

QPixmap SplashLogo() { return QPixmap(QStringLiteral(":/splash/logo.png")); }
QPixmap SplashBanner() { return QPixmap(QStringLiteral(":/splash/banner.png")); }
QImage ArrowMarker() { return QImage(QStringLiteral(":/ARROW.png")); }

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) icon.addFile(QStringLiteral(":/icons/%1/sektorix.png").arg(size));
  icon.addFile(QStringLiteral(":/sektorix.png"));
  return icon;
}

QByteArray HelpFileBytes() {
  QFile f(QStringLiteral(":/sektorix.hlp"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
