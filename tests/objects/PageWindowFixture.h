#pragma once
// The page window of the real main window, offscreen, with the document it
// shows, records to put on it, and the mouse as the page's widgets pass it
// on.
#include <gtest/gtest.h>

#include <QTest>

#include "ScriptedDialogs.h"
#include "app/Shell.h"
#include "app/ui/TfrmMain.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/PageObjects.h"
#include "objects/ui/PageLayers.h"
#include "objects/ui/TfrmClock.h"

namespace page_window {

inline LabelRecord Label(int left, int top, int width, int height, int tag = kTagPlain) {
  LabelRecord r;
  r.Left = left, r.Top = top, r.Width = width, r.Height = height, r.Tag = tag;
  r.Cursor = crHandMove;
  r.Font.Name = "Arial";
  r.Font.Height = -16;
  r.Lines = {"label"};
  return r;
}

inline PictureRecord Picture(int left, int top, int width, int height, int tag = kTagPlain) {
  PictureRecord r;
  r.Left = left, r.Top = top, r.Width = width, r.Height = height, r.Tag = tag;
  r.Cursor = crHandMove;
  r.Stretch = true;
  return r;
}

inline LineRecord Line(TPoint a, TPoint b, int tag = kTagPlain) {
  LineShape s;
  FitLine(s, a, b, 1.0f);
  s.Tag = tag;
  return NewLineRecord(s);
}

class PageWindow : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  MemoryPreferenceStore store;
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  TfrmClock* page = nullptr;

  void SetUp() override {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.settings = &store;
    ws.frmMain = new TfrmMain(ws.ctx);
    ws.frmClock = page = new TfrmClock(ws.ctx, ws.frmMain->ClientArea());
    ws.frmMain->resize(1000, 900);
    ws.frmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ws.frmMain));
    ws.frmMain->FormHousekeep();
  }
  void TearDown() override { delete ws.frmMain; }

  void Load(const Document& doc) { model.ReplaceDocument(doc); }
  const Document& Doc() const { return model.Doc(); }
  // Tag and bounds of the object of this id.
  std::optional<int> TagOf(ObjectId id) const {
    const auto ref = model.Find(id);
    return ref ? ::TagOf(Doc(), *ref) : std::nullopt;
  }
  std::optional<TBounds> BoundsOf(ObjectId id) const {
    const auto ref = model.Find(id);
    return ref ? ::BoundsOf(Doc(), *ref) : std::nullopt;
  }
  QPoint Screen(QPoint windowPoint) const { return page->mapToGlobal(windowPoint); }
  // Whether the page shows a label: dark pixels of its frame or text inside
  // its box, as the page window draws them.
  bool ShowsLabel(int label) const {
    const QRect box = page->LabelRect(label);
    const QImage image = page->grab(box).toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96;
    return dark > 10;
  }
  QPoint HandlePos(THandle h) const { return page->Handles[h]->pos(); }

  // A press at a page-window point, moves through the others, the release
  // at the last: on whatever lies there, as the mouse would.
  void DragOnPage(std::initializer_list<QPoint> points) {
    const QPoint first = *points.begin(), last = *(points.end() - 1);
    const ObjectId hit = page->ObjectAt(first);
    if (hit != kNoObject)
      page->ObjectMouseDown(hit, Qt::LeftButton, Qt::LeftButton, Screen(first));
    else
      page->FormMouseDown(Qt::LeftButton, Screen(first));
    for (QPoint p : points) hit != kNoObject ? page->ObjectMouseMove(hit, Screen(p)) : page->FormMouseMove(Screen(p));
    hit != kNoObject ? page->ObjectMouseUp(hit, Qt::LeftButton, Screen(last))
                     : page->FormMouseUp(Qt::LeftButton, Screen(last));
  }
  void PressObject(ObjectId id, QPoint from, QPoint to) {
    page->ObjectMouseDown(id, Qt::LeftButton, Qt::LeftButton, Screen(from));
    page->ObjectMouseMove(id, Screen(to));
    page->ObjectMouseUp(id, Qt::LeftButton, Screen(to));
  }
  // A grab or line-end handle pressed inside it and dragged by d.
  void DragHandle(THandle h, QPoint d, QPoint press = {2, 2}) {
    THandlePanel* panel = page->Handles[h];
    const QPoint at = panel->mapToGlobal(press);
    page->HandleMouseDown(panel, Qt::LeftButton, at, press);
    if (!d.isNull()) page->HandleMouseMove(at + d);
    page->HandleMouseUp(Qt::LeftButton, at + d);
  }
};

}  // namespace page_window
