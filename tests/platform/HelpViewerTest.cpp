/*
 * Checks the help window and the F1 key that leads to it. The viewer tests drive QtHelpViewer
 * through topics, context numbers, links and buttons, and read back CurrentPage. Two of them put
 * up a modal dialog, because the window then takes that dialog as its parent and may be destroyed
 * with it. The F1 test swaps in a viewer that only records the request, so it checks the choice of
 * context without a help window.
 */
#include "platform/QtHelpViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "platform/ContextHelp.h"

namespace {
const QByteArray kFile =
    "@contents Test Help\nIntro.\n"
    "@topic FORMAT_CLOCK\n@title Formatting the clock\n@context 203\nSee {FORMAT_PAGE}.\n"
    "@topic FORMAT_PAGE\n@title Formatting the page\n@context 204\nPage text.\n";

// Needs an existing window, so call it after a Show call; Window is null before the first one.
QTextBrowser* Browser(QtHelpViewer& help) { return help.Window()->findChild<QTextBrowser*>(); }
// The text is compared as set, with the ampersand that marks the shortcut key, so ask for &Back
// and not Back.
QPushButton* Button(QtHelpViewer& help, const QString& text) {
  for (auto* b : help.Window()->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}
}  // namespace

TEST(QtHelpViewer, ShowsTopicsByKeyAndContextInOneWindow) {
  QtHelpViewer help(kFile);
  // Nothing is built until help is first asked for.
  EXPECT_EQ(help.Window(), nullptr);
  help.ShowTopic(QStringLiteral("format_clock"));
  QWidget* window = help.Window();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  // The page goes by the key as the file spells it, not as the caller typed it.
  EXPECT_EQ(help.CurrentPage().toStdString(), "FORMAT_CLOCK");
  EXPECT_TRUE(Browser(help)->toPlainText().contains(QStringLiteral("Formatting the clock")));

  // An unknown context or key leads to the contents page, so a request still shows something.
  const struct {
    std::function<void()> ask;
    const char* page;
  } cases[] = {
      {[&] { help.ShowContext(204); }, "FORMAT_PAGE"},
      {[&] { help.ShowContext(999); }, "contents"},
      {[&] { help.ShowTopic(QStringLiteral("FORMAT_CLOCK")); }, "FORMAT_CLOCK"},
      {[&] { help.ShowTopic(QStringLiteral("NOPE")); }, "contents"},
      {[&] { help.ShowContents(); }, "contents"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    c.ask();
    EXPECT_EQ(help.CurrentPage().toStdString(), c.page);
    // The window is reused: the pointer stays the same through all the requests.
    EXPECT_EQ(help.Window(), window);
  }
  // The last request was for the contents, which lists the topic titles.
  EXPECT_TRUE(Browser(help)->toPlainText().contains(QStringLiteral("Formatting the page")));
}

TEST(QtHelpViewer, LinksLeadToTopicsAndBackReturns) {
  QtHelpViewer help(kFile);
  help.ShowTopic(QStringLiteral("FORMAT_CLOCK"));
  QTextBrowser* browser = Browser(help);
  // Tab picks the page's one link, Enter follows it, as a user would.
  browser->setFocus();
  QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_EQ(help.CurrentPage().toStdString(), "FORMAT_PAGE");
  QPushButton* back = Button(help, QStringLiteral("&Back"));
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(help.CurrentPage().toStdString(), "FORMAT_CLOCK");
  Button(help, QStringLiteral("&Contents"))->click();
  EXPECT_EQ(help.CurrentPage().toStdString(), "contents");
}

// Qt blocks input to windows outside an application-modal dialog's own children, so the help
// window has to become a child of the dialog while remaining a window of its own.
TEST(QtHelpViewer, HelpAskedFromAModalDialogIsNotBlockedByIt) {
  QtHelpViewer help(kFile);
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  help.ShowContext(203);
  EXPECT_EQ(help.Window()->parentWidget(), &dialog);
  EXPECT_TRUE(help.Window()->isWindow());
  EXPECT_TRUE(help.Window()->isVisible());
  dialog.hide();
  EXPECT_TRUE(help.Window()->isVisible());  // closing the dialog leaves the help open
  help.ShowContents();
  // With no modal dialog active, the next request takes the window back from the dialog. Changing
  // a QWidget's parent hides it, hence the check that it is shown again.
  EXPECT_EQ(help.Window()->parentWidget(), nullptr);
  EXPECT_TRUE(help.Window()->isVisible());
}

// A QWidget deletes its children, so the help window dies with the dialog at the inner closing
// brace. The viewer must notice this, report null and build a new window on the next request.
TEST(QtHelpViewer, SurvivesTheDialogThatOwnedItsWindow) {
  QtHelpViewer help(kFile);
  {
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    help.ShowContext(203);
  }
  EXPECT_EQ(help.Window(), nullptr);
  help.ShowContext(204);
  ASSERT_TRUE(help.Window());
  EXPECT_EQ(help.CurrentPage().toStdString(), "FORMAT_PAGE");
}

TEST(ContextHelp, F1ShowsTheNearestHelpContext) {
  RecordingHelpViewer help;
  ContextHelpFilter* filter = InstallContextHelp(help);
  QWidget window;
  SetHelpContext(&window, 203);
  // This widget has no context of its own, so a search from the plain button has to pass through
  // it up to the window's 203.
  auto* page = new QWidget(&window);
  auto* plain = new QPushButton(QStringLiteral("plain"), page);
  auto* width = new QPushButton(QStringLiteral("width"), page);
  SetHelpContext(width, 400);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  plain->setFocus();
  QTest::keyClick(plain, Qt::Key_F1);
  EXPECT_EQ(help.LastRequest.toStdString(), "context:203");
  width->setFocus();
  QTest::keyClick(width, Qt::Key_F1);
  EXPECT_EQ(help.LastRequest.toStdString(), "context:400");

  // Cleared first, so that an empty string afterwards proves neither key asked for help.
  help.LastRequest.clear();
  QTest::keyClick(width, Qt::Key_F1, Qt::ShiftModifier);
  QTest::keyClick(width, Qt::Key_F2);
  EXPECT_EQ(help.LastRequest.toStdString(), "");

  // Zero takes the context away; with none found on the way up, F1 asks for the contents.
  SetHelpContext(&window, 0);
  plain->setFocus();
  QTest::keyClick(plain, Qt::Key_F1);
  EXPECT_EQ(help.LastRequest.toStdString(), "contents");
  // The filter was given help, so it is deleted before that local goes away.
  delete filter;
}
