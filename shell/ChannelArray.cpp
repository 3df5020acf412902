/*
 * Hands out sound channels in rotation and scales their volumes to a shared budget. PlayGameSound
 * takes a channel from GetChannel unless it is given one, notes the volume asked for, rebalances
 * the pool and starts the sound through Game. SetVolume works from each channel's noted volume, so
 * repeated balancing does not compound. Current marks where the rotation stands.
 */
#include "shell/ChannelArray.h"

#include "shell/Game.h"
#include "shell/GameSound.h"

#include <algorithm>

std::shared_ptr<TGameChannel> TGameChannel::Create() {
	auto channel = std::make_shared<TGameChannel>();
	channel->Channel = plat::AllocChannel();
	return channel;
}

int TGameChannel::Kill() {
	if (Channel) Channel->Stop();
	Channel = nullptr;
	return 0;
}

float TChannelArray::BalanceVolumes(int extra) {
	int playing = CountPlaying() + extra;
	// With MaxVol 1.5, one playing channel keeps the factor 1 and three give 1.5 / 3 = 0.5; zero
	// is handled apart because it cannot be divided by.
	float factor = playing == 0 ? 1.0f : std::min(1.0f, MaxVol / static_cast<float>(playing));
	SetVolume(factor);
	return factor;
}

TGameChannelPtr TChannelArray::ChannelByIndex(int index) const {
	for (const auto& channel : channels)
		if (--index == 0) return channel;
	return nullptr;
}

int TChannelArray::CountPlaying() const {
	return static_cast<int>(std::count_if(channels.begin(), channels.end(), [](const TGameChannelPtr& channel) {
		return channel->Channel && channel->Channel->Playing();
	}));
}

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
	auto pool = std::make_shared<TChannelArray>();
	for (int i = 0; i < count; i++)
		pool->channels.push_back(TGameChannel::Create());
	if (!pool->channels.empty()) pool->Current = pool->channels.front();
	return pool;
}

// The channel the search starts from is never offered, even when it is the only free one.
TGameChannelPtr TChannelArray::GetChannel() {
	auto at = std::find(channels.begin(), channels.end(), Current);
	// An empty pool ends here. Past this point start is in the list, so the loop is sure to come
	// round to it and stop.
	if (at == channels.end()) return nullptr;
	const TGameChannelPtr start = Current;
	for (;;) {
		if (++at == channels.end()) at = channels.begin();
		Current = *at;
		if (Current == start) return nullptr;
		// A channel with PlayWhenFinished 0 may be handed out even while it plays.
		if (!Current->Reserved && (!Current->PlayWhenFinished || !Current->Channel || !Current->Channel->Playing()))
			return Current;
	}
}

int TChannelArray::Kill() {
	for (auto& channel : channels)
		channel->Kill();
	channels.clear();
	Current = nullptr;
	return 0;
}

int TChannelArray::Manage() {
	BalanceVolumes(0);
	return 0;
}

// The volume is the caller's times the balance; the registered sound keeps its own volume, which other players of
// the same sound still use.
TGameChannelPtr TChannelArray::PlayGameSound(const std::shared_ptr<TGameSound>& sound, TGameChannelPtr channel,
                                             float volume, float pan) {
	if (!channel) channel = GetChannel();
	if (!channel) return nullptr;
	// This comes before balancing because SetVolume multiplies OriginalVolume; the extra 1 counts
	// the sound about to start.
	channel->OriginalVolume = volume;
	float balanced = BalanceVolumes(1) * volume;
	if (sound) Game->GameSoundPlay(channel->Channel, sound, pan, balanced);
	return channel;
}

int TChannelArray::SetVolume(float factor) {
	for (auto& channel : channels)
		if (channel->Channel)
			channel->Channel->SetVolume(channel->OriginalVolume * factor * static_cast<float>(Game->SoundVolume) /
			                            100.0f);
	return 0;
}

int TChannelArray::StopGameChannel(const TGameChannelPtr& channel) {
	auto found = std::find(channels.begin(), channels.end(), channel);
	if (found == channels.end()) return 0;
	channels.erase(found);
	channel->Kill();
	channels.push_back(TGameChannel::Create());
	// If Current stayed on an erased entry, GetChannel would not find it and would return null.
	Current = channels.back();
	return 0;
}
