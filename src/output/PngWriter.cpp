#include "output/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>

namespace {

// libdeflate's level 9: on dials, labels and pictures it gives files a
// little smaller than optimising tools get with zlib's best, in a fraction
// of their time; the levels above cost several times as much for 1-2 %.
constexpr int kDefaultLevel = 9;

// A buffer whose bytes are left as they are until written: a large
// picture's untouched pages cost nothing.
struct Bytes {
  explicit Bytes(std::size_t n) : data(new std::uint8_t[n]), size(n) {}
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size;
};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                         static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// Appends a chunk of the given type whose data the filler appends.
template <class Fill>
void Chunk(std::vector<std::uint8_t>& out, const char (&type)[5], Fill fill) {
  const std::size_t lengthAt = out.size();
  Put32(out, 0);
  out.insert(out.end(), type, type + 4);
  fill();
  const std::size_t length = out.size() - lengthAt - 8;
  for (int i = 0; i < 4; ++i) out[lengthAt + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
  Put32(out, libdeflate_crc32(0, out.data() + lengthAt + 4, length + 4));
}

// The picture's colours when there are at most 256, and each pixel's index.
struct Palette {
  std::vector<std::uint32_t> Colors;
  std::vector<std::uint8_t> Indices;  // a byte per pixel, row after row
};

std::optional<Palette> FewColors(int width, int height, const std::uint32_t* pixels, std::ptrdiff_t stride) {
  // Open addressing over 1024 slots, never more than a quarter full; most
  // pixels repeat their left neighbour and skip the look-up.
  constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no colour has a top byte
  std::array<std::uint32_t, 1024> keys;
  std::array<std::uint8_t, 1024> slots{};
  keys.fill(kEmpty);
  Palette p;
  p.Indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::uint8_t* index = p.Indices.data();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + y * stride;
    std::uint32_t last = kEmpty;
    std::uint8_t lastIndex = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = row[x] & 0xFFFFFFu;
      if (c != last) {
        std::uint32_t h = (c * 2654435761u) >> 22;
        while (keys[h] != kEmpty && keys[h] != c) h = (h + 1) & 1023;
        if (keys[h] == kEmpty) {
          if (p.Colors.size() == 256) return std::nullopt;
          keys[h] = c;
          slots[h] = static_cast<std::uint8_t>(p.Colors.size());
          p.Colors.push_back(c);
        }
        last = c;
        lastIndex = slots[h];
      }
      *index++ = lastIndex;
    }
  }
  return p;
}

int BitsFor(std::size_t colors) { return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8; }

std::size_t RowBytes(int width, int bitsPerPixel) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
}

// Indexed rows packed to the given depth, each led by filter 0: a palette
// picture's neighbouring indices say nothing of each other, and deflate
// finds the repeats of a row above by itself.
Bytes IndexedRows(const Palette& p, int width, int height, int bits) {
  const std::size_t bytes = RowBytes(width, bits);
  Bytes data((bytes + 1) * static_cast<std::size_t>(height));
  const int perByte = 8 / bits;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = data.data.get() + y * (bytes + 1);
    std::fill(out, out + bytes + 1, 0);
    ++out;
    const std::uint8_t* in = p.Indices.data() + static_cast<std::size_t>(y) * width;
    if (bits == 8) {
      std::copy(in, in + width, out);
      continue;
    }
    for (int x = 0; x < width; ++x)
      out[x / perByte] |= static_cast<std::uint8_t>(in[x] << (8 - bits * (1 + x % perByte)));
  }
  return data;
}

int PaethPredictor(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row of bytes (bpp bytes a pixel) filtered against the row above
// (zeros for the first).
void FilterRow(PngRowFilter f, const std::uint8_t* row, const std::uint8_t* above, std::size_t n, std::uint8_t* out) {
  constexpr int bpp = 3;
  for (std::size_t i = 0; i < n; ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
    int predicted = 0;
    switch (f) {
      case PngRowFilter::Sub: predicted = a; break;
      case PngRowFilter::Up: predicted = b; break;
      case PngRowFilter::Average: predicted = (a + b) / 2; break;
      case PngRowFilter::Paeth: predicted = PaethPredictor(a, b, c); break;
      default: break;
    }
    out[i] = static_cast<std::uint8_t>(row[i] - predicted);
  }
}

// The usual measure of how well a filtered row will compress: the sum of its
// bytes taken as signed.
std::uint64_t SignedSum(const std::uint8_t* row, std::size_t n) {
  std::uint64_t s = 0;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(row[i])));
  return s;
}

Bytes RgbRows(int width, int height, const std::uint32_t* pixels, std::ptrdiff_t stride, PngRowFilter filter) {
  const std::size_t bytes = RowBytes(width, 24);
  Bytes data((bytes + 1) * static_cast<std::size_t>(height));
  if (filter == PngRowFilter::Auto) filter = bytes > 4096 ? PngRowFilter::Up : PngRowFilter::None;
  std::vector<std::uint8_t> rows[2] = {std::vector<std::uint8_t>(bytes, 0), std::vector<std::uint8_t>(bytes, 0)};
  std::vector<std::uint8_t> trial(bytes);
  for (int y = 0; y < height; ++y) {
    std::vector<std::uint8_t>& row = rows[y & 1];
    const std::vector<std::uint8_t>& above = rows[(y + 1) & 1];
    const std::uint32_t* in = pixels + y * stride;
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(in[x] >> 16);
      row[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(in[x]);
    }
    std::uint8_t* out = data.data.get() + y * (bytes + 1);
    PngRowFilter chosen = filter;
    if (filter == PngRowFilter::Adaptive) {
      std::uint64_t best = UINT64_MAX;
      for (PngRowFilter f :
           {PngRowFilter::None, PngRowFilter::Sub, PngRowFilter::Up, PngRowFilter::Average, PngRowFilter::Paeth}) {
        FilterRow(f, row.data(), above.data(), bytes, trial.data());
        if (const std::uint64_t s = SignedSum(trial.data(), bytes); s < best) {
          best = s;
          chosen = f;
        }
      }
    }
    out[0] = static_cast<std::uint8_t>(chosen);
    FilterRow(chosen, row.data(), above.data(), bytes, out + 1);
  }
  return data;
}

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* pixels, std::ptrdiff_t stride,
                                    const PngEncoding& how) {
  if (width <= 0 || height <= 0) return {};
  try {
    std::optional<Palette> palette;
    if (how.Palette) palette = FewColors(width, height, pixels, stride);
    const int bits = palette ? BitsFor(palette->Colors.size()) : 8;
    std::optional<Bytes> raw(palette ? IndexedRows(*palette, width, height, bits)
                                     : RgbRows(width, height, pixels, stride, how.RgbFilter));
    if (palette) palette->Indices = {};

    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(how.Level > 0 ? std::min(how.Level, 12) : kDefaultLevel));
    if (!compressor) return {};
    Bytes packed(libdeflate_zlib_compress_bound(compressor.get(), raw->size));
    packed.size =
        libdeflate_zlib_compress(compressor.get(), raw->data.get(), raw->size, packed.data.get(), packed.size);
    if (packed.size == 0) return {};
    raw.reset();

    std::vector<std::uint8_t> out;
    out.reserve(packed.size + 1024);
    out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    Chunk(out, "IHDR", [&] {
      Put32(out, static_cast<std::uint32_t>(width));
      Put32(out, static_cast<std::uint32_t>(height));
      // Bit depth, colour type (3 palette, 2 RGB), compression, filter
      // method, no interlace.
      out.insert(out.end(), {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(palette ? 3 : 2), 0, 0, 0});
    });
    if (palette)
      Chunk(out, "PLTE", [&] {
        for (std::uint32_t c : palette->Colors)
          out.insert(out.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                 static_cast<std::uint8_t>(c)});
      });
    Chunk(out, "pHYs", [&] {
      Put32(out, 3780);  // 96 pixels per inch, in pixels per metre
      Put32(out, 3780);
      out.push_back(1);
    });
    // One chunk holds at most 2^31 - 1 bytes; split the data well below.
    constexpr std::size_t kChunkBytes = std::size_t{1} << 30;
    for (std::size_t at = 0; at < packed.size; at += kChunkBytes)
      Chunk(out, "IDAT", [&] {
        const std::size_t n = std::min(kChunkBytes, packed.size - at);
        out.insert(out.end(), packed.data.get() + at, packed.data.get() + at + n);
      });
    Chunk(out, "IEND", [] {});
    return out;
  } catch (const std::bad_alloc&) {
    return {};
  }
}
