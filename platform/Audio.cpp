#include "platform/Audio.h"

#include "platform/DecodePool.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/Ogg.h"
#include "platform/Wav.h"

#include <algorithm>
#include <cstring>

namespace plat {

using detail::Mixer;

int Sound::FrameCount() const {
	if (stream) return stream->Frames();
	return channels ? static_cast<int>(samples.size()) / channels : 0;
}

const int16_t* Sound::Frames(int frames) const {
	return stream ? stream->DecodeUpTo(frames) : samples.data();
}

SoundPtr DecodeSound(const std::vector<uint8_t>& bytes, int flags) {
	SoundPtr sound;
	if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
		sound = detail::DecodeWav(bytes);
	else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
		sound = detail::DecodeOgg(bytes);
	if (sound) sound->loop = (flags & SOUND_LOOP) != 0;
	return sound;
}

SoundPtr LoadSound(const std::string& path, int flags) {
	const std::string resolved = ResolvePath(path);
	SoundPtr prefetched;
	if (TakePrefetchedSound(resolved, prefetched)) {
		if (prefetched) prefetched->loop = (flags & SOUND_LOOP) != 0;
		return prefetched;
	}
	std::vector<uint8_t> bytes;
	if (!ReadFileBytes(resolved, bytes)) return nullptr;
	return DecodeSound(bytes, flags);
}

Channel::~Channel() {
	Mixer::Get().FreeVoice(id);
}

void Channel::SetVolume(float volume) {
	Mixer::Get().SetVolume(id, volume);
}
void Channel::SetPan(float pan) {
	Mixer::Get().SetPan(id, pan);
}
void Channel::SetRate(float rate) {
	Mixer::Get().SetRate(id, rate);
}
void Channel::SetPaused(bool paused) {
	Mixer::Get().SetPaused(id, paused);
}
void Channel::Stop() {
	Mixer::Get().Stop(id);
}
bool Channel::Playing() const {
	return Mixer::Get().Playing(id);
}
float Channel::Volume() const {
	return Mixer::Get().Volume(id);
}
float Channel::Pan() const {
	return Mixer::Get().Pan(id);
}
float Channel::Rate() const {
	return Mixer::Get().Rate(id);
}
bool Channel::Paused() const {
	return Mixer::Get().Paused(id);
}
double Channel::Position() const {
	return Mixer::Get().Position(id);
}

ChannelPtr AllocChannel() {
	auto channel = std::make_shared<Channel>();
	channel->id = Mixer::Get().AllocVoice();
	return channel;
}

// Volume, pan and rate belong to the channel and are kept from one sound to the next; the game sets them after
// every cue anyway.
ChannelPtr CueSound(const SoundPtr& sound, ChannelPtr channel) {
	if (!channel) channel = AllocChannel();
	Mixer::Get().Cue(channel->id, sound);
	return channel;
}

ChannelPtr PlaySound(const SoundPtr& sound, ChannelPtr channel) {
	channel = CueSound(sound, std::move(channel));
	channel->SetPaused(false);
	return channel;
}

void StopAllChannels() {
	Mixer::Get().StopAll();
}

void RecordSoundStarts(bool on) {
	Mixer::Get().RecordStarts(on);
}

std::vector<SoundStart> TakeSoundStarts() {
	return Mixer::Get().TakeStarts();
}

namespace {

std::string currentDriver = "None";

} // namespace

std::vector<std::string> AudioDrivers() {
	return {"FreeAudio", "DirectSound", "OpenAL Generic Software"};
}

bool AudioDriverExists(const std::string& name) {
	auto drivers = AudioDrivers();
	return std::find(drivers.begin(), drivers.end(), name) != drivers.end();
}

// Every named driver is SDL's default device. Without a device ("None", an unknown name, or a device that cannot
// be opened) the mixer runs on the clock with no output, so sounds still end when they would have.
bool SetAudioDriver(const std::string& name) {
	Mixer& mixer = Mixer::Get();
	if (AudioDriverExists(name) && mixer.SetOutput(Mixer::Output::Device)) {
		currentDriver = name;
		return true;
	}
	mixer.SetOutput(Mixer::Output::Clock);
	currentDriver = "None";
	return name == "None";
}

std::string CurrentAudioDriver() {
	return currentDriver;
}

// Back to the state before any driver was chosen: no device, and channels move only through MixInto.
void CloseAudio() {
	Mixer::Get().SetOutput(Mixer::Output::Manual);
	currentDriver = "None";
}

void MixInto(int16_t* out, int frames) {
	Mixer::Get().Mix(out, frames);
}

} // namespace plat
