/*
 * Requests huge pages where MADV_HUGEPAGE exists, ignoring refusal because it's a hint.
 */
#include "platform/PixelImage.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

void AdviseHugePages([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  madvise(p, bytes, MADV_HUGEPAGE);
#endif
}
