#pragma once
// The pool of sound-effect channels (Game.Channels): TGameChannel entries in creation order. Effects are handed a
// free channel in rotation, so that sounds spread over the pool and a busy channel is skipped rather than cut
// off, and the volumes of everything playing are balanced against a total budget.

#include "platform/Audio.h"

#include <list>
#include <memory>
#include <string>

class TGameSound;

class TGameChannel final {
public:
	plat::ChannelPtr Channel;
	std::string name;
	// 1 keeps the pool from handing the channel out.
	int Reserved = 0;
	// 1: the channel is not taken while it is still playing.
	int PlayWhenFinished = 1;
	// The volume the caller asked for on the last play, 0..1.
	float OriginalVolume = 1.0f;

	static std::shared_ptr<TGameChannel> Create();
	int Kill();
};
using TGameChannelPtr = std::shared_ptr<TGameChannel>;

class TChannelArray final {
public:
	std::list<TGameChannelPtr> channels;
	// The total volume budget of everything playing.
	float MaxVol = 1.5f;
	// The channel handed out last.
	TGameChannelPtr Current;

	// The factor that keeps the playing channels (plus `extra` about to start) within MaxVol, applied to every
	// channel.
	float BalanceVolumes(int extra);
	// 1-based; null past the end.
	TGameChannelPtr ChannelByIndex(int index) const;
	int CountPlaying() const;
	static std::shared_ptr<TChannelArray> Create(int count);
	// The next free channel after Current, or null when the search comes round to where it started.
	TGameChannelPtr GetChannel();
	// Stops and removes every channel.
	int Kill();
	int Manage();
	// Plays the sound on the channel, or on a free one of the pool when channel is null; the channel used, or null
	// when the pool has none free (the sound is dropped).
	TGameChannelPtr PlayGameSound(const std::shared_ptr<TGameSound>& sound, TGameChannelPtr channel, float volume,
	                              float pan);
	int SetVolume(float factor);
	// Replaces the channel with a fresh one at the end of the pool, which becomes Current.
	int StopGameChannel(const TGameChannelPtr& channel);
};
