/*
 * Titles the main window, keeps a reference to the caller's workspace and reports the screen's
 * horizontal logical resolution.
 */
#include "app/TfrmMain.h"

TfrmMain::TfrmMain(Workspace& ws, QWidget* parent) : QMainWindow(parent), ws_(ws) {
  setWindowTitle(QStringLiteral("Sektorix"));
}

TfrmMain::~TfrmMain() = default;

int TfrmMain::PixelsPerInch() const { return logicalDpiX(); }

void TfrmMain::FormHousekeep() {}
void TfrmMain::ResetPageScroll() {}
void TfrmMain::DeleteSelectedObjects() {}
