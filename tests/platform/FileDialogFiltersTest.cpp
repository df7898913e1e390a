// The filter text as the file dialogs show and apply it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>

#include "platform/Dialogs.h"

TEST(SetFileDialogFilters, AllFilesShowsItsCaptionAndMatchesNamesWithoutADot) {
  QFileDialog dialog;
  SetFileDialogFilters(dialog, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->count(), 2);
  EXPECT_EQ(types->itemText(0), "Text Files (*.txt)");
  EXPECT_EQ(types->itemText(1), "All Files (*.*)");
  // What a user's choice from the list sends.
  types->setCurrentIndex(1);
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
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontUseNativeDialog));
}
