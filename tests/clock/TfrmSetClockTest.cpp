/*
 * Drives the clock settings dialog as a user would and checks its own fields, the preference
 * store, the open document and the clock face. The fixture builds the dialog from stored values; a
 * test then opens it through Run(), whose lambda clicks and types while the dialog is up. OK
 * validates the fields, applies them and marks the document modified, while Cancel, Escape and the
 * close box put the old fields back. The stored defaults take another path: they are read at
 * creation and written at destruction, with no OK involved.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "DialogFixture.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/Tsekshape.h"
#include "table/RowPalette.h"
#include "ui/widgets/ColorComboBox.h"

namespace {

// Key names are compared as a sequence, so moving one read in the dialog fails the test even if
// the values still come out right. The write order differs only in having Center and Custom first.
const std::vector<std::string> kReadOrder = {"spnTop",        "spnLeft",  "Center",     "Custom",     "TickLength",
                                             "SecondaryTick", "Diameter", "ClockColor", "PieDivider", "ClockLineWidth",
                                             "MinSec",        "HourMin",  "24Hour"};
const std::vector<std::string> kWriteOrder = {"Center",        "Custom",   "spnTop",     "spnLeft",    "TickLength",
                                              "SecondaryTick", "Diameter", "ClockColor", "PieDivider", "ClockLineWidth",
                                              "MinSec",        "HourMin",  "24Hour"};

struct ClockDialogTest : ::testing::Test {
  // Declared before dlg so that it is destroyed after it: the dialog's destructor still writes the
  // fields to f.store.
  DialogFixture f;
  std::unique_ptr<TfrmSetClock> dlg;

  void Create() {
    dlg = std::make_unique<TfrmSetClock>(f.ws.ctx, f.main.get());
    f.ws.frmSetClock = dlg.get();
    f.CreatePageWindows();
  }
  void Run(const std::function<void(TfrmSetClock&)>& user) { f.Run(*dlg, user); }
  // The literal picks the overload: 7.0 is stored as a double and 13 as an integer, so the decimal
  // point in a call matters.
  void Store(const char* name, double v) { WriteDouble(f.store, kUserPreferencesKey, name, v); }
  void Store(const char* name, int v) { f.store.WriteInteger(kUserPreferencesKey, name, v); }
};

TEST_F(ClockDialogTest, ReadsStoredDefaultsAtCreationAndWritesTheFieldsAtDestruction) {
  Store("Diameter", 3.25);
  Store("24Hour", 1);
  Store("Custom", 1);
  Store("spnLeft", 1.5);
  Store("TickLength", 7.0);
  f.store.WriteText(kUserPreferencesKey, "ClockColor", "3");  // a text value is no index
  Store("PieDivider", 13);
  f.store.ReadOrder.clear();
  f.store.WriteOrder.clear();
  Create();
  EXPECT_EQ(f.store.ReadOrder, kReadOrder);

  EXPECT_EQ(dlg->spnDiameter->Value(), 3.25);
  EXPECT_EQ(dlg->spnLeft->Value(), 1.5);
  EXPECT_TRUE(dlg->rad24hour->isChecked());
  EXPECT_TRUE(dlg->radCustom->isChecked());
  // Center was not stored and is on by default, yet the stored Custom wins over it, which also
  // enables spnLeft.
  EXPECT_FALSE(dlg->radCenter->isChecked());
  EXPECT_TRUE(dlg->spnLeft->isEnabled());
  EXPECT_EQ(dlg->cbxClockColor->currentText(), "Black");
  EXPECT_EQ(dlg->cbxPieDivider->currentText(), "Blue");
  EXPECT_EQ(dlg->spnTickLength->Value(), 7);
  EXPECT_EQ(ScaleMultiplierOf(f.model.Doc().Clock.Scale), 2.5f);
  EXPECT_FALSE(dlg->spnSecondaryTick->isEnabled());
  EXPECT_FALSE(dlg->lblSecondaryTick->isEnabled());

  // Edited and left without OK: the fields as they stand are what is kept.
  dlg->spnTop->SetValue(2.75);
  dlg->radHourMin->setChecked(true);
  f.store.WriteOrder.clear();
  // Destruction is what writes the defaults. The pointer in f.ws does not own the dialog, so it is
  // cleared next or it would point to a destroyed object.
  dlg.reset();
  f.ws.frmSetClock = nullptr;
  EXPECT_EQ(f.store.WriteOrder, kWriteOrder);
  ClockSettings stored = ReadClockDefaults(f.store);
  EXPECT_EQ(stored.Top, 2.75);
  EXPECT_EQ(stored.Scale, tsHourMin);
  EXPECT_EQ(stored.Diameter, 3.25);
  EXPECT_TRUE(stored.Custom);
  EXPECT_EQ(stored.ClockColor, 1);
}

TEST_F(ClockDialogTest, NoStoredValuesGiveTheDefaults) {
  Create();
  EXPECT_EQ(dlg->Fields(), ClockSettings{});
  EXPECT_TRUE(dlg->radMinSec->isChecked());
  EXPECT_TRUE(dlg->radCenter->isChecked());
  EXPECT_FALSE(dlg->spnLeft->isEnabled());
  EXPECT_EQ(dlg->cbxPieDivider->currentText(), "None");
  EXPECT_TRUE(dlg->spnSecondaryTick->isEnabled());
  EXPECT_EQ(ScaleMultiplierOf(f.model.Doc().Clock.Scale), 1.0f);
}

TEST_F(ClockDialogTest, PlacementButtonsEnableTheCustomFieldsFromClicksAndFromCode) {
  Create();
  const std::vector<QWidget*> custom = {dlg->lblLeft, dlg->spnLeft, dlg->lblInchLeft,
                                        dlg->lblTop,  dlg->spnTop,  dlg->lblInchTop};
  // Counts enabled widgets, each bool adding 0 or 1, so a result between 0 and 6 would show that
  // the group was switched only in part.
  auto enabled = [&] {
    int n = 0;
    for (QWidget* w : custom) n += w->isEnabled();
    return n;
  };
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 1);
    ClickRadio(d.radCustom);
    EXPECT_EQ(enabled(), 6);
    ClickRadio(d.radCenter);
    EXPECT_EQ(enabled(), 0);
  });
  ClockSettings s;
  s.Center = false;
  s.Custom = true;
  dlg->SetFields(s);
  EXPECT_EQ(enabled(), 6);
  // Stored as both set: Custom, set later, wins; both clear: neither.
  s.Center = true;
  dlg->SetFields(s);
  EXPECT_TRUE(dlg->radCustom->isChecked());
  EXPECT_FALSE(dlg->radCenter->isChecked());
  // With both false no radio button is checked, and Fields() must hand back that state instead of
  // falling back to Center.
  s.Center = s.Custom = false;
  dlg->SetFields(s);
  EXPECT_FALSE(dlg->radCenter->isChecked());
  EXPECT_FALSE(dlg->radCustom->isChecked());
  EXPECT_EQ(enabled(), 0);
  EXPECT_FALSE(dlg->Fields().Center);
  EXPECT_FALSE(dlg->Fields().Custom);
}

// The enabled state of the minute tick field is worked out on a page change, not on the scale
// click, so it can lag behind. On page 0, choosing 24-hour leaves it enabled and moving to page 2
// disables it; back on page 0, choosing MinSec leaves it disabled until the move to page 1.
TEST_F(ClockDialogTest, MinuteFieldFollowsTheScaleOnlyWhenThePageChanges) {
  Create();
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 0);
    ClickRadio(d.rad24hour);
    EXPECT_TRUE(d.spnSecondaryTick->isEnabled());
    ClickTab(d.nbkPages, 2);
    EXPECT_FALSE(d.spnSecondaryTick->isEnabled());
    EXPECT_FALSE(d.lblSecondaryTick->isEnabled());
    ClickTab(d.nbkPages, 0);
    ClickRadio(d.radMinSec);
    EXPECT_FALSE(d.spnSecondaryTick->isEnabled());
    ClickTab(d.nbkPages, 1);
    EXPECT_TRUE(d.spnSecondaryTick->isEnabled());
    // 24-hour and OK on the Scale page: still enabled.
    ClickTab(d.nbkPages, 0);
    ClickRadio(d.rad24hour);
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
  });
  EXPECT_TRUE(dlg->spnSecondaryTick->isEnabled());
  EXPECT_EQ(ScaleMultiplierOf(f.model.Doc().Clock.Scale), 2.5f);
}

// Changes every field, scale included, through the controls.
void ChangeEverything(TfrmSetClock& d) {
  ClickTab(d.nbkPages, 0);
  ClickRadio(d.radHourMin);
  ClickTab(d.nbkPages, 1);
  TypeInto(d.spnDiameter, "6.5");
  // Custom has to come first: spnLeft and spnTop are disabled while Center is chosen and would
  // take no typing.
  ClickRadio(d.radCustom);
  TypeInto(d.spnLeft, "2");
  TypeInto(d.spnTop, "3");
  ClickTab(d.nbkPages, 2);
  d.cbxClockColor->setFocus();
  QTest::keyClick(d.cbxClockColor, Qt::Key_Down);
  d.cbxPieDivider->setFocus();
  QTest::keyClick(d.cbxPieDivider, Qt::Key_Down);
  TypeInto(d.spnClockLineWidth, "4");
  TypeInto(d.spnTickLength, "12");
  TypeInto(d.spnSecondaryTick, "8");
  d.OKbtn->setFocus();
}

TEST_F(ClockDialogTest, CancelPutsEveryFieldBackAndAppliesNothing) {
  ClockSettings start;
  start.Scale = tsMinSec;
  start.Diameter = 4.4;  // not a float: comes back in single precision
  start.Left = 1.25;
  start.TickLength = -10.7;  // comes back whole
  start.SecondaryTick = 5.9;
  Create();
  dlg->SetFields(start);
  const QRect clockBefore = f.ws.frmClock->shpClock->geometry();
  const float multiplierBefore = ScaleMultiplierOf(f.model.Doc().Clock.Scale);
  ClockSettings changed;
  Run([&](TfrmSetClock& d) {
    ChangeEverything(d);
    // Read before Cancel, since afterwards the fields hold the old values again. The checks on
    // this copy prove that the typing took effect; without them an untouched dialog would pass as
    // well.
    changed = d.Fields();
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(changed.Scale, tsHourMin);
  EXPECT_EQ(changed.Diameter, 6.5);
  EXPECT_TRUE(changed.Custom);
  EXPECT_EQ(changed.ClockColor, 2);
  EXPECT_EQ(changed.PieDivider, 1);
  EXPECT_EQ(changed.SecondaryTick, 8);

  // The fields come back through narrower types. Diameter and position pass through float, so 4.4
  // returns as about 4.4000001, while 1.25 is exact in float and needs no cast. Tick lengths are
  // cut toward zero: -10.7 gives -10 and 5.9 gives 5, where rounding would give -11 and 6.
  ClockSettings want = start;
  want.Diameter = static_cast<float>(4.4);
  want.Top = static_cast<float>(start.Top);
  want.TickLength = -10;
  want.SecondaryTick = 5;
  EXPECT_EQ(dlg->Fields(), want);
  EXPECT_TRUE(dlg->radMinSec->isChecked());
  EXPECT_FALSE(dlg->spnLeft->isEnabled());
  EXPECT_FALSE(f.model.Modified());
  EXPECT_EQ(ScaleMultiplierOf(f.model.Doc().Clock.Scale), multiplierBefore);
  EXPECT_EQ(f.ws.frmClock->shpClock->geometry(), clockBefore);
  EXPECT_TRUE(f.dialogs.Messages.empty());
}

TEST_F(ClockDialogTest, EscapeAndTheCloseBoxBothCancel) {
  Create();
  Run([&](TfrmSetClock& d) {
    TypeInto(d.spnDiameter, "5");
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(dlg->spnDiameter->Value(), 4);
  Run([&](TfrmSetClock& d) {
    TypeInto(d.spnDiameter, "5");
    d.close();
  });
  // The fields always hold what is applied: a document saved now stores the
  // clock that is on screen.
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_EQ(dlg->spnDiameter->Value(), 4);
  EXPECT_EQ(f.model.Doc().Clock.Diameter, 4);
  EXPECT_FALSE(f.model.Modified());
}

TEST_F(ClockDialogTest, OkMarksModifiedAndAppliesTheScaleEvenWithoutChanges) {
  Create();
  Run([&](TfrmSetClock& d) { QTest::mouseClick(d.OKbtn, Qt::LeftButton); });
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(f.model.Modified());
  EXPECT_EQ(ScaleMultiplierOf(f.model.Doc().Clock.Scale), 1.0f);
  EXPECT_TRUE(f.dialogs.Messages.empty());

  // Cleared so that the second OK has to set it itself. The 5.0 below also tells more than the 1.0
  // above, which a freshly created dialog gives without OK.
  f.model.SetModified(false);
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 0);
    ClickRadio(d.radHourMin);
    QTest::keyClick(d.radHourMin, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_TRUE(f.model.Modified());
  EXPECT_EQ(ScaleMultiplierOf(f.model.Doc().Clock.Scale), 5.0f);
}

TEST_F(ClockDialogTest, OkPlacesTheClockOnThePage) {
  Create();
  ASSERT_EQ(f.main->PixelsPerInch(), 96);
  Tsekshape* shp = f.ws.frmClock->shpClock;
  Run([&](TfrmSetClock& d) { QTest::mouseClick(d.OKbtn, Qt::LeftButton); });
  // The 8.5 x 11 inch page is 816 x 1056 pixels and the 4 inch dial 384, so centring gives (816 -
  // 384) / 2 = 216 and (1056 - 384) / 2 = 336.
  EXPECT_EQ(shp->geometry(), QRect(216, 336, 384, 384));

  // Outward ticks enlarge the control around the dial's square; scrolling
  // leaves the clock at the same place on the page.
  f.state.ScrollTo({40, 25});
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 1);
    ClickRadio(d.radCustom);
    TypeInto(d.spnLeft, "1");
    TypeInto(d.spnTop, "1");
    ClickTab(d.nbkPages, 2);
    TypeInto(d.spnTickLength, "10");
    TypeInto(d.spnSecondaryTick, "5");
    TypeInto(d.spnClockLineWidth, "3");
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
  });
  // One inch is 96 pixels and the longer tick, 10, sticks out on each side: 96 - 10 = 86 for the
  // corner and 384 + 2 * 10 = 404 for the size. The scroll offset is then subtracted, giving 46
  // and 61. The pen width of 3 adds nothing.
  EXPECT_EQ(shp->geometry(), QRect(86 - 40, 86 - 25, 404, 404));
  EXPECT_EQ(shp->TickLength, 10);
  EXPECT_EQ(shp->Pen.Width, 3);
}

TEST_F(ClockDialogTest, TickLengthBeyond32BitsIsRefusedAndTheDialogStaysOpen) {
  Create();
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 2);
    TypeInto(d.spnTickLength, "3e9");
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(f.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.dialogs.Messages[0].Caption, "Sektorix");
    EXPECT_EQ(f.dialogs.Messages[0].Icon, MsgIcon::Error);
    EXPECT_EQ(d.spnTickLength->Value(), 3e9);  // kept for the user to mend
    TypeInto(d.spnTickLength, "-12");
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
  });
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  // Still one message: the corrected -12 passes, and a negative length reaches the control with
  // its sign.
  EXPECT_EQ(f.dialogs.Messages.size(), 1u);
  EXPECT_EQ(f.ws.frmClock->shpClock->TickLength, -12);
  EXPECT_TRUE(f.model.Modified());
}

TEST_F(ClockDialogTest, RefusalSaysWhetherTheLengthsOrTheClockTheyMakeDoNotFit) {
  Create();
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 2);
    TypeInto(d.spnSecondaryTick, "-3000000000");
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
    // Fits 32 bits, but the control grown by twice the tick does not.
    TypeInto(d.spnSecondaryTick, "-5");
    // The secondary tick is first set to a legal length, so this refusal can come only from the
    // primary one. 1500000000 is in range itself, but twice that is 3000000000, above 2147483647
    // even before the dial is added.
    TypeInto(d.spnTickLength, "1500000000");
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  ASSERT_EQ(f.dialogs.Messages.size(), 2u);
  EXPECT_EQ(f.dialogs.Messages[0].Text,
            "The tick mark lengths must be whole numbers between -2147483648 and 2147483647.");
  EXPECT_EQ(f.dialogs.Messages[1].Text, "The tick mark lengths are too long for the clock face.");
}

TEST_F(ClockDialogTest, EnterInAFieldAppliesItsValueBroughtIntoRange) {
  Create();
  Run([&](TfrmSetClock& d) {
    ClickTab(d.nbkPages, 1);
    TypeInto(d.spnDiameter, "150");
    // Return goes to the inner edit while it still holds 150, so the value has to be limited to
    // 99.9 on the way to OK, without the focus leaving the field first.
    QTest::keyClick(EditOf(d.spnDiameter), Qt::Key_Return);
  });
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(dlg->spnDiameter->Value(), 99.9);
}

TEST_F(ClockDialogTest, HelpButtonAndF1OpenTheirTopics) {
  Create();
  Run([&](TfrmSetClock& d) {
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(f.help.LastRequest, "topic:FORMAT_CLOCK");
    ClickTab(d.nbkPages, 2);
    // The button asks for help by topic name, F1 by number. Two fields on the same page give 400
    // and 203, so the number follows the field and not the page.
    PressF1In(d.spnClockLineWidth);
    EXPECT_EQ(f.help.LastRequest, "context:400");
    PressF1In(d.spnTickLength);
    EXPECT_EQ(f.help.LastRequest, "context:203");
    d.reject();
  });
}

}  // namespace

// A cancelled tick must be gone at the next showing, while one accepted with OK must be stored and
// shown again.
TEST_F(ClockDialogTest, TheDistinctColoursBoxIsTheStoredPreference) {
  Create();
  Run([&](TfrmSetClock& d) {
    EXPECT_FALSE(d.chkDistinctColors->isChecked());
    ClickTab(d.nbkPages, 0);
    // A check box reacts to its indicator and label, not to the empty space beyond them, so the
    // click aims 8 pixels from the left edge instead of at the widget's centre.
    QTest::mouseClick(d.chkDistinctColors, Qt::LeftButton, {}, QPoint(8, d.chkDistinctColors->height() / 2));
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_FALSE(ReadDistinctRowColors(f.store));  // Cancel stores nothing
  Run([&](TfrmSetClock& d) {
    EXPECT_FALSE(d.chkDistinctColors->isChecked());
    QTest::mouseClick(d.chkDistinctColors, Qt::LeftButton, {}, QPoint(8, d.chkDistinctColors->height() / 2));
    QTest::mouseClick(d.OKbtn, Qt::LeftButton);
  });
  EXPECT_TRUE(ReadDistinctRowColors(f.store));
  Run([&](TfrmSetClock& d) {
    EXPECT_TRUE(d.chkDistinctColors->isChecked());
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
}
