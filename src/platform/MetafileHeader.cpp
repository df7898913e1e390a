/*
 * Works out a metafile's size in pixels from its header alone, without reading its drawing
 * records. ReadMetafileSize tells the two kinds apart by their first 32-bit value, checks the
 * header and scales its rectangle to pixels; Sized then rounds and applies the same limits to
 * both.
 */
#include "platform/MetafileHeader.h"

#include <cmath>

#include "platform/ByteReader.h"

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::uint32_t kEmfSignature = 0x464D4520u;  // " EMF"
constexpr double kScreenPixelsPerInch = 96.0;

MetafileSize Sized(double w, double h) {
  // A rectangle with swapped edges counts by its extent, and a side under half a pixel rounds to 0
  // and is refused.
  const double lw = std::lround(std::fabs(w)), lh = std::lround(std::fabs(h));
  if (lw < 1 || lh < 1 || lw * lh > static_cast<double>(kMaxPicturePixels))
    return {std::nullopt, "metafile size is empty or too large"};
  return {std::pair{static_cast<int>(lw), static_cast<int>(lh)}, {}};
}

}  // namespace

MetafileSize ReadMetafileSize(ByteSpan file) {
  ByteReader in(file);
  if (in.U32(0) == kPlaceableKey) {
    // 22-byte placeable header, then the 18-byte metafile header.
    if (!in.Has(0, 22 + 18)) return {std::nullopt, "placeable metafile header truncated"};
    std::uint16_t sum = 0;
    // The checksum is the XOR of the ten 16-bit words before it, bytes 0 to 19.
    for (int i = 0; i < 10; ++i) sum ^= *in.U16(2 * i);
    if (sum != *in.U16(20)) return {std::nullopt, "placeable metafile checksum does not match"};
    const std::uint16_t type = *in.U16(22), words = *in.U16(24);
    if ((type != 1 && type != 2) || words != 9)
      return {std::nullopt, "not a Windows metafile after the placeable header"};
    const int left = *in.I16(6), top = *in.I16(8), right = *in.I16(10), bottom = *in.I16(12);
    const unsigned inch = *in.U16(14);
    if (inch == 0) return {std::nullopt, "placeable metafile without units per inch"};
    // A width of 2880 units at 1440 per inch gives 2880 * 96 / 1440 = 192 pixels.
    return Sized((right - left) * kScreenPixelsPerInch / inch, (bottom - top) * kScreenPixelsPerInch / inch);
  }
  if (in.U32(0) == 1u) {
    if (!in.Has(0, 88) || in.U32(40) != kEmfSignature) return {std::nullopt, "enhanced metafile header truncated"};
    const std::uint32_t recordSize = *in.U32(4);
    if (recordSize < 88 || !in.Has(0, recordSize)) return {std::nullopt, "enhanced metafile header size does not fit"};
    // The frame is in hundredths of a millimetre, both edges included.
    const double frameW = static_cast<double>(*in.I32(32)) - *in.I32(24);
    // Subtracting as double avoids the overflow two distant 32-bit edges could cause.
    const double frameH = static_cast<double>(*in.I32(36)) - *in.I32(28);
    // An inch is 2540 hundredths of a millimetre, so a frame 5080 wide gives 192 pixels.
    return Sized(frameW * kScreenPixelsPerInch / 2540.0, frameH * kScreenPixelsPerInch / 2540.0);
  }
  if (in.U16(0) == 1 || in.U16(0) == 2) return {std::nullopt, "Windows metafile without a placeable header"};
  return {std::nullopt, "not a metafile"};
}
