#include "output/PngWriter.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// libdeflate's level 9 for RGB pictures: on dials with labels and pictures
// it gives files about as small as optimising tools get with zlib's best, in
// a fraction of their time; the levels above cost several times as much.
constexpr int kDefaultLevel = 9;
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no colour has a top byte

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

int BitsFor(std::size_t colors) { return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8; }

std::size_t RowBytes(int width, int bitsPerPixel) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
}

// Bytes left as they are until written: a large picture's untouched pages
// cost nothing.
std::unique_ptr<std::uint8_t[]> Uninitialised(std::size_t n) {
  return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[n]);
}

int PaethPredictor(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row of bytes (three a pixel) filtered against the row above (zeros
// for the first).
void FilterRow(PngRowFilter f, const std::uint8_t* row, const std::uint8_t* above, std::size_t n, std::uint8_t* out) {
  constexpr std::size_t bpp = 3;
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

void RgbBytes(const std::uint32_t* in, int width, std::uint8_t* out) {
  for (int x = 0; x < width; ++x) {
    out[3 * x] = static_cast<std::uint8_t>(in[x] >> 16);
    out[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
    out[3 * x + 2] = static_cast<std::uint8_t>(in[x]);
  }
}

// zlib's best compresses large pictures 1-2 % smaller than libdeflate's
// level 9 does, and smaller than the optimising tools get: a palette
// picture's packed rows (a dial without text, a bit or a few a pixel) with
// the strategy for filtered data, RGB ones with the default. Its long
// searches cost milliseconds where libdeflate takes a fraction of one, so
// small pictures do without.
constexpr int kZlibLevel = 9, kZlibMemLevel = 9;

// data compressed as a zlib stream into out (room for bound bytes); the
// size, or 0 when zlib fails.
std::size_t ZlibCompress(const std::uint8_t* data, std::size_t size, int strategy, std::uint8_t* out,
                         std::size_t bound) {
  z_stream z{};
  if (deflateInit2(&z, kZlibLevel, Z_DEFLATED, 15, kZlibMemLevel, strategy) != Z_OK) return 0;
  // zlib counts in 32 bits: the data goes in by pieces.
  constexpr std::size_t kPiece = std::size_t{1} << 30;
  z.next_out = out;
  z.avail_out = static_cast<uInt>(std::min(bound, kPiece));
  std::size_t fed = 0, written = 0;
  int status = Z_OK;
  while (status == Z_OK) {
    if (z.avail_in == 0 && fed < size) {
      const std::size_t n = std::min(kPiece, size - fed);
      z.next_in = const_cast<std::uint8_t*>(data + fed);
      z.avail_in = static_cast<uInt>(n);
      fed += n;
    }
    if (z.avail_out == 0) {
      written = static_cast<std::size_t>(z.next_out - out);
      if (written >= bound) break;
      z.avail_out = static_cast<uInt>(std::min(bound - written, kPiece));
    }
    status = deflate(&z, fed == size && z.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
    if (status == Z_BUF_ERROR) status = Z_OK;  // no progress possible without more room or input
  }
  written = static_cast<std::size_t>(z.next_out - out);
  deflateEnd(&z);
  return status == Z_STREAM_END ? written : 0;
}

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

PngEncoder::PngEncoder(int width, int height, const PngEncoding& how)
    : width_(width), height_(height), how_(how), palette_(how.Palette) {
  failed_ = width <= 0 || height <= 0;
  keys_.fill(kEmpty);
  filter_ = how.RgbFilter;
  if (filter_ == PngRowFilter::Auto) filter_ = RowBytes(width, 24) > 4096 ? PngRowFilter::Up : PngRowFilter::None;
  if (failed_) return;
  try {
    if (palette_)
      indices_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    else
      LeavePalette();
  } catch (const std::bad_alloc&) {
    failed_ = true;
  }
}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::AddPaletteRow(const std::uint32_t* row) {
  // Most pixels repeat their left neighbour and skip the look-up.
  const std::size_t start = indices_.size();
  indices_.resize(start + static_cast<std::size_t>(width_));
  std::uint8_t* index = indices_.data() + start;
  std::uint32_t last = kEmpty;
  std::uint8_t lastIndex = 0;
  for (int x = 0; x < width_; ++x) {
    const std::uint32_t c = row[x] & 0xFFFFFFu;
    if (c != last) {
      std::uint32_t h = (c * 2654435761u) >> 22;
      while (keys_[h] != kEmpty && keys_[h] != c) h = (h + 1) & 1023;
      if (keys_[h] == kEmpty) {
        if (colors_.size() == 256) {
          indices_.resize(start);
          return false;
        }
        keys_[h] = c;
        slots_[h] = static_cast<std::uint8_t>(colors_.size());
        colors_.push_back(c);
      }
      last = c;
      lastIndex = slots_[h];
    }
    index[x] = lastIndex;
  }
  return true;
}

void PngEncoder::AddRgbRow(const std::uint32_t* row) {
  const std::size_t bytes = RowBytes(width_, 24);
  RgbBytes(row, width_, row_.data());
  std::uint8_t* out = filtered_.get() + static_cast<std::size_t>(rows_) * (bytes + 1);
  PngRowFilter chosen = filter_;
  if (filter_ == PngRowFilter::Adaptive) {
    std::uint64_t best = UINT64_MAX;
    for (PngRowFilter f :
         {PngRowFilter::None, PngRowFilter::Sub, PngRowFilter::Up, PngRowFilter::Average, PngRowFilter::Paeth}) {
      FilterRow(f, row_.data(), above_.data(), bytes, trial_.data());
      if (const std::uint64_t s = SignedSum(trial_.data(), bytes); s < best) {
        best = s;
        chosen = f;
      }
    }
  }
  out[0] = static_cast<std::uint8_t>(chosen);
  FilterRow(chosen, row_.data(), above_.data(), bytes, out + 1);
  std::swap(above_, row_);
}

// From here on RGB rows: those already taken are turned back into pixels
// from their indices and filtered.
void PngEncoder::LeavePalette() {
  const std::size_t bytes = RowBytes(width_, 24);
  filtered_ = Uninitialised((bytes + 1) * static_cast<std::size_t>(height_));
  above_.assign(bytes, 0);
  row_.assign(bytes, 0);
  trial_.assign(bytes, 0);
  palette_ = false;
  const int taken = rows_;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_));
  for (rows_ = 0; rows_ < taken; ++rows_) {
    const std::uint8_t* index = indices_.data() + static_cast<std::size_t>(rows_) * width_;
    for (int x = 0; x < width_; ++x) pixels[x] = colors_[index[x]];
    AddRgbRow(pixels.data());
  }
  indices_ = {};
}

void PngEncoder::AddRows(const std::uint32_t* pixels, std::ptrdiff_t stride, int rows) {
  if (failed_) return;
  try {
    for (int i = 0; i < rows && rows_ < height_; ++i, ++rows_) {
      const std::uint32_t* row = pixels + i * stride;
      if (palette_ && AddPaletteRow(row)) continue;
      if (palette_) LeavePalette();
      AddRgbRow(row);
    }
  } catch (const std::bad_alloc&) {
    failed_ = true;
  }
}

std::vector<std::uint8_t> PngEncoder::Finish() {
  if (failed_ || rows_ != height_) return {};
  try {
    const int bits = palette_ ? BitsFor(colors_.size()) : 8;
    std::size_t rawSize = (RowBytes(width_, 24) + 1) * static_cast<std::size_t>(height_);
    if (palette_) {
      // Indexed rows packed to the depth, each led by filter 0: a palette
      // picture's neighbouring indices say nothing of each other, and
      // deflate finds the repeats of a row above by itself.
      const std::size_t bytes = RowBytes(width_, bits);
      rawSize = (bytes + 1) * static_cast<std::size_t>(height_);
      filtered_ = Uninitialised(rawSize);
      const int perByte = 8 / bits;
      for (int y = 0; y < height_; ++y) {
        std::uint8_t* out = filtered_.get() + y * (bytes + 1);
        std::fill(out, out + bytes + 1, 0);
        ++out;
        const std::uint8_t* in = indices_.data() + static_cast<std::size_t>(y) * width_;
        if (bits == 8) {
          std::copy(in, in + width_, out);
          continue;
        }
        for (int x = 0; x < width_; ++x)
          out[x / perByte] |= static_cast<std::uint8_t>(in[x] << (8 - bits * (1 + x % perByte)));
      }
      indices_ = {};
    }

    // libdeflate, and for a large picture zlib as well, keeping the
    // smaller: zlib's longer search finds more in large dials, and the
    // picture's drawing and writing take longer than the second try.
    const bool secondTry =
        how_.Level == 0 && rawSize > (palette_ ? how_.SecondTryPaletteAbove : how_.SecondTryRgbAbove);
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(how_.Level > 0 ? std::min(how_.Level, 12) : kDefaultLevel));
    if (!compressor) return {};
    const std::size_t bound = std::max<std::size_t>(libdeflate_zlib_compress_bound(compressor.get(), rawSize),
                                                    deflateBound(nullptr, static_cast<uLong>(rawSize)));
    std::unique_ptr<std::uint8_t[]> packed = Uninitialised(bound);
    std::size_t packedSize = libdeflate_zlib_compress(compressor.get(), filtered_.get(), rawSize, packed.get(), bound);
    if (packedSize == 0) return {};
    if (secondTry) {
      std::unique_ptr<std::uint8_t[]> second = Uninitialised(bound);
      const std::size_t size =
          ZlibCompress(filtered_.get(), rawSize, palette_ ? Z_FILTERED : Z_DEFAULT_STRATEGY, second.get(), bound);
      if (size > 0 && size < packedSize) {
        packed = std::move(second);
        packedSize = size;
      }
    }
    filtered_.reset();

    std::vector<std::uint8_t> out;
    out.reserve(packedSize + 1024);
    out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    Chunk(out, "IHDR", [&] {
      Put32(out, static_cast<std::uint32_t>(width_));
      Put32(out, static_cast<std::uint32_t>(height_));
      // Bit depth, colour type (3 palette, 2 RGB), compression, filter
      // method, no interlace.
      out.insert(out.end(), {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(palette_ ? 3 : 2), 0, 0, 0});
    });
    if (palette_)
      Chunk(out, "PLTE", [&] {
        for (std::uint32_t c : colors_)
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
    for (std::size_t at = 0; at < packedSize; at += kChunkBytes)
      Chunk(out, "IDAT", [&] {
        const std::size_t n = std::min(kChunkBytes, packedSize - at);
        out.insert(out.end(), packed.get() + at, packed.get() + at + n);
      });
    Chunk(out, "IEND", [] {});
    return out;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* pixels, std::ptrdiff_t stride,
                                    const PngEncoding& how) {
  PngEncoder encoder(width, height, how);
  encoder.AddRows(pixels, stride, height);
  return encoder.Finish();
}
