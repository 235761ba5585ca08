#include "ui/toolkit/memory_settings.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QPixmapCache>

namespace halvora {

void SettleMemoryForLongRuns() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
  constexpr int kPixmapCacheKib = 512;
  QPixmapCache::setCacheLimit(kPixmapCacheKib);
}

}  // namespace halvora
