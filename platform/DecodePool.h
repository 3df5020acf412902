#pragma once
// Pictures decoded ahead of their use on worker threads. The loading sequence names the files it is about to load;
// the workers read and decode them while the game thread goes on (drawing its loading bar, making textures of the
// pictures before), and LoadPixmap, so every image loader, takes the decoded pixels instead of decoding the file
// itself. Only pixels cross threads: textures are made by the game thread alone, as before.

#include "platform/Image.h"

#include <string>
#include <vector>

namespace plat {

// Queues the files, in the order they will be loaded; paths are resolved like every data path. A file already
// queued or decoded is not queued twice.
void PrefetchPixmaps(const std::vector<std::string>& paths);
// Forgets every picture queued or decoded that nobody took (a worker busy with one drops it when done).
void DropPrefetchedPixmaps();
// The pixels of a prefetched file (path as ResolvePath gives it), waiting for the worker that is decoding it; null
// pixels when it could not be decoded. False when the file was not prefetched, or not started yet (it is then taken
// off the queue): the caller decodes it itself.
bool TakePrefetchedPixmap(const std::string& resolvedPath, PixmapPtr& pixmap);
// How many files are queued or decoded and not yet taken.
size_t PrefetchedPixmapCount();

} // namespace plat
