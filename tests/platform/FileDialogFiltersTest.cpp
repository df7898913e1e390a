// The filter text as the file dialogs show and apply it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Dialogs.h"

// The list keeps the *.* caption while the file model gets *, because *.* as a wildcard would skip
// names such as Makefile that have no dot.
TEST(SetFileDialogFilters, AllFilesShowsItsCaptionAndMatchesNamesWithoutADot) {
  QFileDialog dialog;
  SetFileDialogFilters(dialog, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
  // The combo box is found by the object name Qt gives it in its own widget dialog; a native
  // dialog has no such child to drive.
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->count(), 2);
  EXPECT_EQ(types->itemText(0), "Text Files (*.txt)");
  EXPECT_EQ(types->itemText(1), "All Files (*.*)");
  // What a user's choice from the list sends.
  types->setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, so the signal is sent by hand.
  emit types->activated(1);
  auto* files = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("*")});
  types->setCurrentIndex(0);
  emit types->activated(0);
  EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("*.txt")});
}

TEST(SetFileDialogFilters, OtherFiltersGoInAsTheyAre) {
  QFileDialog dialog;
  SetFileDialogFilters(dialog, QStringLiteral("Bitmaps (*.bmp);;Pictures (*.bmp *.jpg)"));
  EXPECT_EQ(dialog.nameFilters(),
            (QStringList{QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Pictures (*.bmp *.jpg)")}));
  // With no *.* entry to adapt, a native dialog must still be allowed.
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontUseNativeDialog));
}

TEST(FilterEnding, IsTheFirstEndingAnEntryNames) {
  EXPECT_EQ(FilterEnding("Spreadsheet Files (*.csv)"), "csv");
  EXPECT_EQ(FilterEnding("Spreadsheet Files (*.csv *.tsv)"), "csv");
  // A bare star names no ending, so the result is empty, as it is for text without patterns.
  EXPECT_EQ(FilterEnding("All Files (*.*)"), "");
  EXPECT_EQ(FilterEnding("All Files (*)"), "");
  EXPECT_EQ(FilterEnding("no patterns"), "");
}

// A name typed without an ending is saved with the ending of the filter the
// user chose, and with the dialog's own where that filter names none.
TEST(QtDialogs, ANameWithoutAnEndingTakesTheChosenFiltersEnding) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // In the last case the typed .txt stays although the csv filter is chosen.
  const struct {
    int filter;
    const char* typed;
    const char* saved;
  } cases[] = {{0, "week", "week.txt"}, {1, "week", "week.csv"}, {2, "week", "week.txt"}, {1, "a.txt", "a.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    FileDialogOptions o;
    o.Title = QStringLiteral("Export Table");
    o.Filter = QStringLiteral("Text Files (*.txt);;Spreadsheet Files (*.csv);;All Files (*.*)");
    o.DefaultSuffix = QStringLiteral("txt");
    o.InitialPath = dir.path();
    // SaveFileName returns only when the dialog is done, so the user's steps are queued before the
    // call and run in the dialog's own event loop.
    QTimer::singleShot(0, [&c] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      // What a user's choice from the list sends.
      types->setCurrentIndex(c.filter);
      emit types->activated(c.filter);
      // A real choice emits one signal with the index and one with the text, so both are imitated.
      emit types->textActivated(types->currentText());
      dialog->selectFile(QString::fromUtf8(c.typed));
      // QFileDialog declares accept protected; calling it by name through the meta-object still
      // reaches it.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QtDialogs dialogs;
    const std::optional<QString> chosen = dialogs.SaveFileName(nullptr, o);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QFileInfo(*chosen).fileName().toStdString(), c.saved);
  }
}
