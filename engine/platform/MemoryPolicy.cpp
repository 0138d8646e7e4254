#include "engine/platform/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void applyMemoryPolicy() {
#if defined(__GLIBC__)
    // glibc's own starting value, fixed so that it never rises.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
