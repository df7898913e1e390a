/*
 * Checks the readers of icon files and metafile headers against files built in memory.
 * DecodeIcoFile chooses one directory entry and returns either a decoded Image or the untouched
 * bytes of a Png, and for a refused file neither of them but an Error. ReadMetafileSize takes the
 * natural size from a placeable or enhanced header. The helpers build well-formed files, and the
 * tests then overwrite single fields to damage them, so the offsets used must follow the file
 * layouts.
 */
#include "platform/IcoDecoder.h"

#include <gtest/gtest.h>

#include "PictureBuilders.h"
#include "platform/MetafileHeader.h"

namespace {

ByteSpan Span(const Bytes& b) { return {b.data(), b.size()}; }

// A bitmap of one opaque colour with its mask clear everywhere, so that a single pixel tells which
// entry was chosen.
Bytes Dib(int w, int h, std::uint32_t colour) {
  return MakeIconDib(
      w, h, 32, [=](int, int) { return 0xFF000000u | colour; }, [](int, int) { return false; });
}

// Just the start of a PNG: an 8-byte signature, then the IHDR chunk of 4 + 4 + 13 + 4 bytes, 33 in
// all. The remaining header fields and the checksum are zero, so it serves for reading the
// declared size but not for decoding.
Bytes FakePng(std::uint32_t w, std::uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG numbers are big-endian, so the highest byte goes first.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(v >> s & 0xFF);
  b.resize(33, 0);
  return b;
}

TEST(IcoDecoder, PicksTheLargestEntryThenTheDeepest) {
  const Bytes file = MakeIco({{16, 16, 32, Dib(16, 16, 0x111111)},
                              {32, 32, 8, Dib(32, 32, 0x222222)},
                              {32, 32, 32, Dib(32, 32, 0x333333)},
                              {24, 24, 32, Dib(24, 24, 0x444444)}});
  IcoResult r = DecodeIcoFile(Span(file));
  ASSERT_TRUE(r.Image) << r.Error;
  EXPECT_EQ(r.Image->Width, 32);
  // Two entries are 32 x 32; the one listed with 32 bits beats the one listed with 8. The later 24
  // x 24 entry must not replace it.
  EXPECT_EQ(r.Image->At(5, 5), 0xFF333333u);
}

TEST(IcoDecoder, HandsBackAPngEntryAndSkipsEntriesOutsideTheFile) {
  // A width or height byte of 0 means 256 in an icon directory.
  Bytes file = MakeIco({{16, 16, 32, Dib(16, 16, 0x111111)}, {0, 0, 32, FakePng(256, 256)}, {0, 0, 32, {}}});
  // The directory has a 6-byte header and 16 bytes per entry, so the third entry starts at 6 + 32;
  // its data size is 8 bytes in and its data offset 12.
  Set32(file, 6 + 32 + 12, 0x7FFFFFFF);  // the third entry (256 x 256 too) lies past the end
  Set32(file, 6 + 32 + 8, 40);
  IcoResult r = DecodeIcoFile(Span(file));
  ASSERT_TRUE(r.Error.empty()) << r.Error;
  EXPECT_FALSE(r.Image);
  EXPECT_EQ(r.Png.size(), 33u);
  EXPECT_EQ(PngDeclaredSize(r.Png), (std::pair<std::uint32_t, std::uint32_t>{256, 256}));
}

TEST(IcoDecoder, RefusesDamagedAndHostileFiles) {
  const Bytes good = MakeIco({{16, 16, 32, Dib(16, 16, 0x111111)}});
  // Bytes 2 and 4 start the type and the image count, both little-endian; type 1 is an icon and 2
  // a cursor.
  Bytes huge(6, 0);
  huge[2] = 1, huge[4] = 0xFF, huge[5] = 0xFF;  // 65,535 entries in a 6-byte file
  Bytes hugeFilled = huge;                      // ... or all of them present but empty
  // Here the whole directory is present, 6 + 16 * 65535 = 1,048,566 bytes, but its entries have no
  // data.
  hugeFilled.resize(6 + 16 * 65535, 0);
  Bytes cursor = good;
  cursor[2] = 2;
  Bytes noImages = good;
  noImages[4] = 0;
  Bytes offsetPast = good;
  // An offset equal to the file size is the first one that is outside.
  Set32(offsetPast, 6 + 12, static_cast<std::uint32_t>(good.size()));
  Bytes brokenDib = good;
  // With one entry the directory ends at 6 + 16 = 22, where the bitmap header starts.
  Set32(brokenDib, 22 + 4, 0x7FFFFFFF);  // bitmap width
  struct Bad {
    const char* Name;
    Bytes File;
  } const bad[] = {
      {"empty", {}},
      {"65,535 entries, directory past the end", huge},
      {"65,535 empty entries", hugeFilled},
      {"cursor file", cursor},
      {"no images", noImages},
      {"entry past the end", offsetPast},
      {"entry bitmap too wide", brokenDib},
      {"PNG entry of 100 000 x 100 000", MakeIco({{0, 0, 32, FakePng(100000, 100000)}})},
      {"PNG entry of width 0", MakeIco({{0, 0, 32, FakePng(0, 5)}})},
      {"PNG entry without its header", MakeIco({{0, 0, 32,
                                                 [] {
                                                   Bytes b = FakePng(1, 1);
                                                   // Twelve bytes keep the signature and the chunk
                                                   // length but cut off the IHDR name and the size.
                                                   b.resize(12);
                                                   return b;
                                                 }()}})},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.Name);
    IcoResult r = DecodeIcoFile(Span(b.File));
    EXPECT_FALSE(r.Image);
    EXPECT_TRUE(r.Png.empty());
    EXPECT_FALSE(r.Error.empty());
  }
}

// Builds a 22-byte placeable header and an empty metafile behind it. The size in inches is the box
// divided by inch, the number of units per inch.
Bytes Placeable(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom, std::uint16_t inch) {
  Bytes b;
  Put32(b, 0x9AC6CDD7u), Put16(b, 0), Put16(b, static_cast<std::uint16_t>(left)),
      Put16(b, static_cast<std::uint16_t>(top));
  Put16(b, static_cast<std::uint16_t>(right)), Put16(b, static_cast<std::uint16_t>(bottom)), Put16(b, inch),
      Put32(b, 0);
  // The checksum is the XOR of the ten 16-bit words before it, so it has to be computed after they
  // are written.
  std::uint16_t sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
  Put16(b, sum);
  // The lengths count 16-bit words: 9 of header and 3 of end record make the 12 given here.
  Put16(b, 1), Put16(b, 9), Put16(b, 0x300), Put32(b, 12), Put16(b, 0), Put32(b, 3), Put16(b, 0);
  Put16(b, 3), Put16(b, 0), Put16(b, 0);  // end record
  return b;
}

// The frame is in hundredths of a millimetre, so 2540 is one inch or 96 pixels. The bounds
// describe 100 x 50 device units, so a size taken from them would not give the expected 96 x 48.
Bytes Emf(std::int32_t frameRight, std::int32_t frameBottom) {
  Bytes b;
  Put32(b, 1), Put32(b, 88);
  for (int v : {0, 0, 99, 49}) Put32(b, static_cast<std::uint32_t>(v));  // bounds
  for (int v : {0, 0, frameRight, frameBottom}) Put32(b, static_cast<std::uint32_t>(v));
  Put32(b, 0x464D4520u), Put32(b, 0x10000), Put32(b, 108), Put32(b, 2);
  b.resize(88, 0);
  Put32(b, 14), Put32(b, 20), Put32(b, 0), Put32(b, 16), Put32(b, 20);  // EMR_EOF
  return b;
}

TEST(MetafileHeader, NaturalSizeAt96PixelsPerInch) {
  struct Case {
    const char* Name;
    Bytes File;
    int W, H;
  } const cases[] = {
      {"placeable, 1 x 0.5 inch in twips", Placeable(0, 0, 1440, 720, 1440), 96, 48},
      {"placeable, shifted origin", Placeable(-500, 100, 500, 600, 1000), 96, 48},
      {"enhanced, 25.4 x 12.7 mm", Emf(2540, 1270), 96, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MetafileSize s = ReadMetafileSize(Span(c.File));
    ASSERT_TRUE(s.Pixels) << s.Error;
    EXPECT_EQ(*s.Pixels, (std::pair{c.W, c.H}));
  }
  Bytes badSum = Placeable(0, 0, 1440, 720, 1440);
  // Byte 20 is the low byte of the checksum, the last field of the header.
  badSum[20] ^= 1;
  const Bytes placeable = Placeable(0, 0, 1, 1, 1);
  // Without its 22-byte placeable header the metafile has no units per inch, and so no natural
  // size.
  const Bytes plainWmf(placeable.begin() + 22, placeable.end());
  Bytes emfShort = Emf(100, 100);
  emfShort.resize(60);
  // The oversized frame is refused too: 2147483647 / 2540 * 96 is about 81 million pixels a side.
  const Bytes bad[] = {badSum,
                       plainWmf,
                       emfShort,
                       Placeable(0, 0, 1440, 720, 0),
                       Placeable(0, 0, 0, 720, 1440),
                       Emf(0x7FFFFFFF, 0x7FFFFFFF),
                       Bytes{1, 2, 3}};
  for (const Bytes& b : bad) EXPECT_FALSE(ReadMetafileSize(Span(b)).Pixels);
}

}  // namespace
