#pragma once
// The program's pictures and cursors, kept in its resources.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Toolbar button pictures by resource name: "CURSOR", "LABEL", "BITMAP",
// "LINE", "NEW", "OPEN", "SAVE", "PRINT".
QPixmap ToolbarBitmap(const QString& name);
// The custom cursors by number: 5 "Pencil", 6 "Text", 7 "HandMove".
QCursor CustomCursor(int number);
QPixmap SplashLogo();    // 304 x 129
QPixmap SplashBanner();  // 310 x 27
// The "ARROW" marker of the table's current row, 10 x 12.
QImage ArrowMarker();
QIcon ProgramIcon();
// The help file's text.
QByteArray HelpFileBytes();
