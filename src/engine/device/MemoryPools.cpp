#include "engine/device/MemoryPools.h"

#include <cstdlib>  // which C library this is (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void ShareOneMemoryPool() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace eng
