// The label and line dialogs driven as a user drives them: Format > Labels
// and Format > Lines, and the one-object Properties dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "TestWindows.h"
#include "objects/ui/LabelFontQt.h"
#include "objects/ui/TLineSample.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "ui/widgets/ColorComboBox.h"

namespace {
// Drives the label and line dialogs through real clicks and key presses and checks what reaches
// the defaults, the document and the modified flag. A test first registers with WhenShown what the
// user will do, then triggers a menu item or an Edit call; that call runs the dialog to its end,
// so the results can be checked right after it. Font and picture dialogs are answered from lists
// filled beforehand, and each request is recorded. Further tests cover the conversion of font
// names, the painted line sample, Qt's own font dialog and the popup menu's choice of dialog.
constexpr TColor clRed = 0x0000FF;
// Red sits in the lowest byte, so this is red plus green, which Qt knows as QColor(255, 255, 0).
constexpr TColor clYellow = 0x00FFFF;

struct ObjectDialogs : TestWindows {
  // The main window has to exist first, because each dialog is handed a pointer to it.
  ObjectDialogs() {
    CreateMainWindow();
    ws.frmEditMemo = new TfrmEditMemo(ws.ctx, main.get());
    ws.frmEditThisLine = new TfrmEditThisLine(ws.ctx, main.get());
    ws.frmEditThisMemo = new TfrmEditThisMemo(ws.ctx, main.get());
    ws.frmEditLine = new TfrmEditLine(ws.ctx, main.get());
  }
  Document& Doc() { return const_cast<Document&>(model.Doc()); }
  // The next modal run is worked by `user`, who ends it with a button.
  void WhenShown(std::function<void(QDialog*)> user) {
    // Stays in force until the next call replaces it. The script is copied into the handler, so a
    // lambda passed as a temporary is fine, but what it captures by reference must outlive the
    // modal run.
    dialogs.OnModal = [user](QDialog* d) {
      d->show();
      // Keys and focus changes only work reliably in an active window, hence the activation and
      // the wait before the script starts.
      d->activateWindow();
      (void)QTest::qWaitForWindowActive(d);
      user(d);
      // The script's click on OK or Cancel has set the result by now, and it is passed on as if a
      // modal loop had ended.
      return d->result();
    };
  }
};

// Clicks near the left edge, not in the middle: a radio button may be much wider than its
// indicator and text, and reacts only over those.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Picks a colour the way a user does: the list has the focus and the arrow
// keys walk it to the entry.
void ChooseColor(TColorComboBox* list, TColor color) {
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  // The count bounds the walk, so a colour missing from the list ends the loop and fails the check
  // below instead of hanging. That check leaves only this helper; the calling test goes on.
  for (int i = 0; i < list->count() && list->Color() != color; ++i) QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->Color(), color);
}

FontChoice Font(const QString& face, int points, TColor color, bool bold = false, bool underline = false) {
  QFont f(face);
  f.setPointSize(points);
  f.setBold(bold);
  f.setUnderline(underline);
  return {f, color};
}
}  // namespace

TEST(LabelDialogs, AreLaidOutAsDesignedAndFormatLabelsIsAvailable) {
  ObjectDialogs w;
  // The element type is spelled out because the two pointers have different types and share only
  // the base class.
  for (TLabelDialog* d : std::initializer_list<TLabelDialog*>{w.ws.frmEditMemo, w.ws.frmEditThisMemo}) {
    EXPECT_EQ(d->windowTitle(), "Label Properties");
    EXPECT_EQ(d->size(), QSize(485, 288));
    EXPECT_EQ(HelpContextOf(d), 201);
    EXPECT_EQ(d->btnFont->text(), "Font");
    EXPECT_FALSE(d->btnFont->icon().isNull());
    EXPECT_EQ(d->GroupBox1->title(), "Background Color");
    EXPECT_EQ(d->cbxColor->count(), 16);
    EXPECT_EQ(d->rgpBorder->title(), "Border Style");
    EXPECT_EQ(d->radBorder->text(), "Border");
    EXPECT_EQ(d->radNoBorder->text(), "No Border");
    EXPECT_EQ(d->edtTemp->text(), "Sektorix");
    EXPECT_TRUE(d->btnOk->isDefault());
    EXPECT_EQ(d->btnHelp->text(), "&Help");
    // Every control lies inside the client area.
    for (QWidget* c : d->findChildren<QWidget*>())
      if (c->parentWidget() == d) EXPECT_TRUE(d->rect().contains(c->geometry())) << c->metaObject()->className();
  }
  EXPECT_TRUE(w.main->mniLabels->isEnabled());
  EXPECT_TRUE(w.main->mniLines->isEnabled());
}

// Runs the same dialog object three times. Each showing must reload the stored defaults, or the
// edits cancelled in the first would turn up in the second.
TEST(LabelDialogs, FormatLabelsStoresTheDefaultsOnOkOnly) {
  ObjectDialogs w;
  TfrmEditMemo* d = w.ws.frmEditMemo;
  // Cancel after changes: nothing is stored, nothing marked.
  w.WhenShown([d](QDialog*) {
    EXPECT_TRUE(d->radBorder->isChecked());
    EXPECT_EQ(d->cbxColor->Color(), clWhite);
    EXPECT_EQ(d->pnlSample->frameShape(), QFrame::Box);
    // The startup font of 12 points at 96 pixels per inch: 12 * 96 / 72 = 16.
    EXPECT_EQ(QFontInfo(d->edtTemp->font()).pixelSize(), 16);
    Click(d->radNoBorder);
    ChooseColor(d->cbxColor, clYellow);
    EXPECT_EQ(d->Sample().BorderStyle, TBorderStyle::bsNone);
    EXPECT_EQ(d->Sample().Color, clYellow);
    EXPECT_EQ(d->pnlSample->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(d->edtTemp->palette().color(QPalette::Window), QColor(255, 255, 0));
    Click(d->btnCancel);
  });
  // Returns only after the script has closed the dialog, so the checks below see the final state.
  w.main->mniLabels->trigger();
  EXPECT_EQ(w.state.LabelDefaults(), StartupLabelStyle(96));
  EXPECT_FALSE(w.model.Modified());

  // The next showing starts from the stored border again; OK stores.
  w.WhenShown([d](QDialog*) {
    EXPECT_TRUE(d->radBorder->isChecked());
    EXPECT_EQ(d->pnlSample->frameShape(), QFrame::Box);
    Click(d->radNoBorder);
    ChooseColor(d->cbxColor, clYellow);
    Click(d->btnOk);
  });
  w.main->mniLabels->trigger();
  EXPECT_EQ(w.state.LabelDefaults().BorderStyle, TBorderStyle::bsNone);
  EXPECT_EQ(w.state.LabelDefaults().Color, clYellow);
  // Only border and colour were touched, so the font must come through OK unchanged.
  EXPECT_EQ(w.state.LabelDefaults().Font, StartupLabelStyle(96).Font);
  EXPECT_EQ(w.state.LabelDefaults(), d->Sample());
  EXPECT_TRUE(w.model.Modified());
  // And the showing after that starts from the new defaults.
  w.WhenShown([d](QDialog*) {
    EXPECT_TRUE(d->radNoBorder->isChecked());
    EXPECT_EQ(d->cbxColor->Color(), clYellow);
    Click(d->btnCancel);
  });
  w.main->mniLabels->trigger();
}

TEST(LabelDialogs, TheFontButtonStartsFromTheSampleAndTheSampleTakesTheChoice) {
  ObjectDialogs w;
  TfrmEditMemo* d = w.ws.frmEditMemo;
  // One answer per click on the font button, in order; the empty one stands for Cancel.
  w.dialogs.FontAnswers = {Font("Courier New", 14, clRed, true, true), std::nullopt};
  w.WhenShown([d](QDialog*) {
    Click(d->btnFont);
    EXPECT_EQ(d->Sample().Font.Name, "Courier New");
    EXPECT_EQ(d->Sample().Font.Size, 14);
    EXPECT_EQ(d->Sample().Font.Style, fsBold | fsUnderline);
    EXPECT_EQ(d->Sample().Font.Color, clRed);
    EXPECT_EQ(QFontInfo(d->edtTemp->font()).pixelSize(), 19);  // 14 points at 96 pixels per inch
    EXPECT_TRUE(d->edtTemp->font().underline());
    EXPECT_EQ(d->edtTemp->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    Click(d->btnFont);  // cancelled: the sample stays
    EXPECT_EQ(d->Sample().Font.Size, 14);
    Click(d->btnOk);
  });
  w.main->mniLabels->trigger();
  // The records hold what each font dialog was opened with. The second one starting at 14 shows
  // that the first choice had already gone into the sample.
  ASSERT_EQ(w.dialogs.FontDialogsShown.size(), 2u);
  // Compared through QFontInfo because a system without Arial shows a substitute face.
  EXPECT_EQ(w.dialogs.FontDialogsShown[0].Font.family(), QFontInfo(QFont("Arial")).family());
  EXPECT_EQ(w.dialogs.FontDialogsShown[0].Font.pointSize(), 12);
  EXPECT_EQ(w.dialogs.FontDialogsShown[0].Color, clBlack);
  EXPECT_EQ(w.dialogs.FontDialogsShown[1].Font.pointSize(), 14);
  EXPECT_EQ(w.state.LabelDefaults().Font.Name, "Courier New");
}

// Properties of a 24-point label at 200 %: the dialog shows 12 points, and
// 14 points confirmed give the label 28.
TEST(LabelDialogs, PropertiesShowsTheSizeAtHundredPercentAndHoldsItAtTheZoom) {
  ObjectDialogs w;
  LabelRecord label;
  ApplyLabelStyle(label, StartupLabelStyle(96), 1.0f, 96);
  // The record stores a height, not points. LabelFontHeight converts at 96 pixels per inch, and
  // LabelFontSize turns it back for the check at the end.
  label.Font.Height = LabelFontHeight(24, 96);
  label.Color = clYellow;
  label.BorderStyle = TBorderStyle::bsNone;
  Document doc;
  // Two equal labels, so that an edit landing on the wrong one shows up.
  doc.Labels = {label, label};
  w.model.ReplaceDocument(doc);
  // From here sizes are divided by 2 on the way into the dialog and multiplied on the way out: 24
  // is shown as 12, and 14 is stored as 28.
  w.model.SetZoomFactor(2.0f);
  TfrmEditThisMemo* d = w.ws.frmEditThisMemo;

  w.dialogs.FontAnswers = {Font("Arial", 14, clBlack)};
  w.WhenShown([d](QDialog*) {
    EXPECT_EQ(d->Sample().Font.Size, 12);
    EXPECT_TRUE(d->radNoBorder->isChecked());
    EXPECT_EQ(d->cbxColor->Color(), clYellow);
    Click(d->btnFont);
    Click(d->btnCancel);
  });
  w.ws.EditLabelProperties(1);
  EXPECT_EQ(w.model.Doc().Labels[1], label);  // Cancel changes nothing
  EXPECT_FALSE(w.model.Modified());

  std::vector<ObjectId> announced;
  // As a document opens, its labels' ids are their indexes.
  QObject::connect(&w.model, &DocumentModel::objectEdited, [&](ObjectId id) { announced.push_back(id); });
  // A fresh answer is needed, as the cancelled run has used up the first.
  w.dialogs.FontAnswers = {Font("Arial", 14, clBlack)};
  w.WhenShown([d](QDialog*) {
    Click(d->btnFont);
    Click(d->btnOk);
  });
  w.ws.EditLabelProperties(1);
  EXPECT_EQ(LabelFontSize(w.model.Doc().Labels[1].Font.Height, 96), 28);
  EXPECT_EQ(w.model.Doc().Labels[1].Color, clYellow);
  EXPECT_EQ(w.model.Doc().Labels[0], label);
  // One announcement for the edited label; the cancelled run came before the list was connected.
  EXPECT_EQ(announced, std::vector<ObjectId>{1});
  EXPECT_TRUE(w.model.Modified());
}

TEST(LabelDialogs, HelpOpensTheLabelsTopic) {
  ObjectDialogs w;
  // The help buttons work without the dialog being opened. One dialog of each pair is tried here.
  Click(w.ws.frmEditThisMemo->btnHelp);
  EXPECT_EQ(w.help.LastRequest, "topic:FORMAT_LABELS");
  w.help.LastRequest.clear();
  Click(w.ws.frmEditLine->btnHelp);
  EXPECT_EQ(w.help.LastRequest, "topic:FORMAT_LINES");
}

// The second argument is the font the dialog started from. The face shown in place of Arial maps
// back to Arial, and Liberation Mono to Courier New, so that a stored name does not depend on the
// machine's substitutes; a face such as DejaVu Sans passes through as it is.
TEST(LabelFontQt, KeepsThePortableFaceNames) {
  LabelFont arial;
  FontChoice c = LabelFontChoice(arial);
  c.Font.setFamily(QFontInfo(QFont("Arial")).family());  // what the dialog shows for it
  EXPECT_EQ(LabelFontFromChoice(c, arial).Name, "Arial");
  c.Font.setFamily("Liberation Mono");
  EXPECT_EQ(LabelFontFromChoice(c, arial).Name, "Courier New");
  c.Font.setFamily("DejaVu Sans");
  EXPECT_EQ(LabelFontFromChoice(c, arial).Name, "DejaVu Sans");
  c.Font.setPointSizeF(10.5);  // a typed half point rounds to even
  EXPECT_EQ(LabelFontFromChoice(c, arial).Size, 10);
}

TEST(LineDialogs, AreLaidOutAsDesigned) {
  ObjectDialogs w;
  for (TLineDialog* d : std::initializer_list<TLineDialog*>{w.ws.frmEditLine, w.ws.frmEditThisLine}) {
    EXPECT_EQ(d->windowTitle(), "Line Properties");
    EXPECT_EQ(d->size(), QSize(450, 217));
    EXPECT_EQ(HelpContextOf(d), 202);
    EXPECT_EQ(d->GroupBox1->title(), "Color");
    EXPECT_EQ(d->GroupBox3->title(), "Width");
    EXPECT_EQ(d->GroupBox2->title(), "Sample");
    EXPECT_EQ(d->cbxColor->count(), 16);
    EXPECT_EQ(d->spnWidth->minimum(), 1);
    EXPECT_EQ(d->spnWidth->maximum(), 30);
    EXPECT_EQ(d->pnlSample->size(), QSize(145, 57));
    // The sample is 36 high, so its middle row is 18, where the painting test below looks for the
    // line.
    EXPECT_EQ(d->linSample->geometry(), QRect(0, 8, 146, 36));
    EXPECT_TRUE(d->btnOk->isDefault());
    for (QWidget* c : d->findChildren<QWidget*>())
      if (c->parentWidget() == d) EXPECT_TRUE(d->rect().contains(c->geometry())) << c->metaObject()->className();
  }
}

TEST(LineDialogs, FormatLinesSetsTheDefaultPenOnOkOnly) {
  ObjectDialogs w;
  TfrmEditLine* d = w.ws.frmEditLine;
  // Shared by the cancelled and the confirmed run, so that the button pressed is the only
  // difference between them.
  auto setRedFive = [d] {
    ChooseColor(d->cbxColor, clRed);
    d->spnWidth->setFocus();
    // Selecting the text first makes the typed 5 replace the old width instead of being added to
    // its digits.
    d->spnWidth->selectAll();
    QTest::keyClicks(d->spnWidth, "5");
    // The sample follows each change at once, before OK is pressed.
    EXPECT_EQ(d->Sample(), (LineStyle{clRed, 5}));
    EXPECT_EQ(d->linSample->Pen.Width, 5);
  };
  w.WhenShown([&](QDialog*) {
    EXPECT_EQ(d->Sample(), (LineStyle{clBlack, 1}));
    EXPECT_EQ(d->spnWidth->value(), 1);
    EXPECT_EQ(d->cbxColor->Color(), clBlack);
    setRedFive();
    Click(d->btnCancel);
  });
  w.main->mniLines->trigger();
  EXPECT_EQ(w.state.DefaultLinePen(), (LineStyle{clBlack, 1}));
  EXPECT_FALSE(w.model.Modified());

  w.WhenShown([&](QDialog*) {
    EXPECT_EQ(d->Sample(), (LineStyle{clBlack, 1}));  // starts from the pen again
    setRedFive();
    Click(d->btnOk);
  });
  w.main->mniLines->trigger();
  EXPECT_EQ(w.state.DefaultLinePen(), (LineStyle{clRed, 5}));
  EXPECT_TRUE(w.model.Modified());
}

TEST(LineDialogs, TheWidthTakesOneToThirtyOnly) {
  ObjectDialogs w;
  TfrmEditLine* d = w.ws.frmEditLine;
  d->show();
  d->spnWidth->setFocus();
  d->spnWidth->selectAll();
  // The spin box may refuse the second digit or correct the value, so only the limit is checked,
  // and that the sample agrees with what the box holds.
  QTest::keyClicks(d->spnWidth, "45");
  EXPECT_LE(d->spnWidth->value(), 30);
  EXPECT_EQ(d->Sample().Width, d->spnWidth->value());
  d->spnWidth->selectAll();
  QTest::keyClicks(d->spnWidth, "0");
  EXPECT_GE(d->spnWidth->value(), 1);
  // A width set by code is held to the same range as a typed one: 500 becomes 30 in both the box
  // and the sample.
  d->LoadSample({clRed, 500});  // a pen from a document
  EXPECT_EQ(d->spnWidth->value(), 30);
  EXPECT_EQ(d->Sample().Width, 30);
  d->hide();
}

// The colour 0x123456 has no entry in the list. Confirming a new width must not replace it with a
// listed colour.
TEST(LineDialogs, PropertiesShowsTheLinesPenAndKeepsAColourTheListLacks) {
  ObjectDialogs w;
  LineRecord line;
  line.Pen = {0x123456, TStreamPenMode::pmCopy, psSolid, 7};
  LineRecord other = line;
  other.Pen.Color = clRed;
  Document doc;
  // The edited line comes second, so a dialog that opened on the first would show red and fail.
  doc.Lines = {other, line};
  w.model.ReplaceDocument(doc);
  w.model.SetZoomFactor(2.0f);
  TfrmEditThisLine* d = w.ws.frmEditThisLine;

  // Only the width changed: the colour the list does not hold stays.
  w.WhenShown([d](QDialog*) {
    EXPECT_EQ(d->Sample(), (LineStyle{0x123456, 7}));
    EXPECT_EQ(d->spnWidth->value(), 7);
    EXPECT_EQ(d->linSample->ZoomFactor, 2.0f);  // the sample is drawn as at the zoom
    d->spnWidth->setFocus();
    d->spnWidth->selectAll();
    QTest::keyClicks(d->spnWidth, "9");
    Click(d->btnOk);
  });
  // Unlike a label's font size, the pen width goes in and out as stored, even at zoom 2.
  w.ws.EditLineProperties(1);
  EXPECT_EQ(w.model.Doc().Lines[1].Pen.Color, 0x123456u);
  EXPECT_EQ(w.model.Doc().Lines[1].Pen.Width, 9);  // not scaled by the zoom
  EXPECT_EQ(w.model.Doc().Lines[0], other);

  // The confirmed edit has marked the document; without this reset the last check could not tell
  // whether Cancel did.
  w.model.SetModified(false);
  w.WhenShown([d](QDialog*) {
    EXPECT_EQ(d->cbxColor->Color(), clRed);
    ChooseColor(d->cbxColor, clYellow);
    Click(d->btnCancel);
  });
  w.ws.EditLineProperties(0);
  EXPECT_EQ(w.model.Doc().Lines[0], other);
  EXPECT_FALSE(w.model.Modified());
}

TEST(LineDialogs, TheSampleIsAHorizontalLineInThePensColourAndZoomedWidth) {
  TLineSample sample;
  sample.SetPen(clRed, 3);
  sample.ZoomFactor = 2.0f;
  // Renders the widget into an image without showing it on screen.
  const QImage img = sample.grab().toImage();
  // From (0, 18) to (145, 18), six pixels wide: rows 15 to 20 or so.
  EXPECT_EQ(img.pixelColor(70, 18), QColor(255, 0, 0));
  // Row 16 tells the zoom apart: an unzoomed pen of 3 around row 18 would cover about rows 17 to
  // 19 and miss it.
  EXPECT_EQ(img.pixelColor(70, 16), QColor(255, 0, 0));
  EXPECT_NE(img.pixelColor(70, 10), QColor(255, 0, 0));
  EXPECT_NE(img.pixelColor(70, 25), QColor(255, 0, 0));
}

// The platform's font dialog: outline faces only, with the effects and the
// colour list.
TEST(QtFontDialog, OffersScalableFacesWithEffectsAndTheColourList) {
  QtDialogs dialogs;
  bool seen = false;
  // Queued before the dialog opens, because FontDialog blocks until it closes. The timer fires
  // inside the dialog's own event loop, where it is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    seen = true;
    EXPECT_TRUE(dlg->testOption(QFontDialog::ScalableFonts));
    EXPECT_FALSE(dlg->testOption(QFontDialog::NonScalableFonts));
    EXPECT_GE(dlg->findChildren<QCheckBox*>().size(), 2);  // strike-out, underline
    auto* colors = dlg->findChild<QComboBox*>("FontColor");
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->count(), 16);
    EXPECT_EQ(colors->currentText(), "Black");
    colors->setCurrentIndex(colors->findText("Red"));
    dlg->accept();
  });
  const auto chosen = dialogs.FontDialog(nullptr, Font("Arial", 12, clBlack));
  // Without this the test could pass over the checks in the callback unnoticed if it had never
  // run.
  EXPECT_TRUE(seen);
  ASSERT_TRUE(chosen);
  // Only the colour was changed in the dialog; the size of 12 comes back as it went in.
  EXPECT_EQ(chosen->Color, clRed);
  EXPECT_EQ(chosen->Font.pointSize(), 12);
}

TEST(PopupProperties, OpensTheDialogOfTheObjectUnderThePopup) {
  ObjectDialogs w;
  w.CreatePageAndTableWindows();
  Document doc;
  doc.Labels.resize(1);
  doc.Pictures.resize(1);
  doc.Lines.resize(2);
  w.model.ReplaceDocument(doc);
  TfrmClock* page = w.ws.frmClock;

  struct Step {
    ObjectId Id;
    QAction* Item;
    QDialog* Expected;  // nullptr: the picture-open dialog
  };
  for (const Step& step : {Step{0, page->Edit1, w.ws.frmEditThisMemo}, Step{3, page->Properties1, w.ws.frmEditThisLine},
                           Step{1, page->File1, nullptr}}) {
    SCOPED_TRACE(step.Id);
    // The records are emptied at each step, so the counts below belong to this menu item alone.
    w.dialogs.ModalsRun.clear();
    w.dialogs.PictureDialogsShown.clear();
    // The picture dialog is answered with Cancel, as only its opening matters here.
    w.dialogs.PictureNames = {std::nullopt};
    // Set by hand in place of a right click on the object; the menu item reads it to find what to
    // edit.
    page->PopupTarget = step.Id;
    step.Item->trigger();
    if (step.Expected) {
      EXPECT_EQ(w.dialogs.ModalsRun, std::vector<QDialog*>{step.Expected});
    } else {
      EXPECT_TRUE(w.dialogs.ModalsRun.empty());
      EXPECT_EQ(w.dialogs.PictureDialogsShown.size(), 1u);
    }
    // The target is dropped after use, so a later command cannot act on an object from an earlier
    // popup.
    EXPECT_EQ(page->PopupTarget, -1);
  }
}
