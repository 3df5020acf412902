#pragma once
// Audio: samples decoded at load (WAV PCM, Ogg Vorbis; a long Ogg track as it plays) and channels mixed by our own
// mixer on SDL's audio thread. The game thread only sends commands to channels; MixInto lets tests run the mixer
// without a device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum SoundFlags : int {
	SOUND_LOOP = 1,
	SOUND_HARDWARE = 2, // accepted and ignored
};

namespace detail {
class OggStream;
}

// A decoded sample: interleaved 16-bit frames at its own rate, mono or stereo. A long Ogg Vorbis track (music) is
// decoded as it plays instead: its frames come from the stream as the mixer reaches them, and `samples` stays empty.
class Sound final {
public:
	int rate = 44100;
	int channels = 1;
	bool loop = false;
	std::vector<int16_t> samples;
	std::shared_ptr<detail::OggStream> stream;
	int FrameCount() const;
	// The interleaved frames from the first, of which at least the first `frames` (at most FrameCount) are decoded.
	const int16_t* Frames(int frames) const;
};
using SoundPtr = std::shared_ptr<Sound>;

// Returns null when the file is missing or cannot be decoded. The path is resolved like every data path.
SoundPtr LoadSound(const std::string& path, int flags = 0);
SoundPtr DecodeSound(const std::vector<uint8_t>& bytes, int flags = 0);

// A channel plays one sound at a time. Volume 0..1, pan -1 (left) .. 1 (right), rate 1.0 = the sound's own pitch
// (values outside are clamped; rate at most 16). Pan is a balance: at 0 both sides play at the full volume, and
// towards one side the other side fades to silence. Volume, pan and rate stay with the channel from one sound to
// the next. A sound that ends (not looping) leaves the channel idle.
class Channel final {
public:
	Channel() = default;
	~Channel();
	Channel(const Channel&) = delete;
	Channel& operator=(const Channel&) = delete;
	void SetVolume(float volume);
	void SetPan(float pan);
	void SetRate(float rate);
	void SetPaused(bool paused);
	void Stop();
	bool Playing() const; // true while a sound is cued or playing and has not ended (paused counts as playing)
	float Volume() const;
	float Pan() const;
	float Rate() const;
	bool Paused() const;
	// How far the current sound has played, in frames of the sound.
	double Position() const;
	int id = 0;
};
using ChannelPtr = std::shared_ptr<Channel>;

ChannelPtr AllocChannel();
// Starts the sound on the channel (a new one when null) in the paused state, so that volume, pan and rate can be
// set before SetPaused(false). Returns the channel.
ChannelPtr CueSound(const SoundPtr& sound, ChannelPtr channel = nullptr);
// CueSound followed by SetPaused(false).
ChannelPtr PlaySound(const SoundPtr& sound, ChannelPtr channel = nullptr);
void StopAllChannels();

// A sound let go on a channel (the first SetPaused(false) after its cue), with the volume, pan and rate the channel
// had been given by then.
struct SoundStart {
	int channel = 0; // the channel's id
	SoundPtr sound;
	float volume = 1, pan = 0, rate = 1;
};
// Tests check what the game asked of its channels through this record rather than by sampling the channels: with a
// device open the mixer plays and ends sounds on its own thread in real time, so what a channel still plays when it
// is looked at depends on the machine's load. Switching the record on or off empties it.
void RecordSoundStarts(bool on);
// The starts since the last call, oldest first.
std::vector<SoundStart> TakeSoundStarts();

// Output drivers: the settings name three ("FreeAudio", "DirectSound", "OpenAL Generic Software"); each maps onto
// SDL's audio device. "None" (or an unknown name, or a device that cannot be opened) gives no output while channels
// still run in real time. Before any driver is chosen, and after CloseAudio, there is no output and channels move
// only when MixInto is called, so that tests see exactly the samples they ask for.
std::vector<std::string> AudioDrivers();
bool AudioDriverExists(const std::string& name);
// Opens the device; false when it cannot be opened or the name is unknown ("None" itself answers true).
bool SetAudioDriver(const std::string& name);
std::string CurrentAudioDriver(); // "None" without a device
void CloseAudio();

// The mixer's own format: 44100 Hz, stereo, 16-bit.
constexpr int MIX_RATE = 44100;
// Mixes `frames` stereo frames of every playing channel into out (2 x frames values). Used by the audio thread
// and by tests, which call it with no device open.
void MixInto(int16_t* out, int frames);

} // namespace plat
