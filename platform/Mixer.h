#pragma once
// Internal to platform/: the voices behind the game's channels and the code that mixes them. The game thread sends
// commands; the mixing runs on SDL's audio thread when a device is open, on the game thread's own calls when the
// output is "None" (so that sounds still end in real time), and only inside MixInto when no output was chosen.

#include "platform/Audio.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace plat::detail {

class Mixer final {
public:
	// Never destroyed: channels held by globals are released during static destruction, and SDL's exit handler
	// stops the audio thread only after that.
	static Mixer& Get();
	Mixer(const Mixer&) = delete;
	Mixer& operator=(const Mixer&) = delete;

	int AllocVoice(); // the id of a new idle voice, never 0
	// The channel is gone: a playing sound plays on to its end (a looping one until StopAll), a cued one is dropped;
	// the voice is reused once it is silent.
	void FreeVoice(int id);
	void Cue(int id, SoundPtr sound); // paused at the start of the sound
	void Stop(int id);
	void StopAll();
	void SetVolume(int id, float volume);
	void SetPan(int id, float pan);
	void SetRate(int id, float rate);
	void SetPaused(int id, bool paused);
	bool Playing(int id);
	float Volume(int id);
	float Pan(int id);
	float Rate(int id);
	bool Paused(int id);
	double Position(int id);
	void RecordStarts(bool on);
	std::vector<SoundStart> TakeStarts();

	void Mix(int16_t* out, int frames);

	enum class Output { Manual, Device, Clock };
	// Device: opens SDL's default audio device, or keeps it when it is already open; false when it cannot be opened,
	// which leaves no output (Manual).
	bool SetOutput(Output output);
	// How many times a device has been opened since the program started.
	int DeviceOpens();

private:
	struct Key {
		explicit Key() = default;
	};

public:
	explicit Mixer(Key) {}

private:
	struct Voice {
		bool owned = false; // a channel refers to it
		SoundPtr sound;     // released on the game thread, never by the mixer
		double position = 0;
		float volume = 1, pan = 0, rate = 1;
		bool paused = false;
		bool ended = false;
		bool cued = false; // cued and not yet let go: the next resume starts the sound
	};
	static constexpr int CHUNK_FRAMES = 512;

	template <typename Action> auto WithVoice(int id, Action action);
	void CatchUp();
	void MixLocked(int16_t* out, int frames);
	static void MixVoice(Voice& voice, int32_t* acc, int frames);
	static void DeviceCallback(void* mixer, uint8_t* stream, int length);
	void CloseDevice();
	uint32_t OpenDeviceId();

	std::mutex mutex_;
	std::vector<Voice> voices_;
	std::array<int32_t, CHUNK_FRAMES * 2> acc_{};
	std::array<int16_t, CHUNK_FRAMES * 2> scratch_{};
	Output output_ = Output::Manual;
	uint32_t device_ = 0;
	int deviceOpens_ = 0;
	std::chrono::steady_clock::time_point clockMixed_;
	bool recordStarts_ = false;
	std::vector<SoundStart> starts_;
};

} // namespace plat::detail
