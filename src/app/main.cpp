/*
 * Runs the main window; the workspace is declared first, outliving it.
 */
#include <QApplication>

#include "app/TfrmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Workspace ws;
  TfrmMain main(ws);
  main.show();
  return app.exec();
}
