#include "platform/Memory.h"

#include <cstdlib> // defines __GLIBC__ where the allocator is glibc's

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

namespace plat {

// A block this size or larger is mapped on its own: a row of a large picture is bigger than that, a game object
// or a string is far smaller. Setting the threshold also stops it from rising after each large free, which would
// send the next pictures into the heaps.
constexpr int LargeBlockBytes = 256 * 1024;

// The largest block the allocator will take from its heap rather than map on its own (its limit on 64-bit systems):
// above any picture the start-up loads.
constexpr int HeapBlockLimit = 32 * 1024 * 1024;
// While loading, no free memory at the heap's top is given back.
constexpr int KeepWholeFreeTop = 1 << 30;
// After the loading, the most free memory the heap keeps at its top before giving it back: the allocator's own
// ceiling for it. Much lower, and what a frame allocates and frees would go back and fault in again every frame.
constexpr int KeptFreeTopBytes = 64 * 1024 * 1024;

// The heap the loading's pictures are decoded into is laid out ahead to this size, in address space only.
constexpr size_t LoadingHeapBytes = 384u * 1024 * 1024;
constexpr uintptr_t HugePageBytes = 2 * 1024 * 1024;

void KeepFreedBlocksForReuse() {
#if defined(__GLIBC__)
	mallopt(M_ARENA_MAX, 1);
	mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
	mallopt(M_TRIM_THRESHOLD, KeepWholeFreeTop);
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
	// Each page of a picture faults in on its first write; in pages of 4 KB that is most of what decoding the
	// loading's pictures costs beyond the decoding itself (a virtual machine makes every fault dearer). The heap is
	// grown ahead by blocks taken and given back at once, which stay at its top untouched, and the system is asked
	// to back that stretch with large pages where it can.
	constexpr size_t block = HeapBlockLimit - 4096;
	void* blocks[LoadingHeapBytes / block + 1] = {};
	for (void*& b : blocks) {
		b = std::malloc(block);
		const uintptr_t from = (reinterpret_cast<uintptr_t>(b) + HugePageBytes - 1) & ~(HugePageBytes - 1);
		const uintptr_t to = (reinterpret_cast<uintptr_t>(b) + block) & ~(HugePageBytes - 1);
		if (b && from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
	}
	for (void* b : blocks)
		std::free(b);
#endif
#endif
}

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
	mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
	mallopt(M_TRIM_THRESHOLD, KeptFreeTopBytes);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
	malloc_trim(0);
#endif
}

} // namespace plat
