#pragma once
// A decoded picture as plain 32-bit pixels, so that the readers of picture
// files stay free of any toolkit and can be tested and fuzzed on bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The largest picture a reader decodes, in pixels: 64 Mi pixels, 256 MiB as
// 32-bit pixels. That holds any camera photo of up to 67 megapixels and is
// the same cap as the clock picture; run-length bitmaps, JPEGs and icons can
// declare huge sizes in a few bytes, so the cap is checked before anything
// is allocated.
inline constexpr std::int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

// Large pictures live in 2 MiB pages where the system offers them: a photo
// of 48 MB otherwise costs 12,000 page faults on first touch, as long as
// decoding it.
inline constexpr std::size_t kHugePage = 2 * 1024 * 1024;
inline constexpr std::size_t kHugeBufferBytes = 4 * 1024 * 1024;
void AdviseHugePages(void* p, std::size_t bytes);

// Leaves new elements uninitialised: every reader writes each pixel, and
// clearing a 48 MB photo first would cost as much as decoding it.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kHugeBufferBytes) return std::allocator<T>::allocate(n);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (!p) throw std::bad_alloc();
    AdviseHugePages(p, rounded);
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    if (n * sizeof(T) < kHugeBufferBytes) return std::allocator<T>::deallocate(p, n);
    std::free(p);
  }
  template <typename U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
  template <typename U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using PixelBuffer = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;

struct PixelImage {
  int Width = 0;
  int Height = 0;
  // Row after row from the top, each pixel 0xAARRGGBB.
  PixelBuffer Pixels;
  // False when every pixel is opaque (alpha 0xFF).
  bool HasAlpha = false;

  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// A reader's answer: the image, or why there is none.
struct PixelImageResult {
  std::optional<PixelImage> Image;
  std::string Error;  // what is wrong with the data, for tests and the command line
};

using ByteSpan = std::span<const std::uint8_t>;
