#pragma once
// Pictures and sounds decoded ahead of their use on worker threads. The loading sequence names the files it is about
// to load; the workers read and decode them while the game thread goes on (drawing its loading bar, making textures
// of the pictures before), and LoadPixmap and LoadSound, so every image and sound loader, take the decoded pixels
// and samples instead of decoding the file themselves. Only decoded data crosses threads: textures are made by the
// game thread alone, as before, and the mixer sees a sound only once the game thread plays it.

#include "platform/Audio.h"
#include "platform/Image.h"

#include <string>
#include <vector>

namespace plat {

// Queues the files behind those queued before, so that a caller names them in the order it will load them; paths
// are resolved like every data path. A file already queued or decoded is not queued twice, nor one taken since the
// last drop.
void PrefetchPixmaps(const std::vector<std::string>& paths);
// Pictures that several loaders load (one look for many buttons): each is decoded once and kept until the drop, and
// every loader gets its own copy of the pixels. A file already named is left as it was named first.
void PrefetchSharedPixmaps(const std::vector<std::string>& paths);
void PrefetchSounds(const std::vector<std::string>& paths);
// Forgets every file queued or decoded that nobody took, and the shared pictures (a worker busy with one drops it
// when done).
void DropPrefetchedPixmaps();
// The pixels of a prefetched file (path as ResolvePath gives it), waiting for the worker that is decoding it; null
// pixels when it could not be decoded. False when the file was not prefetched, or not started yet (it is then taken
// off the queue): the caller decodes it itself.
bool TakePrefetchedPixmap(const std::string& resolvedPath, PixmapPtr& pixmap);
// The same for a sound, decoded without flags.
bool TakePrefetchedSound(const std::string& resolvedPath, SoundPtr& sound);
// How many files are queued or decoded and not yet taken, shared pictures included.
size_t PrefetchedPixmapCount();

} // namespace plat
