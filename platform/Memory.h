#pragma once
// How the process's allocator holds the memory the game frees. Pictures are large blocks, decoded on worker threads
// and freed on the game thread once their textures hold them; an allocator left to itself keeps such freed blocks
// in its heaps for reuse, so the memory the loading used is never given back.

namespace plat {

// Until ReturnLargeBlocksWhenFreed, every thread takes its blocks from one heap, and large blocks freed stay in it.
// The textures the game thread makes then take the pages of pictures the decoders have freed, which are in memory
// already, instead of fresh pages that fault in one by one on the game thread. The heap is also laid out ahead for
// the loading's pictures, in address space only, backed by large pages where the system allows: far fewer faults.
// Call it before any thread starts: a thread keeps the heap it took first.
void KeepFreedBlocksForReuse();
// From now on large blocks come straight from the system and go back to it when freed, whichever thread frees them.
void ReturnLargeBlocksWhenFreed();
// Gives the system back whatever freed memory the allocator still holds, as after the loading.
void ReturnFreedMemory();

} // namespace plat
