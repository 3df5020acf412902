#include "platform/Memory.h"

#include <cstdlib> // defines __GLIBC__ where the allocator is glibc's

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

// A block this size or larger is mapped on its own: a row of a large picture is bigger than that, a game object
// or a string is far smaller. Setting the threshold also stops it from rising after each large free, which would
// send the next pictures into the heaps.
constexpr int LargeBlockBytes = 256 * 1024;

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
	mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
	malloc_trim(0);
#endif
}

} // namespace plat
