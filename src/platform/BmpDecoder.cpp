/*
 * Turns a bitmap file or an icon's bitmap into 32-bit pixels, top row first. Both entry points end
 * in Decode, which runs ReadHeader, then Prepare, then either DecodeRows or DecodeRle, and for
 * icons applies the transparency last. Prepare fills the Layout that the row readers depend on, so
 * it must succeed before the picture is allocated or any pixel is read. The helpers report failure
 * as a text and success as an empty optional, and Decode turns the first failure into the result.
 */
#include "platform/BmpDecoder.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/ByteReader.h"

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

constexpr std::uint32_t kOpaque = 0xFF000000u;

PixelImageResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }

// One colour channel of a packed pixel, widened to 8 bits.
struct Channel {
  std::uint32_t Mask = 0;
  int Shift = 0;
  std::uint32_t Max = 0;  // the channel's largest value after shifting

  // A mask of 0 leaves Max at 0, which marks the channel as absent. 0x03E0 gives Shift 5 and Max
  // 31.
  explicit Channel(std::uint32_t mask = 0) : Mask(mask) {
    if (mask == 0) return;
    Shift = std::countr_zero(mask);
    Max = mask >> Shift;
  }
  std::uint32_t Get(std::uint32_t pixel) const {
    if (Max == 0) return 0;
    const std::uint64_t v = (pixel & Mask) >> Shift;
    // Scales to 0..255, rounded to nearest: 16 of 31 gives (4080 + 15) / 31 = 132. The product is
    // formed in 64 bits because a wide mask times 255 overflows 32.
    return static_cast<std::uint32_t>((v * 255 + Max / 2) / Max);
  }
};

enum class HeaderKind { Core, Os2, Windows };

struct BitmapHeader {
  HeaderKind Kind = HeaderKind::Windows;
  std::uint32_t Size = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // as stored: negative for top-down rows
  int BitCount = 0;
  std::uint32_t Compression = kBiRgb;
  std::uint32_t ColorsUsed = 0;
  std::array<std::uint32_t, 4> Masks{};  // red, green, blue, alpha
  bool HeaderHasMasks = false;
  bool HeaderHasAlphaMask = false;
};

// Returns the error text, or nothing on success. Fields that the header is too short to hold keep
// their defaults in h.
std::optional<std::string> ReadHeader(const ByteReader& in, BitmapHeader& h) {
  auto size = in.U32(0);
  if (!size) return "bitmap header truncated";
  h.Size = *size;
  // The whole declared header must be present. The unchecked dereferences below rely on this
  // together with the size tests before them.
  if (h.Size < 12 || !in.Has(0, h.Size)) return "bitmap header size " + std::to_string(h.Size) + " does not fit";
  if (h.Size == 12) {
    h.Kind = HeaderKind::Core;
    h.Width = *in.U16(4);
    h.Height = *in.U16(6);
    h.BitCount = *in.U16(10);
    return std::nullopt;
  }
  if (h.Size < 16) return "bitmap header size " + std::to_string(h.Size) + " is not a known one";
  // Decides how the later fields are read: an OS/2 header of 64 bytes is long enough for masks but
  // does not hold them at offset 40.
  h.Kind = (h.Size < 40 || h.Size == 64) ? HeaderKind::Os2 : HeaderKind::Windows;
  h.Width = *in.I32(4);
  h.Height = *in.I32(8);
  h.BitCount = *in.U16(14);
  // The shortened OS/2 2.x headers end after any field; what is missing is 0.
  if (h.Size >= 20) h.Compression = *in.U32(16);
  if (h.Size >= 36) h.ColorsUsed = *in.U32(32);
  if (h.Kind == HeaderKind::Windows && h.Size >= 52) {
    h.HeaderHasMasks = true;
    for (int i = 0; i < 3; ++i) h.Masks[i] = *in.U32(40 + 4 * i);
    if (h.Size >= 56) {
      h.HeaderHasAlphaMask = true;
      h.Masks[3] = *in.U32(52);
    }
  }
  return std::nullopt;
}

struct Layout {
  int Width = 0;
  int Height = 0;
  bool TopDown = false;
  std::vector<std::uint32_t> Palette;  // opaque 0xFFRRGGBB
  Channel Red, Green, Blue, Alpha;
  bool UsesAlpha = false;
};

// Checks the header's numbers and reads masks and colour table. tableStart
// is where the colour table (or the masks of a 40-byte header) begins;
// pixelStart, when known, bounds the table from above.
std::optional<std::string> Prepare(const ByteReader& in, const BitmapHeader& h, std::int64_t maxPixels, bool icon,
                                   std::optional<std::uint64_t> pixelStart, Layout& lay, std::uint64_t& tableEnd) {
  const int bpp = h.BitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return "unsupported bit count " + std::to_string(bpp);
  if (h.Kind == HeaderKind::Core && bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24)
    return "unsupported bit count " + std::to_string(bpp) + " in a core header";
  switch (h.Compression) {
    case kBiRgb: break;
    case kBiRle8:
      if (bpp != 8) return "BI_RLE8 needs 8 bits per pixel";
      break;
    case kBiRle4:
      if (bpp != 4) return "BI_RLE4 needs 4 bits per pixel";
      break;
    case kBiBitfields:
    case kBiAlphaBitfields:
      if (h.Kind == HeaderKind::Os2) return "OS/2 Huffman or RLE24 compression is not supported";
      if (bpp != 16 && bpp != 32) return "bit fields need 16 or 32 bits per pixel";
      break;
    default: return "unsupported compression " + std::to_string(h.Compression);
  }
  if (icon && h.Compression != kBiRgb) return "compressed icon bitmap";

  // Held in 64 bits, so that negating the lowest 32-bit height does not overflow.
  std::int64_t height = h.Height;
  lay.TopDown = height < 0;
  if (lay.TopDown) height = -height;
  if (icon) {
    if (lay.TopDown) return "top-down icon bitmap";
    // The stored height counts the colour rows and the mask rows: 64 means a picture 32 rows high.
    height /= 2;
  }
  if (h.Width <= 0 || height <= 0) return "empty or negative size";
  // Checked before anything is allocated. Width and height come from fields of at most 32 bits, so
  // the 64-bit product cannot overflow.
  if (h.Width > maxPixels || height > maxPixels || h.Width * height > maxPixels)
    return "image of " + std::to_string(h.Width) + " x " + std::to_string(height) + " pixels is too large";
  lay.Width = static_cast<int>(h.Width);
  lay.Height = static_cast<int>(height);

  // Runs forward over whatever follows the header: first separate masks, if there are any, then
  // the colour table.
  std::uint64_t at = h.Size;
  std::array<std::uint32_t, 4> masks = h.Masks;
  bool hasAlphaMask = h.HeaderHasAlphaMask;
  if (h.Compression == kBiBitfields || h.Compression == kBiAlphaBitfields) {
    // Only a header too short to hold the masks is followed by them; in the longer ones they were
    // already read from the header itself.
    if (!h.HeaderHasMasks) {
      const int count = h.Compression == kBiAlphaBitfields ? 4 : 3;
      if (!in.Has(at, 4u * count)) return "bit field masks run past the end";
      for (int i = 0; i < count; ++i) masks[i] = *in.U32(at + 4 * i);
      hasAlphaMask = count == 4;
      at += 4u * count;
    }
  } else if (bpp == 16) {
    // Without bit fields, 16-bit pixels have five bits per channel and the top bit unused. Masks a
    // longer header may carry are ignored here.
    masks = {0x7C00, 0x03E0, 0x001F, 0};
    hasAlphaMask = false;
  } else {
    masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    hasAlphaMask = false;
  }
  lay.Red = Channel(masks[0]);
  lay.Green = Channel(masks[1]);
  lay.Blue = Channel(masks[2]);
  lay.Alpha = Channel(hasAlphaMask ? masks[3] : 0);
  // An alpha mask that is present but 0 counts as no alpha, so the pixels come out opaque.
  lay.UsesAlpha = lay.Alpha.Max != 0;

  const std::uint64_t entrySize = h.Kind == HeaderKind::Core ? 3 : 4;
  std::uint64_t entries = h.ColorsUsed;
  // A count of 0 means the full table for indexed pixels, such as 256 entries at 8 bits, and no
  // table at the higher depths.
  if (entries == 0 && bpp <= 8) entries = 1u << bpp;
  // A table cut short by where the pixels begin: files that store only the
  // colours they use without saying so in the header.
  if (pixelStart && *pixelStart >= at) entries = std::min(entries, (*pixelStart - at) / entrySize);
  if (!in.Has(at, entries * entrySize)) return "colour table runs past the end";
  // Counts all declared entries, even those not kept below, because the pixels follow the whole
  // table when no offset is given.
  tableEnd = at + entries * entrySize;
  if (bpp <= 8) {
    // Entries beyond what an index can address are dropped, so a 4-bit picture keeps at most 16.
    const std::uint64_t kept = std::min<std::uint64_t>(entries, 1u << bpp);
    lay.Palette.resize(static_cast<std::size_t>(kept));
    for (std::uint64_t i = 0; i < kept; ++i) {
      const std::uint64_t e = at + i * entrySize;
      // Entries are stored blue, green, red. The dereferences rely on the range check above.
      lay.Palette[i] = kOpaque | *in.U8(e + 2) << 16 | *in.U8(e + 1) << 8 | *in.U8(e);
    }
  }
  return std::nullopt;
}

// Bytes per stored row, padded to a multiple of four: 10 pixels of 24 bits are 240 bits, which
// round up to 8 words or 32 bytes.
std::uint64_t RowStride(int width, int bpp) { return (static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4; }

std::uint32_t PaletteColor(const Layout& lay, unsigned index) {
  return index < lay.Palette.size() ? lay.Palette[index] : kOpaque;
}

// Row r of the stored data, counted from the first stored row, is picture row...
int PictureRow(const Layout& lay, std::int64_t storedRow) {
  // Bottom-up data stores the lowest picture row first, so stored row 0 becomes Height - 1.
  return lay.TopDown ? static_cast<int>(storedRow) : lay.Height - 1 - static_cast<int>(storedRow);
}

std::optional<std::string> DecodeRows(ByteSpan data, const BitmapHeader& h, const Layout& lay, PixelImage& img) {
  const int bpp = h.BitCount;
  const std::uint64_t stride = RowStride(lay.Width, bpp);
  // The last row may lack its padding.
  const std::uint64_t lastRow = (static_cast<std::uint64_t>(lay.Width) * bpp + 7) / 8;
  // This one test covers all the raw row reads below. Height is at least 1 here, as Prepare
  // refuses empty pictures.
  if (data.size() < stride * (lay.Height - 1) + lastRow) return "pixel rows run past the end";
  for (int r = 0; r < lay.Height; ++r) {
    const std::uint8_t* row = data.data() + stride * r;
    std::uint32_t* out = img.Pixels.data() + static_cast<std::size_t>(PictureRow(lay, r)) * lay.Width;
    const int w = lay.Width;
    switch (bpp) {
      case 1:
        // The leftmost pixel is the highest bit of its byte; with 4 bits per pixel it is likewise
        // the high half.
        for (int x = 0; x < w; ++x) out[x] = PaletteColor(lay, row[x >> 3] >> (7 - (x & 7)) & 1);
        break;
      case 4:
        for (int x = 0; x < w; ++x) out[x] = PaletteColor(lay, (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4);
        break;
      case 8:
        for (int x = 0; x < w; ++x) out[x] = PaletteColor(lay, row[x]);
        break;
      case 24:
        for (int x = 0; x < w; ++x, row += 3) out[x] = kOpaque | row[2] << 16 | row[1] << 8 | row[0];
        break;
      default:
        for (int x = 0; x < w; ++x) {
          const std::uint32_t v = bpp == 16
                                      ? static_cast<std::uint32_t>(row[2 * x] | row[2 * x + 1] << 8)
                                      : static_cast<std::uint32_t>(row[4 * x]) | row[4 * x + 1] << 8 |
                                            row[4 * x + 2] << 16 | static_cast<std::uint32_t>(row[4 * x + 3]) << 24;
          // Without an alpha mask the fourth byte is ignored and the pixel is made opaque.
          const std::uint32_t a = lay.UsesAlpha ? lay.Alpha.Get(v) : 0xFF;
          out[x] = a << 24 | lay.Red.Get(v) << 16 | lay.Green.Get(v) << 8 | lay.Blue.Get(v);
        }
    }
  }
  return std::nullopt;
}

// Run-length data, 8 or 4 bits per index. Runs are clipped to their row; the
// stream may move past the last row (the rest is ignored) but may not end in
// the middle of a command.
std::optional<std::string> DecodeRle(ByteSpan data, const Layout& lay, bool four, PixelImage& img) {
  // Indices are collected first and coloured at the end, so pixels the stream never reaches keep
  // index 0 and take that entry's colour.
  std::vector<std::uint8_t> index(img.Pixels.size(), 0);
  std::int64_t x = 0, row = 0;  // row counts stored rows from the first one
  std::size_t i = 0;
  const auto put = [&](unsigned v) {
    // Drops pixels outside the picture but still advances x, so the position stays in step with
    // the stream.
    if (x < lay.Width && row < lay.Height)
      index[static_cast<std::size_t>(PictureRow(lay, row)) * lay.Width + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(v);
    ++x;
  };
  bool ended = false;
  while (!ended && row < lay.Height) {
    if (i == data.size()) break;  // data ends between commands: keep what we have
    if (data.size() - i < 2) return "run-length data ends inside a command";
    const unsigned count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      // Only the part inside the row is written, yet x moves by the full count: a run of 200 with
      // 10 columns left writes 10 and adds the other 190.
      const unsigned n = static_cast<unsigned>(std::min<std::int64_t>(count, std::max<std::int64_t>(0, lay.Width - x)));
      for (unsigned k = 0; k < n; ++k) put(four ? ((k & 1) ? value & 0x0F : value >> 4) : value);
      x += count - n;
      continue;
    }
    // A count of 0 makes the second byte a command: 0 ends the row, 1 ends the picture, 2 moves
    // the position, and 3 or more is the number of literal pixels that follow.
    switch (value) {
      case 0: x = 0, ++row; break;
      case 1: ended = true; break;
      case 2:
        if (data.size() - i < 2) return "run-length delta runs past the end";
        // Moves right and down relative to the current position; neither can go backwards.
        x += data[i], row += data[i + 1];
        i += 2;
        break;
      default: {
        const std::size_t bytes = four ? (value + 1) / 2 : value;
        // Literals are padded to an even number of bytes: 5 pixels of 4 bits take 3 bytes and
        // occupy 4.
        const std::size_t padded = (bytes + 1) & ~std::size_t{1};
        if (data.size() - i < bytes) return "run-length literal runs past the end";
        for (unsigned k = 0; k < value && x < lay.Width; ++k)
          put(four ? ((k & 1) ? data[i + k / 2] & 0x0F : data[i + k / 2] >> 4) : data[i + k]);
        // The padding byte may be missing at the very end of the data, so the step is limited to
        // what is left.
        i += std::min(padded, data.size() - i);
        break;
      }
    }
  }
  for (std::size_t p = 0; p < index.size(); ++p) img.Pixels[p] = PaletteColor(lay, index[p]);
  return std::nullopt;
}

// The common path for both kinds of input. dib begins at the bitmap header, and pixelStart counts
// from there too; without it the pixels are taken to follow the colour table.
PixelImageResult Decode(ByteSpan dib, std::int64_t maxPixels, bool icon, std::optional<std::uint64_t> pixelStart) {
  ByteReader in(dib);
  BitmapHeader h;
  if (auto e = ReadHeader(in, h)) return Fail(*e);
  Layout lay;
  std::uint64_t tableEnd = 0;
  if (auto e = Prepare(in, h, maxPixels, icon, pixelStart, lay, tableEnd)) return Fail(*e);
  const std::uint64_t start = pixelStart ? *pixelStart : tableEnd;
  if (start < h.Size) return Fail("pixel offset points into the headers");
  if (start > dib.size()) return Fail("pixel data begins past the end");

  PixelImage img;
  img.Width = lay.Width;
  img.Height = lay.Height;
  img.Pixels.resize(static_cast<std::size_t>(lay.Width) * lay.Height);  // every reader below fills it
  const ByteSpan data = in.From(start);
  std::optional<std::string> e;
  if (h.Compression == kBiRle8 || h.Compression == kBiRle4)
    e = DecodeRle(data, lay, h.Compression == kBiRle4, img);
  else
    e = DecodeRows(data, h, lay, img);
  if (e) return Fail(*e);
  img.HasAlpha = lay.UsesAlpha;

  if (icon) {
    bool anyAlpha = false;
    // DecodeRows has confirmed that the rows are present, and 32-bit rows have no padding, so
    // these raw reads stay within data. The scan stops at the first byte that is not 0.
    if (h.BitCount == 32)
      for (std::size_t r = 0; r < static_cast<std::size_t>(lay.Height) && !anyAlpha; ++r)
        for (int x = 0; x < lay.Width; ++x) {
          const std::uint8_t* p = data.data() + r * RowStride(lay.Width, 32) + 4 * x;
          if (p[3] != 0) {
            anyAlpha = true;
            break;
          }
        }
    if (anyAlpha) {
      // Icons keep alpha in the fourth byte without saying so in a mask.
      for (int r = 0; r < lay.Height; ++r)
        for (int x = 0; x < lay.Width; ++x) {
          const std::uint8_t* p = data.data() + r * RowStride(lay.Width, 32) + 4 * x;
          std::uint32_t& px = img.Pixels[static_cast<std::size_t>(PictureRow(lay, r)) * lay.Width + x];
          // Replaces only the alpha that DecodeRows set to opaque; the colour stays as decoded.
          px = (px & 0x00FFFFFF) | static_cast<std::uint32_t>(p[3]) << 24;
        }
      img.HasAlpha = true;
    } else {
      // The mask follows the colour rows; an icon without one is opaque.
      const std::uint64_t maskStart = start + RowStride(lay.Width, h.BitCount) * lay.Height;
      const std::uint64_t maskStride = RowStride(lay.Width, 1);
      // The mask is used only if all its rows are present; a partial one is ignored and the icon
      // stays opaque.
      if (in.Has(maskStart, maskStride * lay.Height)) {
        for (int r = 0; r < lay.Height; ++r) {
          const std::uint8_t* m = dib.data() + maskStart + maskStride * r;
          for (int x = 0; x < lay.Width; ++x)
            if (m[x >> 3] >> (7 - (x & 7)) & 1) {
              // A set mask bit makes the pixel fully transparent and clears its colour as well.
              // HasAlpha stays false if no bit is set.
              img.Pixels[static_cast<std::size_t>(PictureRow(lay, r)) * lay.Width + x] = 0;
              img.HasAlpha = true;
            }
        }
      }
    }
  }
  return {std::move(img), {}};
}

}  // namespace

// Strips the 14-byte file header and rebases its pixel offset, then leaves the rest to Decode.
PixelImageResult DecodeBmpFile(ByteSpan file, std::int64_t maxPixels) {
  ByteReader in(file);
  if (file.size() < 14 || file[0] != 'B' || file[1] != 'M') return Fail("not a bitmap file (no \"BM\")");
  const std::uint32_t offBits = *in.U32(10);
  std::optional<std::uint64_t> pixelStart;
  // Some writers leave the offset 0; the pixels then follow the colour table.
  if (offBits != 0) {
    // 26 is the file header plus the smallest bitmap header. The test also keeps the subtraction
    // below from wrapping.
    if (offBits < 14 + 12) return Fail("pixel offset points into the headers");
    pixelStart = offBits - 14;
  }
  return Decode(file.subspan(14), maxPixels, false, pixelStart);
}

PixelImageResult DecodeIconBitmap(ByteSpan dib, std::int64_t maxPixels) {
  // An icon entry has no file header and so no pixel offset; the pixels must directly follow the
  // colour table.
  return Decode(dib, maxPixels, true, std::nullopt);
}
