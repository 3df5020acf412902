#pragma once
// TGameSound: one named sound effect of the sound registry, with the playback rate and volume it is registered
// with.

#include "platform/Audio.h"

#include <memory>
#include <string>

class TGameSound final : public std::enable_shared_from_this<TGameSound> {
public:
	// Key in the registry: the file name upper-cased without folder and extension, or the alias.
	std::string name;
	plat::SoundPtr sound;
	// Playback rate factor.
	float pitch = 1.0f;
	// 0..1.
	float volume = 1.0f;

	static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);
	// Fatal when the sample cannot be loaded.
	int Load(const std::string& path, int flags);
	// Plays the sound on that channel through the game's sound settings.
	int PlayInChannel(plat::ChannelPtr& channel, float pan);
};
using TGameSoundPtr = std::shared_ptr<TGameSound>;
