/*
 * Checks the pictures, cursors and help text that the platform library carries. Pictures are
 * tested by size and by a few chosen pixels, cursors by hot spot and opacity. The help file is
 * parsed once, then queried by topic key and by context number, and finally each topic is rendered
 * to HTML to catch dead references and leftover markup.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include "platform/HelpFile.h"

// The pictures come from the resources compiled into the platform library;
// loading them here proves they are initialised in a program linked to it.
TEST(Resources, PicturesLoadWithTheirSizes) {
  for (const char* name : {"CURSOR", "LABEL", "BITMAP", "LINE", "NEW", "OPEN", "SAVE", "PRINT"}) {
    SCOPED_TRACE(name);
    const QPixmap p = ToolbarBitmap(QString::fromLatin1(name));
    EXPECT_EQ(p.size(), QSize(20, 20));  // fits the 26 x 26 buttons
  }
  // An unknown name gives a null pixmap, so a misspelt name in the list above would fail on its
  // size.
  EXPECT_TRUE(ToolbarBitmap(QStringLiteral("NOSUCH")).isNull());
  EXPECT_EQ(SplashLogo().size(), QSize(304, 129));
  EXPECT_EQ(SplashBanner().size(), QSize(310, 27));
  const QIcon icon = ProgramIcon();
  EXPECT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
}

TEST(Resources, TheRowMarkerIsABlackTriangleOnSilver) {
  const QImage arrow = ArrowMarker();
  ASSERT_EQ(arrow.size(), QSize(10, 12));
  // The mask drops the alpha byte that pixel() returns on top, leaving only red, green and blue to
  // compare.
  EXPECT_EQ(arrow.pixel(0, 0) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(arrow.pixel(9, 11) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(arrow.pixel(2, 1) & 0xFFFFFF, 0u);   // the base, top
  EXPECT_EQ(arrow.pixel(2, 10) & 0xFFFFFF, 0u);  // the base, bottom
  EXPECT_EQ(arrow.pixel(6, 5) & 0xFFFFFF, 0u);   // the point, on the right
  // One pixel right of the point is background again, and so is column 6 up in row 1, which shows
  // the shape narrowing to the right.
  EXPECT_EQ(arrow.pixel(7, 5) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(arrow.pixel(6, 1) & 0xFFFFFF, 0xC0C0C0u);
}

TEST(Resources, CustomCursorsHaveTheirPicturesAndHotSpots) {
  const struct {
    int number;
    QPoint hotSpot;
  } cases[] = {{5, {1, 29}}, {6, {15, 15}}, {7, {15, 15}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const QCursor cursor = CustomCursor(c.number);
    const QImage img = cursor.pixmap().toImage();
    // Stops here on a wrong size, since the hot spot is used below as a pixel position and must
    // lie inside the image.
    ASSERT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
    // The hot spot lies on the drawn shape, not on a transparent pixel.
    EXPECT_GT(qAlpha(img.pixel(c.hotSpot)), 128);
  }
  EXPECT_EQ(CustomCursor(1).shape(), Qt::ArrowCursor);
}

TEST(Resources, TheHelpFileHasEveryTopicAndContextTheProgramAsksFor) {
  const QByteArray bytes = HelpFileBytes();
  ASSERT_FALSE(bytes.isEmpty());
  // The view borrows the array's memory without copying, so bytes has to stay a named variable
  // that outlives the parsing.
  const HelpFile f = ParseHelpFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  for (const char* key :
       {"CREATE_CLOCK", "FORMAT_CLOCK", "FORMAT_PAGE", "ENTER_EVENTS", "FORMAT_LABELS", "FORMAT_LINES"}) {
    SCOPED_TRACE(key);
    const HelpTopic* t = f.FindTopic(key);
    ASSERT_TRUE(t);
    // A title equal to the key would mean the topic has no readable heading of its own.
    EXPECT_NE(t->title, t->key);
    EXPECT_GE(t->body.size(), 2u);
  }
  const struct {
    int context;
    const char* key;
  } contexts[] = {{102, "ZOOM"},         {103, "MAIN_WINDOW"}, {201, "FORMAT_LABELS"}, {202, "FORMAT_LINES"},
                  {203, "FORMAT_CLOCK"}, {204, "FORMAT_PAGE"}, {302, "ENTER_EVENTS"},  {400, "CLOCK_LINES"}};
  for (const auto& c : contexts) {
    SCOPED_TRACE(c.context);
    // Must be an ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(f.TopicForContext(c.context));
    EXPECT_EQ(f.TopicForContext(c.context)->key, c.key);
  }
  // No link or related topic leads nowhere.
  for (const HelpTopic& t : f.topics) {
    SCOPED_TRACE(t.key);
    for (const std::string& see : t.seeAlso) EXPECT_TRUE(f.FindTopic(see)) << see;
    const std::string html = HelpTopicHtml(f, t);
    EXPECT_EQ(html.find('{'), std::string::npos);
    EXPECT_EQ(html.find("**"), std::string::npos);
  }
}
