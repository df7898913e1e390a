// What a screen reader hears of the program: every control and every label
// of every window has a name and a role, and the page's labels read their
// text before the user has ever worked in them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "StartedWindows.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "core/PreferenceStore.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/PageLayers.h"
#include "objects/ui/TClockMemo.h"
#include "objects/ui/TfrmClock.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "output/ui/TfrmExport.h"
#include "platform/HelpViewer.h"
#include "table/ui/TfrmEditColor.h"
#include "table/ui/TfrmGrid.h"
#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/SpinField.h"

namespace {

QString Describe(QWidget* w) {
  QString path;
  for (QWidget* p = w; p; p = p->parentWidget())
    path = QString::fromLatin1(p->metaObject()->className()) +
           (p->objectName().isEmpty() ? QString() : QLatin1Char('#') + p->objectName()) +
           (path.isEmpty() ? QString() : QStringLiteral(" > ") + path);
  return path;
}

TEST(Accessibility, EveryControlAndLabelHasANameAndARole) {
  StartedWindows w;
  QWidget* windows[] = {w.ws.frmMain,         w.ws.frmGrid,         w.ws.frmSetClock, w.ws.frmSetPage,
                        w.ws.AboutBox,        w.ws.frmEditColor,    w.ws.frmExport,   w.ws.frmEditLine,
                        w.ws.frmEditThisLine, w.ws.frmEditThisMemo, w.ws.frmEditMemo};
  int checked = 0;
  QStringList unnamed;
  for (QWidget* window : windows) {
    ASSERT_TRUE(window);
    for (QWidget* c : window->findChildren<QWidget*>()) {
      if (c->window() != window) continue;  // a list's popup, a dialog: named as a window of its own
      auto* label = qobject_cast<QLabel*>(c);
      const bool readable = label && !label->text().isEmpty();
      if (!readable && !IsAccessibleControl(c)) continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
      ++checked;
      if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty() || iface->role() == QAccessible::NoRole ||
          iface->role() == QAccessible::Client)
        unnamed << Describe(c);
    }
  }
  EXPECT_GT(checked, 100);  // the walk reached the windows' controls
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();

  // Each by the caption beside it, not by its group or the item it shows.
  struct Caption {
    QWidget* control;
    const char* name;
  } const captions[] = {
      {w.ws.frmSetPage->spnPageWidth, "Width"},
      {w.ws.frmSetPage->spnPageHeight, "Height"},
      {w.ws.frmSetClock->spnLeft, "Left"},
      {w.ws.frmSetClock->spnSecondaryTick, "Minute"},
      {w.ws.frmEditColor->cbxForegroundColor, "Foreground Color"},
      {w.ws.frmGrid->DrawGrid1, "Event table"},
      {w.ws.frmGrid->DrawGrid1->InplaceEditor(), "Row 1, Start"},
  };
  for (const Caption& c : captions)
    EXPECT_EQ(c.control->accessibleName().toStdString(), c.name) << Describe(c.control).toStdString();
}

TEST(Accessibility, PageLabelsReadTheirTextWithoutAnEditor) {
  StartedWindows w;
  Document doc = w.model.Doc();
  LabelRecord label;
  label.Left = label.Top = 10;
  label.Width = 120;
  label.Height = 40;
  label.Lines = {"Lunch", "at noon"};
  doc.Labels.push_back(label);
  w.model.ReplaceDocument(doc);
  EXPECT_EQ(w.ws.frmClock->WorkedLabel(), -1);
  // The page paints its labels; a screen reader finds them as the page's items.
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(w.ws.frmClock->Surface());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childCount(), 1);
  QAccessibleInterface* iface = page->child(0);
  ASSERT_TRUE(iface);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->text(QAccessible::Name), "Lunch\nat noon");
  EXPECT_EQ(iface->parent(), page);
  EXPECT_EQ(page->indexOfChild(iface), 0);
  const QRect box = iface->rect();
  EXPECT_EQ(box.size(), QSize(120, 40));
  EXPECT_EQ(page->childAt(box.center().x(), box.center().y()), iface);
  // The label the user works with is its editor, read the same way.
  QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(w.ws.frmClock->WorkOnLabel(0));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->role(), QAccessible::StaticText);
  EXPECT_EQ(editor->text(QAccessible::Name), "Lunch\nat noon");
}

TEST(Accessibility, PagePicturesAndLinesAreGraphicsUnderTheLabels) {
  StartedWindows w;
  Document doc = w.model.Doc();
  PictureRecord picture;
  picture.Left = picture.Top = 10;
  picture.Width = picture.Height = 80;
  doc.Pictures.push_back(picture);
  LineRecord line;
  line.Left = 200;
  line.Top = 20;
  line.Width = 60;
  line.Height = 30;
  doc.Lines.push_back(line);
  LabelRecord label;
  label.Left = label.Top = 30;
  label.Width = 40;
  label.Height = 20;
  label.Lines = {"Logo"};
  doc.Labels.push_back(label);
  w.model.ReplaceDocument(doc);
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(w.ws.frmClock->Surface());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childCount(), 3);
  struct Expected {
    QAccessible::Role role;
    QString name;
    QSize size;
  };
  const Expected expected[] = {{QAccessible::Graphic, "Picture 1 (no image)", {80, 80}},
                               {QAccessible::Graphic, "Line 1", {60, 30}},
                               {QAccessible::StaticText, "Logo", {40, 20}}};
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* item = page->child(i);
    ASSERT_TRUE(item) << i;
    EXPECT_EQ(item->role(), expected[i].role) << i;
    EXPECT_EQ(item->text(QAccessible::Name), expected[i].name) << i;
    EXPECT_EQ(item->rect().size(), expected[i].size) << i;
  }
  // The label lies on the picture: a reader pointing there finds the label.
  const QRect labelBox = page->child(2)->rect();
  EXPECT_EQ(page->childAt(labelBox.center().x(), labelBox.center().y()), page->child(2));
  const QRect pictureBox = page->child(0)->rect();
  EXPECT_EQ(page->childAt(pictureBox.left() + 2, pictureBox.bottom() - 2), page->child(0));
}

}  // namespace
