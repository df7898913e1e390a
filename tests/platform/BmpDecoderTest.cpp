/*
 * Checks the bitmap decoder against files built in memory. A case is made from a header layout and
 * a function that gives the stored value at each position, and the same function, passed through
 * the expected conversion, predicts the colours to read back at a few probe points. Run-length
 * cases list their bytes and probes by hand. Further tests cover short colour tables, moved pixel
 * data, files that must be refused, the pixel limit and icon bitmaps with a mask or alpha.
 */
#include "platform/BmpDecoder.h"

#include <gtest/gtest.h>

#include "PictureBuilders.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Hands over only the address and size of b, so b must live as long as the bytes are read. A
// temporary from MakeBmp lasts until the end of the full expression, which covers the decoding
// call.
ByteSpan Span(const Bytes& b) { return {b.data(), b.size()}; }

// A palette of n distinct colours.
std::vector<std::uint32_t> Palette(int n) {
  std::vector<std::uint32_t> p;
  // Green is 255 - i, which alone keeps the entries distinct, for n up to 256. Entry 5 is
  // 0x23FA5F, and entry 0 is 0x00FF5A, not black, so a pixel left at index 0 can be told from one
  // outside the table.
  for (int i = 0; i < n; ++i) p.push_back(static_cast<std::uint32_t>(i * 7 % 256) << 16 | (255 - i) << 8 | (i ^ 0x5A));
  return p;
}

// Y counts from the top row whatever the order of rows in the file; Argb has alpha in its top
// byte.
struct Probe {
  int X, Y;
  std::uint32_t Argb;
};

struct BmpCase {
  const char* Name;
  Bytes File;
  int Width, Height;
  std::vector<Probe> Probes;
};

// The corners, the centre and the second pixel of the first row, as expect(x, y) says.
std::vector<Probe> ProbesOf(int w, int h, const std::function<std::uint32_t(int, int)>& expect) {
  std::vector<Probe> probes;
  // Opposite corners show a picture that is flipped or has its rows shifted. The pixel at (1, 0)
  // shares a byte with the first one at 1 and 4 bits, so it shows the order inside the byte. The
  // width must be at least 2.
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}, {1, 0}})
    probes.push_back({x, y, expect(x, y)});
  return probes;
}

BmpCase Indexed(const char* name, std::uint32_t headerSize, int bpp, bool topDown, int paletteSize, int w = 11,
                int h = 5) {
  DibLayout s;
  // A negative height marks rows stored from the top down; PackRows gets the same flag, so header
  // and data agree.
  s.HeaderSize = headerSize, s.Width = w, s.Height = topDown ? -h : h, s.BitCount = static_cast<std::uint16_t>(bpp);
  s.Palette = Palette(paletteSize);
  // A shorter table must be declared, or the full 2^bpp entries are assumed. The 12-byte header
  // has no field for the count.
  if (headerSize != 12 && paletteSize != (1 << bpp)) s.ColorsUsed = paletteSize;
  // The step of 3 per row makes neighbouring rows differ even at 1 bit, where 3y alternates
  // between 0 and 1.
  const auto index = [&](int x, int y) { return static_cast<std::uint32_t>(x + 3 * y) % (1u << bpp); };
  s.Pixels = PackRows(w, h, bpp, topDown, index);
  const auto pal = s.Palette;
  return {name, MakeBmp(s), w, h, ProbesOf(w, h, [=](int x, int y) {
            const std::uint32_t i = index(x, y);
            // Indices past the table read as opaque black: with 6 entries at 4 bits, the pixel at
            // (10, 0) has index 10 and expects 0xFF000000.
            return i < pal.size() ? kOpaque | pal[i] : kOpaque;
          })};
}

// Direct colours: raw(x, y) stored, expect(raw) read.
BmpCase Direct(const char* name, DibLayout s, bool topDown, const std::function<std::uint32_t(int, int)>& raw,
               const std::function<std::uint32_t(std::uint32_t)>& expect) {
  // Both are taken before the height may turn negative, because packing, probing and the expected
  // size need it positive.
  const int w = s.Width, h = s.Height;
  if (topDown) s.Height = -h;
  s.Pixels = PackRows(w, h, s.BitCount, topDown, raw);
  return {name, MakeBmp(s), w, h, ProbesOf(w, h, [=](int x, int y) { return expect(raw(x, y)); })};
}

// One channel follows x, one y and one their sum, so swapped channels or axes show up. (4, 2)
// gives 0xA06436. Each product must stay below 256, or it spills into the next channel; the
// pictures here are small enough.
std::uint32_t Rgb24(int x, int y) { return static_cast<std::uint32_t>(x * 40) << 16 | (y * 50) << 8 | (x + y) * 9; }

std::vector<BmpCase> Cases() {
  std::vector<BmpCase> c;
  // 19 pixels at 1 bit end inside the third byte, so the row has both unused bits and a padding
  // byte.
  c.push_back(Indexed("1 bpp bottom-up", 40, 1, false, 2, 19, 3));
  c.push_back(Indexed("1 bpp top-down", 40, 1, true, 2, 19, 3));
  c.push_back(Indexed("4 bpp bottom-up", 40, 4, false, 16));
  c.push_back(Indexed("4 bpp top-down, table of 6", 40, 4, true, 6));
  c.push_back(Indexed("8 bpp bottom-up", 40, 8, false, 256));
  c.push_back(Indexed("8 bpp, table of 9", 40, 8, false, 9));
  c.push_back(Indexed("8 bpp V5 header", 124, 8, true, 256));
  c.push_back(Indexed("1 bpp core header", 12, 1, false, 2));
  c.push_back(Indexed("8 bpp core header", 12, 8, false, 256));
  c.push_back(Indexed("4 bpp OS/2 2.x header", 64, 4, false, 16));
  c.push_back(Indexed("8 bpp short OS/2 2.x header", 16, 8, false, 256));

  const auto opaque = [](std::uint32_t v) { return kOpaque | v; };
  DibLayout s24;
  s24.Width = 5, s24.Height = 3, s24.BitCount = 24;
  c.push_back(Direct("24 bpp bottom-up", s24, false, Rgb24, opaque));
  c.push_back(Direct("24 bpp top-down", s24, true, Rgb24, opaque));
  DibLayout core24 = s24;
  core24.HeaderSize = 12;
  c.push_back(Direct("24 bpp core header", core24, false, Rgb24, opaque));
  DibLayout s24table = s24;
  // At 24 bits the pixels hold colours, not indices, so the table only moves the start of the
  // data.
  s24table.ColorsUsed = 3, s24table.Palette = Palette(3);  // optional table, skipped
  c.push_back(Direct("24 bpp with a colour table", s24table, false, Rgb24, opaque));

  const auto raw555 = [](int x, int y) {
    return static_cast<std::uint32_t>(x * 7 % 32) << 10 | (y * 9 % 32) << 5 | 31;
  };
  // Widens 5 bits to 8, rounded to nearest: adding 15 before dividing by 31 turns 21 into 173,
  // where plain division gives 172. 0 and 31 map to 0 and 255.
  const auto five = [](std::uint32_t v) { return (v * 255 + 15) / 31; };
  DibLayout s16;
  s16.Width = 7, s16.Height = 4, s16.BitCount = 16;
  c.push_back(Direct("16 bpp 5-5-5", s16, false, raw555, [&](std::uint32_t v) {
    return kOpaque | five(v >> 10 & 31) << 16 | five(v >> 5 & 31) << 8 | 255;
  }));
  DibLayout s565 = s16;
  s565.Compression = 3, s565.Masks = {0xF800, 0x07E0, 0x001F};
  c.push_back(Direct(
      "16 bpp 5-6-5 bit fields after the header", s565, true,
      [](int x, int y) { return static_cast<std::uint32_t>(x * 4) << 11 | (y * 20) << 5 | 1; },
      [&](std::uint32_t v) {
        // Green has 6 bits, hence 63 and its half 31: y = 3 stores 60, which reads as 243.
        return kOpaque | five(v >> 11) << 16 | ((v >> 5 & 63) * 255 + 31) / 63 << 8 | five(v & 31);
      }));
  DibLayout s4444 = s16;
  // The alpha mask is the top four bits. Multiplying by 17 maps 0 to 15 exactly onto 0 to 255, so
  // the constant low byte 0xA5 reads as green 0xAA and blue 0x55.
  s4444.Compression = 6, s4444.Masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
  c.push_back(Direct(
      "16 bpp 4-4-4-4 with alpha bit fields", s4444, false,
      [](int x, int y) { return static_cast<std::uint32_t>(x * 2) << 12 | (y * 3) << 8 | 0xA5; },
      [](std::uint32_t v) { return (v >> 12) * 17 << 24 | (v >> 8 & 15) * 17 << 16 | 0xAA55; }));

  const auto bgrx = [](int x, int y) { return 0x7Fu << 24 | Rgb24(x, y); };  // the fourth byte is not alpha
  DibLayout s32;
  s32.Width = 6, s32.Height = 3, s32.BitCount = 32;
  c.push_back(Direct("32 bpp plain rows are opaque", s32, false, bgrx, [](std::uint32_t v) { return kOpaque | v; }));
  DibLayout v5 = s32;
  // The rows hold the same values as in the plain case, but here a mask claims the fourth byte, so
  // 0x7F must come through as alpha.
  v5.HeaderSize = 124, v5.Compression = 3, v5.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  c.push_back(Direct("32 bpp V5 header with alpha", v5, true, bgrx, [](std::uint32_t v) { return v; }));
  DibLayout v4 = s32;
  // Red and blue change places, and an alpha mask of 0 means opaque, although the fourth byte
  // still holds 0x7F.
  v4.HeaderSize = 108, v4.Compression = 3, v4.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0};
  c.push_back(Direct("32 bpp V4 header, red in the low byte", v4, false, bgrx,
                     [](std::uint32_t v) { return kOpaque | (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF); }));
  DibLayout v3 = v4;
  v3.HeaderSize = 56, v3.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  c.push_back(Direct("32 bpp 56-byte header with alpha", v3, false, bgrx, [](std::uint32_t v) { return v; }));

  // Index 0 everywhere, then runs, a literal, a delta and end of line / bitmap.
  DibLayout rle8;
  rle8.Width = 6, rle8.Height = 3, rle8.BitCount = 8, rle8.Compression = 1, rle8.Palette = Palette(8);
  // A non-zero first byte is a run length followed by its index; a zero starts a command or a
  // literal. The end of line moves to the middle row at x = 0, and the delta from there reaches
  // the top row at x = 2, so the middle row is never written.
  rle8.Pixels = {3, 5,              // bottom row: 5 5 5
                 0, 3, 1, 2, 7, 0,  // then literal 1 2 7 (padded)
                 0, 0,              // next row
                 0, 2, 2, 1,        // delta right 2, up 1: top row, x = 2
                 2, 4,              // 4 4
                 0, 1};
  const auto p8 = Palette(8);
  c.push_back({"RLE8 runs, literal, delta",
               MakeBmp(rle8),
               6,
               3,
               {{0, 2, kOpaque | p8[5]},
                {2, 2, kOpaque | p8[5]},
                {3, 2, kOpaque | p8[1]},
                {5, 2, kOpaque | p8[7]},
                {0, 1, kOpaque | p8[0]},
                {1, 0, kOpaque | p8[0]},
                {2, 0, kOpaque | p8[4]},
                {3, 0, kOpaque | p8[4]},
                {4, 0, kOpaque | p8[0]}}});
  DibLayout clipped = rle8;
  clipped.Pixels = {255, 3, 0, 0, 2, 6, 0, 1};  // a run longer than the row does not wrap
  // The pixel at (2, 1) decides: a wrapped run would leave index 3 there, but it keeps index 0.
  c.push_back({"RLE8 run clipped to its row",
               MakeBmp(clipped),
               6,
               3,
               {{5, 2, kOpaque | p8[3]}, {0, 1, kOpaque | p8[6]}, {2, 1, kOpaque | p8[0]}}});
  DibLayout rle4;
  rle4.Width = 7, rle4.Height = 2, rle4.BitCount = 4, rle4.Compression = 2, rle4.Palette = Palette(16);
  // A run alternates the two halves of its byte, high half first. The literal of three fills one
  // and a half bytes, and the spare half must not be drawn.
  rle4.Pixels = {3, 0x12, 0, 3, 0x9A, 0xB0, 0, 0, 7, 0xF4, 0, 1};  // 1 2 1, literal 9 A B; next row F 4 F 4 F 4 F
  const auto p16 = Palette(16);
  c.push_back({"RLE4 alternating runs and an odd literal",
               MakeBmp(rle4),
               7,
               2,
               {{0, 1, kOpaque | p16[1]},
                {1, 1, kOpaque | p16[2]},
                {2, 1, kOpaque | p16[1]},
                {3, 1, kOpaque | p16[9]},
                {5, 1, kOpaque | p16[11]},
                {6, 1, kOpaque | p16[0]},
                {0, 0, kOpaque | p16[15]},
                {5, 0, kOpaque | p16[4]},
                {6, 0, kOpaque | p16[15]}}});
  DibLayout rleEnd = rle8;
  // Contrast the refused run-length files below, which stop in the middle of a command.
  rleEnd.Pixels = {2, 6};  // data that stops between commands keeps what it drew
  c.push_back(
      {"RLE8 without an end marker", MakeBmp(rleEnd), 6, 3, {{1, 2, kOpaque | p8[6]}, {2, 2, kOpaque | p8[0]}}});
  return c;
}

TEST(BmpDecoder, DecodesEveryDepthCompressionAndOrientation) {
  for (const BmpCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    PixelImageResult r = DecodeBmpFile(Span(c.File));
    // A failed ASSERT leaves the whole test, so the cases after it are not run.
    ASSERT_TRUE(r.Image) << r.Error;
    EXPECT_EQ(r.Image->Width, c.Width);
    EXPECT_EQ(r.Image->Height, c.Height);
    for (const Probe& p : c.Probes)
      EXPECT_EQ(r.Image->At(p.X, p.Y), p.Argb) << "at (" << p.X << ", " << p.Y << ")" << std::hex;
  }
}

TEST(BmpDecoder, ColourTableCutShortByThePixelOffsetReadsBlackPastIt) {
  // Header says 256 colours (0), but the pixels start after 4 of them.
  DibLayout s;
  s.Width = 8, s.Height = 1, s.BitCount = 8, s.Palette = Palette(4);
  // Index 3 is the last real entry and 4 the first beyond it. Reading on past the table would take
  // these pixel bytes for colours, and entry 4 would not be black.
  s.Pixels = {0, 1, 2, 3, 4, 5, 200, 255};
  PixelImageResult r = DecodeBmpFile(Span(MakeBmp(s)));
  ASSERT_TRUE(r.Image) << r.Error;
  EXPECT_EQ(r.Image->At(3, 0), kOpaque | Palette(4)[3]);
  EXPECT_EQ(r.Image->At(4, 0), kOpaque);
  EXPECT_EQ(r.Image->At(7, 0), kOpaque);
}

TEST(BmpDecoder, PixelOffsetIsHonouredAndMissingLastRowPaddingTolerated) {
  DibLayout s;
  s.Width = 3, s.Height = 2, s.BitCount = 24;
  s.Pixels = PackRows(3, 2, 24, false, Rgb24);
  Bytes file = MakeBmp(s);
  // Eight unrelated bytes between the header and the pixels, and the last
  // row's three padding bytes cut off.
  const std::size_t pixels = file.size() - s.Pixels.size();
  // The pixel start has to be measured before this insertion, and the offset field at byte 10 then
  // moves on by the same 8.
  file.insert(file.begin() + pixels, 8, 0xEE);
  Set32(file, 10, static_cast<std::uint32_t>(pixels + 8));
  // A row is 9 bytes of colour and 3 of padding. Rows run bottom-up, so the last one stored is the
  // top row, which the probe at (2, 0) reads.
  file.resize(file.size() - 3);
  PixelImageResult r = DecodeBmpFile(Span(file));
  ASSERT_TRUE(r.Image) << r.Error;
  EXPECT_EQ(r.Image->At(2, 0), kOpaque | Rgb24(2, 0));
  EXPECT_EQ(r.Image->At(2, 1), kOpaque | Rgb24(2, 1));
}

TEST(BmpDecoder, RefusesDamagedAndHostileFiles) {
  DibLayout good;
  good.Width = 4, good.Height = 4, good.BitCount = 8, good.Palette = Palette(256);
  // Rows of 4 bytes need no padding, so all 16 bytes are pixels and any cut loses some.
  good.Pixels = Bytes(16, 1);
  const Bytes base = MakeBmp(good);
  const auto with = [&](auto change) {
    DibLayout s = good;
    change(s);
    return MakeBmp(s);
  };
  // Overwrites four bytes of the finished file, leaving the rest as built: 10 is the pixel offset,
  // 14 the header size and 18 the width.
  const auto patched = [&](std::size_t at, std::uint32_t v) {
    Bytes b = base;
    Set32(b, at, v);
    return b;
  };
  // The data stops inside a command each time: {4, 1, 4} is a whole run and then a count without
  // its index.
  const auto rle = [&](Bytes data) {
    return with([&](DibLayout& s) { s.Compression = 1, s.Pixels = std::move(data); });
  };
  struct Bad {
    const char* Name;
    Bytes File;
  };
  const std::vector<Bad> bad = {
      {"empty", {}},
      {"wrong magic",
       [&] {
         Bytes b = base;
         b[0] = 'P';
         return b;
       }()},
      {"file header only", Bytes(base.begin(), base.begin() + 14)},
      {"truncated bitmap header", Bytes(base.begin(), base.begin() + 30)},
      {"header size past the end", patched(14, 4000)},
      {"header size 0", patched(14, 0)},
      {"100 000 x 100 000", patched(18, 100000)},
      {"huge height", with([](DibLayout& s) { s.Height = 100000000; })},
      {"most negative height", with([](DibLayout& s) { s.Height = INT32_MIN; })},
      {"zero width", with([](DibLayout& s) { s.Width = 0; })},
      {"negative width", with([](DibLayout& s) { s.Width = -4; })},
      {"zero height", with([](DibLayout& s) { s.Height = 0; })},
      {"7 bits per pixel", with([](DibLayout& s) { s.BitCount = 7; })},
      {"RLE8 at 24 bits", with([](DibLayout& s) { s.BitCount = 24, s.Compression = 1, s.Palette.clear(); })},
      {"JPEG inside a bitmap", with([](DibLayout& s) { s.Compression = 4; })},
      {"unknown compression", with([](DibLayout& s) { s.Compression = 77; })},
      {"colour table past the end",
       [&] {
         DibLayout s = good;
         // At 4 bytes an entry this is 2^32 bytes, which wraps to 0 in 32-bit arithmetic and would
         // then seem to fit.
         s.ColorsUsed = 0x40000000;
         return MakeBmp(s, 0);
       }()},
      {"colour table cut by the end of the file", Bytes(base.begin(), base.begin() + 14 + 40 + 500)},
      {"pixel rows past the end", Bytes(base.begin(), base.end() - 5)},
      {"pixel offset past the end", patched(10, 0x7FFFFFF0)},
      {"pixel offset inside the header", patched(10, 20)},
      {"bit field masks past the end",
       [&] {
         DibLayout s = good;
         // Bit fields are requested with no Masks set, and table and pixels are emptied so that no
         // other bytes can be read in their place.
         s.BitCount = 32, s.Compression = 3, s.Palette.clear(), s.Pixels.clear();
         Bytes b = MakeBmp(s);
         return b;
       }()},
      {"RLE literal past the end", rle({0, 200, 1, 2, 3})},
      {"RLE delta past the end", rle({0, 2, 1})},
      {"RLE cut inside a command", rle({4, 1, 4})},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.Name);
    PixelImageResult r = DecodeBmpFile(Span(b.File));
    EXPECT_FALSE(r.Image);
    // A refusal must also say why.
    EXPECT_FALSE(r.Error.empty());
  }
}

TEST(BmpDecoder, PixelCapIsCheckedBeforeDecoding) {
  // A run-length bitmap declares any size in a few bytes.
  DibLayout s;
  s.Width = 1000, s.Height = 1000, s.BitCount = 8, s.Compression = 1, s.Palette = Palette(2);
  // Only the end marker, so two bytes of data stand for a million pixels.
  s.Pixels = {0, 1};
  const Bytes file = MakeBmp(s);
  EXPECT_TRUE(DecodeBmpFile(Span(file), 1000 * 1000).Image);
  // The limit is inclusive: exactly 1,000,000 pixels pass, and a limit one lower refuses them.
  EXPECT_FALSE(DecodeBmpFile(Span(file), 1000 * 1000 - 1).Image);
  // 3,600,000,000 pixels do not fit a signed 32-bit product. The data is still the valid end
  // marker, so the size alone must cause the refusal, here under the default limit.
  s.Width = 60000, s.Height = 60000;
  EXPECT_FALSE(DecodeBmpFile(Span(MakeBmp(s))).Image);
}

TEST(BmpDecoder, IconBitmapAppliesItsMaskOrItsAlpha) {
  const auto colour = [](int x, int y) { return 0x00102030u + static_cast<std::uint32_t>(x + y); };
  const auto masked = [](int x, int y) { return x == 0 && y == 0; };
  PixelImageResult masked24 = DecodeIconBitmap(Span(MakeIconDib(3, 2, 24, colour, masked)));
  ASSERT_TRUE(masked24.Image) << masked24.Error;
  // An icon's header counts the colour rows and the mask rows together, so the decoder has to
  // halve it to get 2.
  EXPECT_EQ(masked24.Image->Height, 2);
  EXPECT_TRUE(masked24.Image->HasAlpha);
  EXPECT_EQ(masked24.Image->At(0, 0) >> 24, 0u);
  EXPECT_EQ(masked24.Image->At(2, 1), kOpaque | colour(2, 1));

  // Alpha runs 0, 100, 200 across a row, so (2, 1) reads 0xC8445566.
  const auto alpha = [](int x, int) { return static_cast<std::uint32_t>(x * 100) << 24 | 0x445566; };
  PixelImageResult alpha32 = DecodeIconBitmap(Span(MakeIconDib(3, 2, 32, alpha, masked)));
  ASSERT_TRUE(alpha32.Image) << alpha32.Error;
  EXPECT_EQ(alpha32.Image->At(0, 0), 0x00445566u);  // its own alpha wins over the mask
  EXPECT_EQ(alpha32.Image->At(2, 1), 200u << 24 | 0x445566);
}

}  // namespace
