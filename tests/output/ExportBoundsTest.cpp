#include "output/ExportBounds.h"

#include <gtest/gtest.h>

#include "output/BmpWriter.h"

namespace {

LabelRecord LabelAt(int left, int top, bool visible = true) {
  LabelRecord l;
  l.Left = left;
  l.Top = top;
  l.Width = 50;
  l.Height = 20;
  l.Visible = visible;
  return l;
}

TEST(ExportBounds, BitmapSizes) {
  struct Case {
    const char* Name;
    float Zoom;
    int Percent;
    std::vector<LabelRecord> Labels;
    std::int64_t Width, Height;
  };
  const Case cases[] = {
      // The default clock: 384 pixels and a margin of round(1 x 1) around it.
      {"new document", 1.0f, 100, {}, 386, 386},
      // Twice the bounds at 200 %, half the factor.
      {"zoom 200 %", 2.0f, 100, {}, 386, 386},
      // At 50 % the margin is round(0.5) = 0: ties go to the even number.
      {"zoom 50 %", 0.5f, 100, {}, 384, 384},
      {"scale 50 %", 1.0f, 50, {}, 193, 193},
      {"scale 150 %", 1.0f, 150, {}, 579, 579},
      // The clock spans (215, 335)-(601, 721); a label at (700, 900) sized
      // 50 x 20 widens it to (750, 920).
      {"far label", 1.0f, 100, {LabelAt(700, 900)}, 750 - 215, 920 - 335},
      {"hidden far label", 1.0f, 100, {LabelAt(700, 900, false)}, 386, 386},
      {"label above and left", 1.0f, 100, {LabelAt(10, 5)}, 601 - 10, 721 - 5},
  };
  for (const Case& k : cases) {
    Document doc;
    doc.ZoomFactor = k.Zoom;
    // Objects sit at the zoom's positions.
    for (LabelRecord l : k.Labels) {
      l.Left = static_cast<int>(l.Left * k.Zoom);
      l.Top = static_cast<int>(l.Top * k.Zoom);
      l.Width = static_cast<int>(l.Width * k.Zoom);
      l.Height = static_cast<int>(l.Height * k.Zoom);
      doc.Labels.push_back(l);
    }
    const ExportPlan plan = PlanExport(doc, k.Percent, 96);
    EXPECT_TRUE(plan.Ok()) << k.Name << ": " << plan.Error;
    EXPECT_EQ(plan.Width, k.Width) << k.Name;
    EXPECT_EQ(plan.Height, k.Height) << k.Name;
  }
}

TEST(ExportBounds, TheOriginBringsTheBoundsCornerToZero) {
  Document doc;
  const ExportPlan plan = PlanExport(doc, 200, 96);
  EXPECT_EQ(plan.OriginX, 430);  // the clock's left 216 less the margin, doubled
  EXPECT_EQ(plan.OriginY, 670);
  doc.Pictures.push_back({});
  doc.Pictures[0].Left = -40;
  doc.Pictures[0].Top = 8;
  doc.Pictures[0].Width = doc.Pictures[0].Height = 4;
  EXPECT_EQ(PlanExport(doc, 100, 96).OriginX, -40);
}

TEST(ExportBounds, NoPixelsOrTooManyAreRefusedBeforeAnythingIsMade) {
  Document doc;
  const ExportPlan none = PlanExport(doc, 0, 96);
  EXPECT_FALSE(none.Ok());
  EXPECT_NE(none.Error.find("0 %"), std::string::npos);

  doc.Labels.push_back(LabelAt(2000000, 2000000));
  const ExportPlan huge = PlanExport(doc, 9999, 96);
  EXPECT_FALSE(huge.Ok());
  EXPECT_NE(huge.Error.find("too large"), std::string::npos) << huge.Error;
}

TEST(BmpFile, HeadersAndBottomUpPaddedRows) {
  std::string b(static_cast<size_t>(BmpFile::FileSize(3, 2)), '\x55');
  const BmpFile f(3, 2, reinterpret_cast<std::uint8_t*>(b.data()));
  const std::uint32_t top[] = {0xFF112233, 0xFF445566, 0xFF778899};
  const std::uint32_t bottom[] = {0xFFFFFFFF, 0xFF000000, 0xFFABCDEF};
  f.SetRowFromXrgb(0, top);
  f.SetRowFromXrgb(1, bottom);
  ASSERT_EQ(b.size(), 54u + 2 * 12);  // 9 bytes a row, padded to 12
  auto u32 = [&](size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
                                      static_cast<unsigned char>(b[at + 2]) << 16 |
                                      static_cast<unsigned char>(b[at + 3]) << 24);
  };
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(u32(2), 78u);   // file size
  EXPECT_EQ(u32(10), 54u);  // pixels start
  EXPECT_EQ(u32(14), 40u);
  EXPECT_EQ(u32(18), 3u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(u32(28) & 0xFFFF, 24u);
  EXPECT_EQ(u32(34), 24u);
  // The file's first row is the picture's bottom one, blue-green-red.
  EXPECT_EQ(b.substr(54, 9), std::string("\xFF\xFF\xFF\x00\x00\x00\xEF\xCD\xAB", 9));
  EXPECT_EQ(b.substr(66, 9), std::string("\x33\x22\x11\x66\x55\x44\x99\x88\x77", 9));
  EXPECT_EQ(b.substr(63, 3), std::string(3, '\0'));  // the padding is cleared
  EXPECT_EQ(b.substr(75, 3), std::string(3, '\0'));

  // Wider rows take four pixels at a time; the bytes are the same.
  std::string wide(static_cast<size_t>(BmpFile::FileSize(7, 1)), '\0');
  const BmpFile g(7, 1, reinterpret_cast<std::uint8_t*>(wide.data()));
  const std::uint32_t seven[] = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112, 0x131415};
  g.SetRowFromXrgb(0, seven);
  EXPECT_EQ(wide.substr(54, 21), std::string("\x03\x02\x01\x06\x05\x04\x09\x08\x07\x0C\x0B\x0A\x0F\x0E\x0D"
                                             "\x12\x11\x10\x15\x14\x13",
                                             21));
}

}  // namespace
