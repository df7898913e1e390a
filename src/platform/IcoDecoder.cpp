/*
 * Picks one image out of an icon file and either decodes it or hands it back as PNG data.
 * DecodeIcoFile checks the header and the directory's extent, chooses an entry by the directory's
 * own figures, then looks at the first bytes of that entry's data to tell PNG from bitmap. PNG
 * data is only measured, through PngDeclaredSize; anything else goes to DecodeIconBitmap.
 */
#include "platform/IcoDecoder.h"

#include "platform/BmpDecoder.h"
#include "platform/ByteReader.h"

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(ByteSpan data) {
  return data.size() >= 8 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), data.begin());
}

IcoResult Fail(std::string why) { return {std::nullopt, {}, std::move(why)}; }

}  // namespace

std::optional<std::pair<std::uint32_t, std::uint32_t>> PngDeclaredSize(ByteSpan png) {
  // Signature, then the IHDR chunk: length, "IHDR", big-endian width, height.
  if (!IsPng(png) || png.size() < 24 || png[12] != 'I' || png[13] != 'H' || png[14] != 'D' || png[15] != 'R')
    return std::nullopt;
  const auto be = [&](std::size_t at) {
    return static_cast<std::uint32_t>(png[at]) << 24 | static_cast<std::uint32_t>(png[at + 1]) << 16 |
           static_cast<std::uint32_t>(png[at + 2]) << 8 | png[at + 3];
  };
  return std::pair{be(16), be(20)};
}

IcoResult DecodeIcoFile(ByteSpan file, std::int64_t maxPixels) {
  ByteReader in(file);
  // The length test comes first, so the header reads after it stay inside the file.
  if (file.size() < 6 || *in.U16(0) != 0 || *in.U16(2) != 1) return Fail("not an icon file");
  const std::uint32_t count = *in.U16(4);
  if (count == 0) return Fail("icon file without images");
  if (!in.Has(6, 16ull * count)) return Fail("icon directory runs past the end");

  // The best entry by what the directory says; only that one is decoded, so
  // a directory of 65,535 entries costs one pass over it.
  std::optional<std::uint32_t> best;
  std::uint64_t bestArea = 0;
  unsigned bestBits = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t e = 6 + 16ull * i;
    // A size byte of 0 means 256, which a byte cannot hold.
    const unsigned w = *in.U8(e) ? *in.U8(e) : 256, h = *in.U8(e + 1) ? *in.U8(e + 1) : 256;
    const unsigned colors = *in.U8(e + 2);
    unsigned bits = *in.U16(e + 6);
    // Without a stated depth the colour count gives one: 16 colours make 4 bits, and a count of 0
    // is taken as 8.
    if (bits == 0) bits = colors == 0 ? 8 : colors <= 2 ? 1 : colors <= 16 ? 4 : 8;
    const std::uint32_t size = *in.U32(e + 8), offset = *in.U32(e + 12);
    // Data may not overlap the directory: with 2 entries it starts at 6 + 32 = 38 or later.
    if (size == 0 || !in.Has(offset, size) || offset < 6 + 16ull * count) continue;
    const std::uint64_t area = static_cast<std::uint64_t>(w) * h;
    // Both comparisons are strict, so the earlier of two equal entries stays.
    if (!best || area > bestArea || (area == bestArea && bits > bestBits)) best = i, bestArea = area, bestBits = bits;
  }
  if (!best) return Fail("no icon image lies within the file");

  const std::uint64_t e = 6 + 16ull * *best;
  const ByteSpan image = in.Slice(*in.U32(e + 12), *in.U32(e + 8));
  if (IsPng(image)) {
    auto size = PngDeclaredSize(image);
    if (!size) return Fail("icon PNG image without a header");
    // The cap applies to the size in the PNG header, which may differ from the directory's. Two
    // 32-bit factors cannot overflow the 64-bit product.
    if (size->first == 0 || size->second == 0 ||
        static_cast<std::uint64_t>(size->first) * size->second > static_cast<std::uint64_t>(maxPixels))
      return Fail("icon PNG image of " + std::to_string(size->first) + " x " + std::to_string(size->second) +
                  " pixels is empty or too large");
    return {std::nullopt, image, {}};
  }
  PixelImageResult dib = DecodeIconBitmap(image, maxPixels);
  if (!dib.Image) return Fail("icon bitmap: " + dib.Error);
  return {std::move(dib.Image), {}, {}};
}
