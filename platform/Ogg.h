#pragma once
// Internal to platform/: the Ogg Vorbis decoder behind DecodeSound.

#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat::detail {

// A track longer than this is decoded as it plays: music, not the sounds of the game's actions.
constexpr double StreamAfterSeconds = 10;

// Ogg Vorbis, mono or stereo, from memory: decoded whole, or as it plays when it lasts longer than
// `streamAfterSeconds` and is one stream from start to end. Null when it cannot be read.
SoundPtr DecodeOgg(const std::vector<uint8_t>& bytes, double streamAfterSeconds = StreamAfterSeconds);

// The frames of one Ogg Vorbis stream, decoded from the bytes it keeps only as far as they are asked for: a track
// decoded whole at load costs the loading tens of milliseconds and megabytes that nobody hears before it plays.
class OggStream final {
public:
	~OggStream();
	OggStream(const OggStream&) = delete;
	OggStream& operator=(const OggStream&) = delete;
	int Frames() const { return frames_; }
	// The interleaved frames, of which the first `frames` are decoded. Safe from any thread.
	const int16_t* DecodeUpTo(int frames);
	// How many frames are decoded so far.
	int Decoded() const;

private:
	friend SoundPtr DecodeOgg(const std::vector<uint8_t>& bytes, double streamAfterSeconds);
	OggStream() = default;
	struct State;
	std::unique_ptr<State> state_;
	int frames_ = 0, channels_ = 1;
};

} // namespace plat::detail
