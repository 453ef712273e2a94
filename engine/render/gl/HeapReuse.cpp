#include "engine/render/gl/HeapReuse.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::gl {

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc raising it by the size of each large block freed.
    constexpr int kTrimAbove = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
#endif
}

}  // namespace engine::gl
