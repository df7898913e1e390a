#pragma once
// Builders of small picture files for the reader tests: bitmap files in
// every header form, and icon files around bitmap or PNG entries.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8 & 0xFF);
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = v >> (8 * i) & 0xFF;
}

struct DibLayout {
  std::uint32_t HeaderSize = 40;  // 12 core, 16..64 OS/2 2.x, 40, 52, 56, 108, 124
  std::int32_t Width = 1;
  std::int32_t Height = 1;  // negative: top-down
  std::uint16_t BitCount = 24;
  std::uint32_t Compression = 0;
  std::uint32_t ColorsUsed = 0;
  std::vector<std::uint32_t> Palette;  // 0x00RRGGBB
  std::vector<std::uint32_t> Masks;    // in the header (52+) or after a 40-byte one
  Bytes Pixels;                        // as stored
};

// The bitmap header, masks, colour table and pixels.
inline Bytes MakeDib(const DibLayout& s) {
  Bytes b;
  Put32(b, s.HeaderSize);
  if (s.HeaderSize == 12) {
    Put16(b, s.Width), Put16(b, s.Height), Put16(b, 1), Put16(b, s.BitCount);
  } else {
    Put32(b, s.Width), Put32(b, s.Height), Put16(b, 1), Put16(b, s.BitCount);
    Put32(b, s.Compression), Put32(b, static_cast<std::uint32_t>(s.Pixels.size()));
    Put32(b, 2835), Put32(b, 2835), Put32(b, s.ColorsUsed), Put32(b, 0);
    const bool inHeader = s.HeaderSize >= 52 && s.HeaderSize != 64;
    for (std::size_t i = 0; inHeader && i < s.Masks.size(); ++i) Put32(b, s.Masks[i]);
    b.resize(s.HeaderSize, 0);
    if (!inHeader)
      for (auto m : s.Masks) Put32(b, m);
  }
  for (auto c : s.Palette) {
    b.push_back(c & 0xFF), b.push_back(c >> 8 & 0xFF), b.push_back(c >> 16 & 0xFF);
    if (s.HeaderSize != 12) b.push_back(0);
  }
  b.insert(b.end(), s.Pixels.begin(), s.Pixels.end());
  return b;
}

// A whole .bmp file; offBits 0 means "right after the colour table".
inline Bytes MakeBmp(const DibLayout& s, std::optional<std::uint32_t> offBits = std::nullopt) {
  const Bytes dib = MakeDib(s);
  Bytes b = {'B', 'M'};
  Put32(b, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(b, 0);
  Put32(b, offBits ? *offBits : static_cast<std::uint32_t>(14 + dib.size() - s.Pixels.size()));
  b.insert(b.end(), dib.begin(), dib.end());
  return b;
}

// Uncompressed rows, padded to 32 bits; raw(x, y) is the stored value of the
// pixel at picture position (x, y), y counted from the top.
inline Bytes PackRows(int w, int h, int bpp, bool topDown, const std::function<std::uint32_t(int, int)>& raw) {
  const std::size_t stride = (static_cast<std::size_t>(w) * bpp + 31) / 32 * 4;
  Bytes out(stride * h, 0);
  for (int r = 0; r < h; ++r) {
    const int y = topDown ? r : h - 1 - r;
    std::uint8_t* row = out.data() + stride * r;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = raw(x, y);
      if (bpp < 8) {
        const int shift = 8 - bpp - (x * bpp) % 8;
        row[x * bpp / 8] |= static_cast<std::uint8_t>(v << shift);
      } else {
        for (int k = 0; k < bpp / 8; ++k) row[x * bpp / 8 + k] = v >> (8 * k) & 0xFF;
      }
    }
  }
  return out;
}

struct IcoEntry {
  int Width = 16, Height = 16, BitCount = 32;
  Bytes Data;  // a bitmap (height doubled, with mask) or a PNG file
};

inline Bytes MakeIco(const std::vector<IcoEntry>& entries) {
  Bytes b;
  Put16(b, 0), Put16(b, 1), Put16(b, static_cast<std::uint32_t>(entries.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
  for (const auto& e : entries) {
    b.push_back(e.Width & 0xFF), b.push_back(e.Height & 0xFF), b.push_back(0), b.push_back(0);
    Put16(b, 1), Put16(b, e.BitCount), Put32(b, static_cast<std::uint32_t>(e.Data.size())), Put32(b, offset);
    offset += static_cast<std::uint32_t>(e.Data.size());
  }
  for (const auto& e : entries) b.insert(b.end(), e.Data.begin(), e.Data.end());
  return b;
}

// An icon entry's bitmap: colour rows from colour(x, y) at 32 bits (alpha
// in the fourth byte) or 24 bits, then the AND mask from masked(x, y).
inline Bytes MakeIconDib(int w, int h, int bpp, const std::function<std::uint32_t(int, int)>& colour,
                         const std::function<bool(int, int)>& masked) {
  DibLayout s;
  s.Width = w, s.Height = 2 * h, s.BitCount = static_cast<std::uint16_t>(bpp);
  s.Pixels = PackRows(w, h, bpp, false, colour);
  const Bytes mask = PackRows(w, h, 1, false, [&](int x, int y) { return masked(x, y) ? 1u : 0u; });
  s.Pixels.insert(s.Pixels.end(), mask.begin(), mask.end());
  return MakeDib(s);
}

// A run-length bitmap that declares w x h pixels in a few dozen bytes: it
// ends at once, the rest of its pixels being the first colour.
inline Bytes RunLengthBitmap(int w, int h) {
  DibLayout s;
  s.Width = w, s.Height = h, s.BitCount = 8, s.Compression = 1;
  s.Palette = {0x000000, 0xFFFFFF};
  s.ColorsUsed = 2;
  s.Pixels = {0x00, 0x01};  // end of bitmap
  return MakeBmp(s);
}
