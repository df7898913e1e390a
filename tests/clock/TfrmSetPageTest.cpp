/*
 * Drives the page setup dialog and checks how size, orientation, paper and unit act on each other
 * and on the document. The fields are loaded from the document's page at each showing, edited
 * inside Run(), and reach the document only through OK, which also recentres a centred clock. A
 * choice by the user can swap the sides or convert the display, while the same change made from
 * code does not swap. Sizes are held in inches whatever unit is shown, and the chosen unit is kept
 * as a preference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "DialogFixture.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "clock/ui/Tsekshape.h"
#include "document/DocumentCodec.h"
#include "document/DocumentInfo.h"

namespace {

// What a user's choice from the list does; the dialog reacts only to that,
// not to the list following the fields.
void PickItem(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  // Qt emits activated() only for a user's own choice, so setCurrentIndex() alone would move the
  // list and leave the dialog idle.
  emit box->activated(index);
}
// The result doubles as an index into cbxPaperSize, which therefore has to list the papers in the
// order of PaperSizes(). An unknown name gives -1.
int PaperIndex(std::string_view name) {
  for (int i = 0; i < static_cast<int>(PaperSizes().size()); ++i)
    if (PaperSizes()[i].Name == name) return i;
  return -1;
}
const float kA4Width = 8.27f, kA4Height = 11.69f;

struct PageDialogTest : ::testing::Test {
  DialogFixture f;
  std::unique_ptr<TfrmSetClock> clockDlg;
  std::unique_ptr<TfrmSetPage> dlg;

  // The clock dialog and the page windows are set up before the page dialog, because OK on a new
  // page size also deals with the clock: it moves a centred one and leaves one at Custom
  // coordinates alone.
  PageDialogTest() {
    clockDlg = std::make_unique<TfrmSetClock>(f.ws.ctx, f.main.get());
    f.ws.frmSetClock = clockDlg.get();
    f.CreatePageWindows();
    dlg = std::make_unique<TfrmSetPage>(f.ws.ctx, f.main.get());
    f.ws.frmSetPage = dlg.get();
  }
  void Run(const std::function<void(TfrmSetPage&)>& user) { f.Run(*dlg, user); }
};

TEST_F(PageDialogTest, FieldsComeFromThePageAtCreationAndAtEveryShowing) {
  EXPECT_EQ(dlg->Fields(), PageSettings{});
  EXPECT_TRUE(dlg->radPortrait->isChecked());
  f.model.TakeStartupPage({8.27f, 11.69f, 1});
  Run([&](TfrmSetPage& d) {
    EXPECT_EQ(d.spnPageWidth->Value(), 8.27f);
    // The edit shows one decimal, but Value() keeps the full 8.27, so the display does not round
    // the page.
    EXPECT_EQ(EditOf(d.spnPageWidth)->text(), "8.3");
    EXPECT_TRUE(d.radLandscape->isChecked());
    TypeInto(d.spnPageWidth, "5");
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_EQ(f.model.Doc().Page, (PageSettings{8.27f, 11.69f, 1}));
  EXPECT_FALSE(f.model.Modified());
  EXPECT_EQ(dlg->spnPageWidth->Value(), 5);  // kept until shown again
  Run([&](TfrmSetPage& d) {
    EXPECT_EQ(d.Fields(), (PageSettings{8.27f, 11.69f, 1}));
    d.reject();
  });
}

TEST_F(PageDialogTest, OnlyTheUsersOrientationSwitchSwapsWidthAndHeight) {
  Run([&](TfrmSetPage& d) {
    ClickRadio(d.radLandscape);
    EXPECT_EQ(d.spnPageWidth->Value(), 11);
    EXPECT_EQ(d.spnPageHeight->Value(), 8.5);
    ClickRadio(d.radLandscape);  // already chosen
    EXPECT_EQ(d.spnPageWidth->Value(), 11);
    ClickRadio(d.radPortrait);
    EXPECT_EQ(d.spnPageWidth->Value(), 8.5);
    EXPECT_EQ(d.spnPageHeight->Value(), 11);
    // From the keyboard, and with a width being typed.
    TypeInto(d.spnPageWidth, "7");
    d.radPortrait->setFocus();
    // Down moves the choice to the next radio button, which counts as the user's own switch. The 7
    // still being typed takes part in it: 7 x 11 becomes 11 x 7.
    QTest::keyClick(d.radPortrait, Qt::Key_Down);
    EXPECT_TRUE(d.radLandscape->isChecked());
    EXPECT_EQ(d.spnPageWidth->Value(), 11);
    EXPECT_EQ(d.spnPageHeight->Value(), 7);
    // From code, while the dialog is up: no swap.
    d.SetOrientationIndex(0);
    // The index went to 0 first, so the 1 given here is a real change to landscape; the width
    // still stays 8.5, as passed in.
    d.SetFields({8.5f, 11, 1});
    EXPECT_EQ(d.spnPageWidth->Value(), 8.5);
    EXPECT_TRUE(d.radLandscape->isChecked());
    d.reject();
  });
}

TEST_F(PageDialogTest, OrientationIndexOutsideTheButtons) {
  // An index past the last button is brought down to it, 5 to 1, while -1 clears both buttons.
  // Neither call swaps the sides, so the width stays 8.5.
  dlg->SetOrientationIndex(5);
  EXPECT_EQ(dlg->OrientationIndex(), 1);
  dlg->SetOrientationIndex(-1);
  EXPECT_EQ(dlg->OrientationIndex(), -1);
  EXPECT_FALSE(dlg->radPortrait->isChecked());
  EXPECT_FALSE(dlg->radLandscape->isChecked());
  EXPECT_EQ(dlg->spnPageWidth->Value(), 8.5);
}

TEST_F(PageDialogTest, OkStoresThePageAndKeepsACentredClockCentred) {
  ASSERT_EQ(f.main->PixelsPerInch(), 96);
  Tsekshape* shp = f.ws.frmClock->shpClock;
  shp->setGeometry(216, 336, 384, 384);  // 4 inches centred on 8.5 x 11
  Run([&](TfrmSetPage& d) {
    ClickRadio(d.radLandscape);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(f.model.Doc().Page, (PageSettings{11, 8.5f, 1}));
  EXPECT_TRUE(f.model.Modified());
  // The turned page is 1056 x 816 pixels, so the 384 pixel clock moves to (1056 - 384) / 2 = 336
  // and (816 - 384) / 2 = 216.
  EXPECT_EQ(shp->pos(), QPoint(336, 216));
  EXPECT_TRUE(f.dialogs.Messages.empty());

  // At Custom coordinates the clock stays where it is.
  clockDlg->radCustom->setChecked(true);
  clockDlg->ApplyClockSettings();
  shp->move(10, 20);
  Run([&](TfrmSetPage& d) {
    ClickRadio(d.radPortrait);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(f.model.Doc().Page, (PageSettings{8.5f, 11, 0}));
  EXPECT_EQ(shp->pos(), QPoint(10, 20));
}

TEST_F(PageDialogTest, TypedValuesAreBroughtIntoRangeOnLeavingAndOnOk) {
  struct Case {
    QString typed;
    bool leaveFirst;
    float want;
  } cases[] = {
      {"150", true, 99}, {"150", false, 99}, {"0", true, 0.1f}, {"abc", false, 0.1f}, {"1e300", false, 99},
  };
  for (const auto& c : cases) {
    Run([&](TfrmSetPage& d) {
      TypeInto(d.spnPageWidth, c.typed);
      if (c.leaveFirst) {
        d.spnPageHeight->setFocus();
        EXPECT_EQ(EditOf(d.spnPageWidth)->text(), c.want == 99 ? "99.0" : "0.1");
      }
      // The key is sent to the height field's edit, so in the cases that do not leave first the
      // width still holds its raw text when OK runs. OK therefore has to limit it by itself, and
      // text that is no number ends at the minimum, 0.1.
      QTest::keyClick(EditOf(d.spnPageHeight), Qt::Key_Return);  // the default button
    });
    EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.typed.toStdString();
    EXPECT_EQ(f.model.Doc().Page.Width, c.want) << c.typed.toStdString();
  }
  EXPECT_TRUE(f.dialogs.Messages.empty());
}

TEST_F(PageDialogTest, HelpButtonAndF1) {
  Run([&](TfrmSetPage& d) {
    QTest::mouseClick(d.HelpBtn, Qt::LeftButton);
    EXPECT_EQ(f.help.LastRequest, "topic:FORMAT_PAGE");
    PressF1In(d.spnPageHeight);
    EXPECT_EQ(f.help.LastRequest, "context:204");
    d.reject();
  });
}

TEST_F(PageDialogTest, APaperFromTheListSetsTheFieldsAndOkStoresItsInchSize) {
  EXPECT_EQ(dlg->cbxPaperSize->currentText(), "Letter (8.5 x 11 in)");
  Run([&](TfrmSetPage& d) {
    PickItem(d.cbxPaperSize, PaperIndex("A4"));
    EXPECT_EQ(EditOf(d.spnPageWidth)->text(), "8.3");
    ClickRadio(d.radLandscape);  // the paper turns, and stays A4
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), PaperIndex("A4"));
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(f.model.Doc().Page, (PageSettings{kA4Height, kA4Width, 1}));
  // The saved file says so when read back.
  const DocumentDecodeResult saved = DecodeDocument(EncodeDocument(f.model.Doc()));
  ASSERT_TRUE(saved.Doc);
  EXPECT_THAT(DocumentInfoText(*saved.Doc), testing::HasSubstr("\nPage: 11.69 x 8.27 in, landscape\n"));

  // In landscape a paper comes with its longer side across; a typed size
  // that is no paper shows as Custom, and Custom changes no field.
  Run([&](TfrmSetPage& d) {
    PickItem(d.cbxPaperSize, PaperIndex("Legal"));
    EXPECT_EQ(d.Fields(), (PageSettings{14, 8.5f, 1}));
    TypeInto(d.spnPageWidth, "13");
    EXPECT_EQ(d.cbxPaperSize->currentText(), "Custom");
    PickItem(d.cbxPaperSize, d.cbxPaperSize->count() - 1);
    EXPECT_EQ(d.Fields(), (PageSettings{13, 8.5f, 1}));
    d.reject();
  });
  // A page stored at the exact metric size (by an earlier version) is still
  // the paper, and shows as its millimetres.
  f.model.TakeStartupPage({static_cast<float>(210 / 25.4L), static_cast<float>(297 / 25.4L), 0});
  Run([&](TfrmSetPage& d) {
    // 210 / 25.4 is about 8.2677, not the 8.27 that the list gives for A4, so a paper is matched
    // within a small tolerance and not by equality.
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), PaperIndex("A4"));
    PickItem(d.cbxUnits, 1);
    EXPECT_EQ(EditOf(d.spnPageWidth)->text(), "210.0");
    EXPECT_EQ(EditOf(d.spnPageHeight)->text(), "297.0");
    d.reject();
  });
}

TEST_F(PageDialogTest, MillimetresAreShownConvertedAndRememberedAsThePreference) {
  Run([&](TfrmSetPage& d) {
    PickItem(d.cbxUnits, 1);
    EXPECT_EQ(d.lblInchWidth->text(), "mm");
    EXPECT_EQ(EditOf(d.spnPageWidth)->text(), "215.9");
    EXPECT_EQ(EditOf(d.spnPageHeight)->text(), "279.4");
    EXPECT_EQ(d.Fields(), PageSettings{});  // still exactly 8.5 x 11 inches
    TypeInto(d.spnPageWidth, "210");
    TypeInto(d.spnPageHeight, "297");
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), PaperIndex("A4"));
    // Out of range in millimetres: the same 0.1 to 99 inches.
    TypeInto(d.spnPageHeight, "3000");
    d.spnPageWidth->setFocus();
    // 3000 mm is about 118 inches, so the upper limit of 99 applies: 99 * 25.4 = 2514.6.
    EXPECT_EQ(EditOf(d.spnPageHeight)->text(), "2514.6");
    TypeInto(d.spnPageHeight, "297");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  // The typed 210 mm is about 8.2677 inches, yet 8.27 is stored: a size recognised as a paper is
  // saved with its listed inch size.
  EXPECT_EQ(f.model.Doc().Page, (PageSettings{kA4Width, kA4Height, 0}));
  EXPECT_EQ(ReadPageUnits(f.store), LengthUnit::Millimetres);

  // The next run's dialog opens in millimetres; back to inches shows the
  // stored page again.
  TfrmSetPage next(f.ws.ctx, f.main.get());
  EXPECT_EQ(next.Unit(), LengthUnit::Millimetres);
  // 8.27 * 25.4 is about 210.06 and would show as 210.1; the recognised paper shows its metric
  // size instead.
  EXPECT_EQ(EditOf(next.spnPageWidth)->text(), "210.0");
  EXPECT_EQ(next.lblInchHeight->text(), "mm");
  next.show();
  PickItem(next.cbxUnits, 0);
  EXPECT_EQ(next.Fields().Width, kA4Width);
  EXPECT_EQ(next.lblInchWidth->text(), "\"");
  // Written by the choice itself, as this dialog was never closed with OK.
  EXPECT_EQ(ReadPageUnits(f.store), LengthUnit::Inches);
}

}  // namespace
