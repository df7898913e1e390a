// Picture files as any bytes: the bitmap, icon and JPEG readers either give
// an image that agrees with itself or an error, and never read, write or
// allocate beyond what the data and the pixel cap allow. Built once per
// reader (PICTURE_READER 1 bitmap, 2 icon, 3 JPEG) so that each gets its own
// runs; the icon build also feeds the bytes to the icon-entry bitmap and the
// metafile header readers.
#include <cstddef>
#include <cstdint>

#include "TableChecks.h"
#include "platform/BmpDecoder.h"
#include "platform/IcoDecoder.h"
#include "platform/JpegDecoder.h"
#include "platform/MetafileHeader.h"

namespace {

// Smaller than the program's cap so that a run spends its time on parsing,
// not on filling 256 MiB buffers; the checks are the same at any cap
// (-DFUZZ_MAX_PIXELS=... for a pass with larger pictures).
#ifndef FUZZ_MAX_PIXELS
#define FUZZ_MAX_PIXELS (512 * 512)
#endif
constexpr std::int64_t kFuzzMaxPixels = FUZZ_MAX_PIXELS;

void CheckImage(const PixelImageResult& r) {
  if (!r.Image) {
    Check(!r.Error.empty(), "a failure without a reason");
    return;
  }
  const PixelImage& img = *r.Image;
  Check(img.Width > 0 && img.Height > 0, "an empty image");
  Check(static_cast<std::int64_t>(img.Width) * img.Height <= kFuzzMaxPixels, "an image beyond the cap");
  Check(img.Pixels.size() == static_cast<std::size_t>(img.Width) * img.Height, "pixels disagree with the size");
  if (!img.HasAlpha)
    for (std::uint32_t p : img.Pixels) Check(p >> 24 == 0xFF, "a transparent pixel in an opaque image");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteSpan bytes(data, size);
#if PICTURE_READER == 1
  CheckImage(DecodeBmpFile(bytes, kFuzzMaxPixels));
#elif PICTURE_READER == 2
  IcoResult ico = DecodeIcoFile(bytes, kFuzzMaxPixels);
  Check(ico.Error.empty() == (ico.Image.has_value() || !ico.Png.empty()), "an icon result both or neither");
  if (ico.Image) CheckImage({std::move(ico.Image), {}});
  if (!ico.Png.empty()) {
    Check(ico.Png.data() >= data && ico.Png.data() + ico.Png.size() <= data + size, "a PNG entry outside the file");
    auto declared = PngDeclaredSize(ico.Png);
    Check(declared && static_cast<std::int64_t>(declared->first) * declared->second <= kFuzzMaxPixels,
          "a PNG entry beyond the cap");
  }
  CheckImage(DecodeIconBitmap(bytes, kFuzzMaxPixels));
  MetafileSize meta = ReadMetafileSize(bytes);
  Check(!meta.Pixels || (meta.Pixels->first > 0 && meta.Pixels->second > 0), "an empty metafile size");
#else
  CheckImage(DecodeJpegFile(bytes, kFuzzMaxPixels));
#endif
  return 0;
}
