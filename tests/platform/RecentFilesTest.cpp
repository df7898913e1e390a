/*
 * Checks a recent-documents list through what the user sees in the menu and what lands in the
 * preference store. Each test builds the list over a fresh in-memory store and a small menu,
 * changes it by adding, removing or clicking, then compares captions or paths. Stored values must
 * be in place before the list is constructed, because its paths are checked straight after that.
 */
#include "platform/RecentFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "core/PreferenceStore.h"

namespace {
class RecentFilesMenu : public ::testing::Test {
 protected:
  MemoryPreferenceStore store;
  QMenu menu;
  // Members initialise in declaration order, so menu must stay above these actions, and their
  // order here is the menu order the captions expect.
  QAction* open = menu.addAction(QStringLiteral("&Open..."));
  QAction* anchor = menu.addSeparator();
  QAction* exit = menu.addAction(QStringLiteral("E&xit"));

  QStringList Captions() const {
    QStringList out;
    for (QAction* a : menu.actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
  void Store(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (auto [name, path] : values) store.WriteText(kRecentFilesKey, name, path);
  }
};
}  // namespace

TEST_F(RecentFilesMenu, AnEmptyListShowsNeitherSeparatorNorItems) {
  RecentFiles list(store, &menu, anchor);
  EXPECT_EQ(Captions(), (QStringList{"&Open...", "-", "E&xit"}));
}

TEST_F(RecentFilesMenu, SixDocumentsLeaveTheLastFiveMostRecentFirst) {
  RecentFiles list(store, &menu, anchor);
  // Six adds overflow the five places, so 1.sek, the oldest, drops out and 6.sek gets number 1.
  for (const char* p : {"/d/1.sek", "/d/2.sek", "/d/3.sek", "/d/4.sek", "/d/5.sek", "/d/6.sek"}) list.Add(p);
  EXPECT_EQ(Captions(), (QStringList{"&Open...", "-", "&1 /d/6.sek", "&2 /d/5.sek", "&3 /d/4.sek", "&4 /d/3.sek",
                                     "&5 /d/2.sek", "-", "E&xit"}));
}

TEST_F(RecentFilesMenu, ALetterCaseVariantMovesTheEntryToTheTopUnderItsNewSpelling) {
  RecentFiles list(store, &menu, anchor);
  list.Add("/d/Week.sek");
  list.Add("/d/other.sek");
  list.Add("/D/WEEK.SEK");
  EXPECT_EQ(list.Paths(), (QStringList{"/D/WEEK.SEK", "/d/other.sek"}));
  // A third spelling, neither of those added, still finds the entry.
  list.Remove("/d/week.sek");
  EXPECT_EQ(list.Paths(), (QStringList{"/d/other.sek"}));
}

TEST_F(RecentFilesMenu, AClickRemovesTheEntryBeforeAskingForTheReopen) {
  RecentFiles list(store, &menu, anchor);
  list.Add("/d/a&b.sek");
  list.Add("/d/c.sek");
  QSignalSpy reopen(&list, &RecentFiles::Reopen);
  ASSERT_EQ(list.Items().size(), 2);
  EXPECT_EQ(list.Items()[1]->text(), "&2 /d/a&&b.sek");  // the ampersand shown, not an access key
  list.Items()[1]->trigger();
  ASSERT_EQ(reopen.size(), 1);
  EXPECT_EQ(reopen[0][0].toString(), "/d/a&b.sek");
  EXPECT_EQ(Captions(), (QStringList{"&Open...", "-", "&1 /d/c.sek", "-", "E&xit"}));
}

TEST_F(RecentFilesMenu, TheStoredListIsReadInOrderAndWrittenBackAsF0ToF4) {
  // F1 is empty and F2 repeats F0 in other letter case, so both are skipped; Zz is still read,
  // after the F names.
  Store({{"F0", "/d/x.sek"}, {"F1", ""}, {"F2", "/d/X.SEK"}, {"F3", "/d/y.sek"}, {"Zz", "/d/z.sek"}});
  store.WriteInteger(kRecentFilesKey, "F4", 7);  // not a path
  RecentFiles list(store, &menu, anchor);
  EXPECT_EQ(list.Paths(), (QStringList{"/d/x.sek", "/d/y.sek", "/d/z.sek"}));

  list.Add("/d/new.sek");
  ASSERT_TRUE(list.Save());
  // Four paths fill F0 to F3, so the old Zz and the integer F4 must be gone after saving.
  EXPECT_EQ(store.ValueNames(kRecentFilesKey), (std::vector<std::string>{"F0", "F1", "F2", "F3"}));
  EXPECT_EQ(store.ReadText(kRecentFilesKey, "F0"), "/d/new.sek");
  EXPECT_EQ(store.ReadText(kRecentFilesKey, "F3"), "/d/z.sek");
}
