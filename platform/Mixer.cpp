#include "platform/Mixer.h"

#include "platform/SdlContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace plat::detail {

namespace {

float Clamped(float value, float low, float high, float fallback) {
	if (std::isnan(value)) return fallback;
	return std::clamp(value, low, high);
}

// The highest playback rate a channel takes; the game's pitches stay close to 1.
constexpr float MAX_RATE = 16.0f;

} // namespace

Mixer& Mixer::Get() {
	static Mixer* mixer = std::make_unique<Mixer>(Key{}).release();
	return *mixer;
}

// Every command first brings a clock-driven output up to date, then acts on the voice while holding the lock. A
// sound that is dropped is moved out first and released after the lock, so the audio thread never waits on a free.
template <typename Action> auto Mixer::WithVoice(int id, Action action) {
	std::lock_guard lock(mutex_);
	CatchUp();
	Voice idle;
	bool valid = id > 0 && id <= static_cast<int>(voices_.size()) && voices_[id - 1].owned;
	return action(valid ? voices_[id - 1] : idle);
}

// A voice is free when no channel refers to it and it has nothing left to play; the sound it ended with is
// released here, on the game thread.
int Mixer::AllocVoice() {
	SoundPtr released;
	std::lock_guard lock(mutex_);
	CatchUp();
	auto free =
	    std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.owned && (!v.sound || v.ended); });
	if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
	released = std::move(free->sound);
	*free = Voice{};
	free->owned = true;
	return static_cast<int>(free - voices_.begin()) + 1;
}

void Mixer::FreeVoice(int id) {
	SoundPtr released;
	WithVoice(id, [&](Voice& v) {
		if (v.paused || v.ended) released = std::move(v.sound);
		v.owned = false;
	});
}

void Mixer::Cue(int id, SoundPtr sound) {
	WithVoice(id, [&](Voice& v) {
		std::swap(sound, v.sound);
		v.position = 0;
		v.paused = true;
		v.ended = false;
		v.cued = true;
	});
}

void Mixer::Stop(int id) {
	SoundPtr released;
	WithVoice(id, [&](Voice& v) {
		released = std::move(v.sound);
		v.position = 0;
		v.ended = false;
	});
}

void Mixer::StopAll() {
	std::vector<SoundPtr> released;
	std::lock_guard lock(mutex_);
	for (Voice& v : voices_) {
		if (v.sound) released.push_back(std::move(v.sound));
		v.position = 0;
		v.ended = false;
	}
}

void Mixer::SetVolume(int id, float volume) {
	WithVoice(id, [&](Voice& v) { v.volume = Clamped(volume, 0, 1, 0); });
}

void Mixer::SetPan(int id, float pan) {
	WithVoice(id, [&](Voice& v) { v.pan = Clamped(pan, -1, 1, 0); });
}

void Mixer::SetRate(int id, float rate) {
	WithVoice(id, [&](Voice& v) { v.rate = Clamped(rate, 0, MAX_RATE, 1); });
}

// The record grows on the game thread's call under the lock; it is only switched on in tests.
void Mixer::SetPaused(int id, bool paused) {
	WithVoice(id, [&](Voice& v) {
		if (!paused && v.cued) {
			if (recordStarts_ && v.sound) starts_.push_back({id, v.sound, v.volume, v.pan, v.rate});
			v.cued = false;
		}
		v.paused = paused;
	});
}

bool Mixer::Playing(int id) {
	SoundPtr released;
	return WithVoice(id, [&](Voice& v) {
		if (v.ended) {
			released = std::move(v.sound);
			v.ended = false;
		}
		return v.sound != nullptr;
	});
}

float Mixer::Volume(int id) {
	return WithVoice(id, [](Voice& v) { return v.volume; });
}

float Mixer::Pan(int id) {
	return WithVoice(id, [](Voice& v) { return v.pan; });
}

float Mixer::Rate(int id) {
	return WithVoice(id, [](Voice& v) { return v.rate; });
}

bool Mixer::Paused(int id) {
	return WithVoice(id, [](Voice& v) { return v.paused; });
}

double Mixer::Position(int id) {
	return WithVoice(id, [](Voice& v) { return v.position; });
}

void Mixer::RecordStarts(bool on) {
	std::vector<SoundStart> dropped;
	std::lock_guard lock(mutex_);
	recordStarts_ = on;
	std::swap(dropped, starts_);
}

std::vector<SoundStart> Mixer::TakeStarts() {
	std::vector<SoundStart> taken;
	std::lock_guard lock(mutex_);
	std::swap(taken, starts_);
	return taken;
}

void Mixer::Mix(int16_t* out, int frames) {
	std::lock_guard lock(mutex_);
	MixLocked(out, frames);
}

// With the output "None" nothing pulls samples, so the game thread mixes the time that has passed into a scratch
// buffer whenever it talks to the mixer: sounds end and loops turn as they would with a device. A long gap (the
// game stopped calling) is mixed as at most one second.
void Mixer::CatchUp() {
	if (output_ != Output::Clock) return;
	auto now = std::chrono::steady_clock::now();
	auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - clockMixed_).count();
	int64_t frames = elapsed * MIX_RATE / 1000000000;
	if (frames > MIX_RATE) {
		frames = MIX_RATE;
		clockMixed_ = now;
	} else {
		clockMixed_ += std::chrono::nanoseconds(frames * 1000000000 / MIX_RATE);
	}
	while (frames > 0) {
		int chunk = static_cast<int>(std::min<int64_t>(frames, CHUNK_FRAMES));
		MixLocked(scratch_.data(), chunk);
		frames -= chunk;
	}
}

// The mixer's loop runs on the audio thread and so allocates nothing: it sums into a fixed buffer chunk by chunk.
void Mixer::MixLocked(int16_t* out, int frames) {
	while (frames > 0) {
		int chunk = std::min(frames, CHUNK_FRAMES);
		std::fill(acc_.begin(), acc_.begin() + chunk * 2, 0);
		for (Voice& v : voices_) {
			if (v.sound && !v.paused && !v.ended) MixVoice(v, acc_.data(), chunk);
		}
		for (int i = 0; i < chunk * 2; ++i) {
			out[i] = static_cast<int16_t>(
			    std::clamp<int32_t>(acc_[i], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
		}
		out += chunk * 2;
		frames -= chunk;
	}
}

// One voice: the sound is read at its own rate times the channel's rate, interpolating linearly between frames.
// Pan is a balance: the far side is turned down while the near side keeps the full volume.
void Mixer::MixVoice(Voice& v, int32_t* acc, int frames) {
	const Sound& sound = *v.sound;
	const int count = sound.FrameCount();
	if (count <= 0 || sound.rate <= 0) {
		v.ended = true;
		return;
	}
	const int stride = sound.channels;
	const int right = stride > 1 ? 1 : 0;
	const double step = static_cast<double>(sound.rate) * v.rate / MIX_RATE;
	const float leftGain = v.volume * std::min(1.0f, 1.0f - v.pan);
	const float rightGain = v.volume * std::min(1.0f, 1.0f + v.pan);
	// The frames this run can reach, reading one beyond its last position; all of them when it wraps or ends.
	const double reach = v.position + frames * step + 2;
	const int16_t* data = sound.Frames(reach >= count ? count : static_cast<int>(reach));
	for (int i = 0; i < frames; ++i) {
		if (v.position >= count) {
			if (!sound.loop) {
				v.ended = true;
				return;
			}
			v.position = std::fmod(v.position, count);
		}
		const int index = static_cast<int>(v.position);
		const auto frac = static_cast<float>(v.position - index);
		const int next = index + 1 < count ? index + 1 : (sound.loop ? 0 : index);
		const int16_t* a = data + static_cast<ptrdiff_t>(index) * stride;
		const int16_t* b = data + static_cast<ptrdiff_t>(next) * stride;
		const float left = a[0] + (b[0] - a[0]) * frac;
		const float rightSample = a[right] + (b[right] - a[right]) * frac;
		acc[2 * i] += static_cast<int32_t>(std::lrint(left * leftGain));
		acc[2 * i + 1] += static_cast<int32_t>(std::lrint(rightSample * rightGain));
		v.position += step;
	}
	if (!sound.loop && v.position >= count) v.ended = true;
}

void Mixer::DeviceCallback(void* mixer, uint8_t* stream, int length) {
	static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), length / 4);
}

bool Mixer::SetOutput(Output output) {
	if (output == Output::Device) {
		if (!EnsureSdlSubsystem(SDL_INIT_AUDIO)) return false;
		// Every driver name is the same default device, and closing it waits out the audio thread's buffer: the
		// start-up names a second driver right after the first, which would cost a reopen for nothing.
		if (uint32_t open = OpenDeviceId(); open != 0 && SDL_GetAudioDeviceStatus(open) != SDL_AUDIO_STOPPED)
			return true;
		CloseDevice();
		SDL_AudioSpec want{};
		want.freq = MIX_RATE;
		want.format = AUDIO_S16SYS;
		want.channels = 2;
		want.samples = 1024;
		want.callback = &Mixer::DeviceCallback;
		want.userdata = this;
		SDL_AudioSpec have{};
		SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
		if (device == 0) return false;
		{
			std::lock_guard lock(mutex_);
			device_ = device;
			output_ = Output::Device;
			++deviceOpens_;
		}
		SDL_PauseAudioDevice(device, 0);
		return true;
	}
	CloseDevice();
	std::lock_guard lock(mutex_);
	output_ = output;
	clockMixed_ = std::chrono::steady_clock::now();
	return true;
}

uint32_t Mixer::OpenDeviceId() {
	std::lock_guard lock(mutex_);
	return output_ == Output::Device ? device_ : 0;
}

int Mixer::DeviceOpens() {
	std::lock_guard lock(mutex_);
	return deviceOpens_;
}

// Closing waits for the audio thread, which may be waiting for the lock: the lock is not held here.
void Mixer::CloseDevice() {
	uint32_t device = 0;
	{
		std::lock_guard lock(mutex_);
		std::swap(device, device_);
		if (output_ == Output::Device) output_ = Output::Manual;
	}
	if (device != 0 && SdlSubsystemActive(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(device);
}

} // namespace plat::detail
