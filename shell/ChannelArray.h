#pragma once
// The pool of sound-effect channels (Game.Channels): TGameChannel entries in creation order. So far the pool is
// made, emptied and has single channels replaced; handing out channels in rotation and balancing their volumes
// come with the rest of the audio.

#include "platform/Audio.h"

#include <list>
#include <memory>
#include <string>

class TGameChannel final {
public:
	plat::ChannelPtr Channel;
	std::string name;
	// 1 keeps the pool from handing the channel out.
	int Reserved = 0;
	// 1: the channel is not taken while it is still playing.
	int PlayWhenFinished = 1;
	float OriginalVolume = 1.0f;

	static std::shared_ptr<TGameChannel> Create();
	int Kill();
};
using TGameChannelPtr = std::shared_ptr<TGameChannel>;

class TChannelArray final {
public:
	std::list<TGameChannelPtr> channels;
	float MaxVol = 1.5f;
	TGameChannelPtr Current;

	static std::shared_ptr<TChannelArray> Create(int count);
	// 1-based; null past the end.
	TGameChannelPtr ChannelByIndex(int index) const;
	// Stops and removes every channel.
	int Kill();
	// Replaces the channel with a fresh one at the end of the pool, which becomes Current.
	int StopGameChannel(const TGameChannelPtr& channel);
};
