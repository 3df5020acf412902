#pragma once
// Internal to platform/: the Ogg Vorbis decoder behind DecodeSound.

#include "platform/Audio.h"

namespace plat::detail {

// Ogg Vorbis, mono or stereo, decoded whole from memory. Null when it cannot be read.
SoundPtr DecodeOgg(const std::vector<uint8_t>& bytes);

} // namespace plat::detail
