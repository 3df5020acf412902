#pragma once
// Internal to platform/: the WAV decoder behind DecodeSound.

#include "platform/Audio.h"

namespace plat::detail {

// RIFF WAVE with PCM data: 8-bit unsigned or 16-bit signed, mono or stereo, any rate. Null when it cannot be read.
SoundPtr DecodeWav(const std::vector<uint8_t>& bytes);

} // namespace plat::detail
