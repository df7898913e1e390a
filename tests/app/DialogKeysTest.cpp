// Enter in the program's dialogs: on a focused push button it runs that
// button, anywhere else the default button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "StartedWindows.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "app/ui/TAboutBox.h"
#include "clock/ui/TfrmSetClock.h"
#include "clock/ui/TfrmSetPage.h"
#include "core/PreferenceStore.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TfrmEditLine.h"
#include "objects/ui/TfrmEditMemo.h"
#include "output/ui/TfrmExport.h"
#include "platform/HelpViewer.h"
#include "table/ui/TfrmEditColor.h"
#include "ui/widgets/DialogSupport.h"
#include "ui/widgets/SpinField.h"

namespace {

using DialogOf = std::function<QDialog*(Shell&)>;
// The control that holds the focus when Enter is pressed elsewhere.
using FieldOf = std::function<QWidget*(Shell&)>;

// The cases hold functions instead of dialog pointers because each pass builds its own
// StartedWindows; the dialogs do not exist yet when these tables are set up.
const DialogOf kColour = [](Shell& ws) -> QDialog* { return ws.frmEditColor; };
const DialogOf kFormatClock = [](Shell& ws) -> QDialog* { return ws.frmSetClock; };
const DialogOf kFormatPage = [](Shell& ws) -> QDialog* { return ws.frmSetPage; };
const DialogOf kAbout = [](Shell& ws) -> QDialog* { return ws.AboutBox; };

// A widget has the keyboard focus only while its window is active, so the tests wait for that
// before they move the focus or read it. The function returns void because ASSERT_TRUE requires
// it; a failed wait is recorded and ends this function, not the test that called it.
void ShowActive(QDialog* dialog) {
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

// Compares the whole text, mnemonic mark included, so Help is found only as "&Help". The result is
// null when no button matches, which EachShowingStartsFromTheFirstField uses to tell whether a
// dialog has a Cancel button.
QPushButton* ButtonOf(QDialog* dialog, const QString& text) {
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// The texts of the dialog's push buttons that ran, in order.
struct ClickLog {
  // The connections below have no context object and keep a pointer to this log, so it must stay
  // in place and alive as long as a button may still be clicked. Only buttons that exist at
  // construction are recorded.
  QStringList clicked;
  explicit ClickLog(QDialog* dialog) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      QObject::connect(b, &QPushButton::clicked, [this, b] { clicked << b->text(); });
  }
};

struct EnterKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
// Qt tells the two keys apart: Return is the main one, Enter the one on the keypad, which arrives
// with KeypadModifier. Both have to behave alike.
const EnterKey kEnterKeys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};

struct FocusedButtonCase {
  const char* dialogName;
  DialogOf dialog;
  const char* button;
};

const FocusedButtonCase kFocusedButtonCases[] = {
    {"colour", kColour, "OK"},
    {"colour", kColour, "Cancel"},
    {"colour", kColour, "&Help"},
    {"Format Clock", kFormatClock, "OK"},
    {"Format Clock", kFormatClock, "Cancel"},
    {"Format Clock", kFormatClock, "&Help"},
    {"Format Page", kFormatPage, "OK"},
    {"Format Page", kFormatPage, "Cancel"},
    {"Format Page", kFormatPage, "&Help"},
    {"About", kAbout, "OK"},
};

TEST(DialogKeys, EnterOnAFocusedButtonRunsThatButton) {
  for (const FocusedButtonCase& c : kFocusedButtonCases) {
    for (const EnterKey& k : kEnterKeys) {
      SCOPED_TRACE(std::string(c.dialogName) + " " + c.button + (k.key == Qt::Key_Enter ? " keypad" : ""));
      // New windows for every button and key, so that neither focus nor a closed dialog carries
      // over from the pass before.
      StartedWindows w;
      QDialog* dialog = c.dialog(w.ws);
      ASSERT_TRUE(dialog);
      QPushButton* button = ButtonOf(dialog, QString::fromLatin1(c.button));
      ASSERT_TRUE(button);
      ClickLog log(dialog);
      ShowActive(dialog);
      button->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(button->hasFocus());
      QTest::keyClick(button, k.key, k.modifiers);
      // The whole log is compared, so an extra click fails as well: if Enter on Cancel also ran
      // the default button, the text would be two names joined by a comma and not "Cancel".
      EXPECT_EQ(log.clicked.join(',').toStdString(), c.button);
      dialog->hide();
    }
  }
}

struct ElsewhereCase {
  const char* dialogName;
  DialogOf dialog;
  FieldOf field;
};

// Gives the line edit inside the spin field, so that the key is sent to the inner widget, where
// typing happens, and not to the field around it.
QWidget* EditOf(TSpinField* f) { return f->findChild<QLineEdit*>(); }

const ElsewhereCase kElsewhereCases[] = {
    {"colour pattern list", kColour, [](Shell& ws) -> QWidget* { return ws.frmEditColor->cbxPattern; }},
    {"colour background list", kColour, [](Shell& ws) -> QWidget* { return ws.frmEditColor->cbxColor; }},
    {"Format Clock diameter", kFormatClock,
     [](Shell& ws) -> QWidget* {
       // The diameter is on the second page, and a control on a hidden page cannot hold the focus.
       // The test therefore calls this function after the dialog is up and before it sets the
       // focus.
       ws.frmSetClock->nbkPages->setCurrentIndex(1);
       return EditOf(ws.frmSetClock->spnDiameter);
     }},
    {"Format Clock scale button", kFormatClock, [](Shell& ws) -> QWidget* { return ws.frmSetClock->radMinSec; }},
    {"Format Page width", kFormatPage, [](Shell& ws) -> QWidget* { return EditOf(ws.frmSetPage->spnPageWidth); }},
    {"Format Page orientation", kFormatPage, [](Shell& ws) -> QWidget* { return ws.frmSetPage->radPortrait; }},
};

// Focus passes over Cancel first, as Tab would take it there and on: the
// default goes back to OK when focus leaves the button.
TEST(DialogKeys, EnterElsewhereRunsTheDefaultButton) {
  for (const ElsewhereCase& c : kElsewhereCases) {
    for (const EnterKey& k : kEnterKeys) {
      SCOPED_TRACE(std::string(c.dialogName) + (k.key == Qt::Key_Enter ? " keypad" : ""));
      StartedWindows w;
      QDialog* dialog = c.dialog(w.ws);
      ClickLog log(dialog);
      ShowActive(dialog);
      ButtonOf(dialog, QStringLiteral("Cancel"))->setFocus(Qt::TabFocusReason);
      QWidget* field = c.field(w.ws);
      field->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(field->hasFocus());
      QTest::keyClick(field, k.key, k.modifiers);
      EXPECT_EQ(log.clicked.join(',').toStdString(), "OK");
      dialog->hide();
    }
  }
}

// A dialog made later gets the same from the base, also for a button
// marked not auto-default.
TEST(DialogKeys, TheBaseRunsAFocusedButtonThatIsNotAutoDefault) {
  TDialog dialog;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setDefault(true);
  auto* other = new QPushButton(QStringLiteral("Other"), &dialog);
  // In a plain QDialog a push button without auto-default leaves Enter to the default button,
  // which would log "OK" here. The expected "Other" therefore shows TDialog's own handling at
  // work.
  other->setAutoDefault(false);
  // There is no layout, so without the move both buttons would lie on top of each other in the
  // corner.
  other->move(0, 40);
  ClickLog log(&dialog);
  ShowActive(&dialog);
  other->setFocus(Qt::TabFocusReason);
  QTest::keyClick(other, Qt::Key_Return);
  EXPECT_EQ(log.clicked.join(',').toStdString(), "Other");
  QTest::keyClick(other, Qt::Key_Return, Qt::ShiftModifier);  // not Enter alone: the button's own business
  // The log must be unchanged from the check above: a second run would make it "Other,Other", and
  // falling back to the default button "Other,OK".
  EXPECT_EQ(log.clicked.join(',').toStdString(), "Other");
}

struct FirstFieldCase {
  const char* dialogName;
  DialogOf dialog;
  FieldOf first;          // where each showing starts
  const char* enterRuns;  // the button Enter there runs, or nothing
};

// About has no field to fill in, so its start is the OK button itself. Format Clock starts on the
// page control, not on a control within a page. Export names no button, so only its focus is
// checked.
const FirstFieldCase kFirstFieldCases[] = {
    {"colour", kColour, [](Shell& ws) -> QWidget* { return ws.frmEditColor->cbxForegroundColor; }, "OK"},
    {"Format Clock", kFormatClock, [](Shell& ws) -> QWidget* { return ws.frmSetClock->nbkPages; }, "OK"},
    {"Format Page", kFormatPage, [](Shell& ws) -> QWidget* { return ws.frmSetPage->cbxPaperSize; }, "OK"},
    {"About", kAbout, [](Shell& ws) -> QWidget* { return ButtonOf(ws.AboutBox, QStringLiteral("OK")); }, "OK"},
    {"label defaults", [](Shell& ws) -> QDialog* { return ws.frmEditMemo; },
     [](Shell& ws) -> QWidget* { return ws.frmEditMemo->cbxColor; }, "OK"},  // past the Font button
    {"one label", [](Shell& ws) -> QDialog* { return ws.frmEditThisMemo; },
     [](Shell& ws) -> QWidget* { return ws.frmEditThisMemo->cbxColor; }, "OK"},
    {"line defaults", [](Shell& ws) -> QDialog* { return ws.frmEditLine; },
     [](Shell& ws) -> QWidget* { return ws.frmEditLine->cbxColor; }, "OK"},
    {"one line", [](Shell& ws) -> QDialog* { return ws.frmEditThisLine; },
     [](Shell& ws) -> QWidget* { return ws.frmEditThisLine->cbxColor; }, "OK"},
    {"Export", [](Shell& ws) -> QDialog* { return ws.frmExport; },
     [](Shell& ws) -> QWidget* { return ws.frmExport->RxSpinEdit1; }, nullptr},
};

// Closed with the focus on Cancel (or on a later field), each dialog comes
// back with the focus on its first field, so that Enter is OK again.
TEST(DialogKeys, EachShowingStartsFromTheFirstField) {
  for (const FirstFieldCase& c : kFirstFieldCases) {
    SCOPED_TRACE(c.dialogName);
    StartedWindows w;
    QDialog* dialog = c.dialog(w.ws);
    ASSERT_TRUE(dialog);
    QWidget* first = c.first(w.ws);
    ASSERT_TRUE(first);
    // The first round checks a dialog that has not been shown before, the second one that was
    // closed with the focus moved away.
    for (int showing = 0; showing < 2; ++showing) {
      ShowActive(dialog);
      EXPECT_TRUE(first->hasFocus()) << "showing " << showing << ": focus on "
                                     << (QApplication::focusWidget()
                                             ? QApplication::focusWidget()->metaObject()->className()
                                             : "nothing");
      // The focus chain is a ring, so the widget before the dialog itself is the last one in it.
      // It serves as the place to leave from when there is no Cancel button.
      QWidget* last = dialog->previousInFocusChain();
      if (QPushButton* cancel = ButtonOf(dialog, QStringLiteral("Cancel"))) last = cancel;
      last->setFocus(Qt::TabFocusReason);
      // reject hides the dialog without destroying it, so the next round shows the same object
      // with whatever focus it remembers.
      dialog->reject();
    }
    if (!c.enterRuns) continue;
    ShowActive(dialog);
    // The log starts only now, so it holds what this third showing runs and nothing from the
    // rounds above.
    ClickLog log(dialog);
    // The key goes to whatever really has the focus, not to the expected first field, just as a
    // user's key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(log.clicked.join(',').toStdString(), c.enterRuns);
    dialog->hide();
  }
}

}  // namespace
