#include "shell/ChannelArray.h"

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

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
	auto pool = std::make_shared<TChannelArray>();
	for (int i = 0; i < count; i++)
		pool->channels.push_back(TGameChannel::Create());
	if (!pool->channels.empty()) pool->Current = pool->channels.front();
	return pool;
}

TGameChannelPtr TChannelArray::ChannelByIndex(int index) const {
	for (const auto& channel : channels)
		if (--index == 0) return channel;
	return nullptr;
}

int TChannelArray::Kill() {
	for (auto& channel : channels)
		channel->Kill();
	channels.clear();
	Current = nullptr;
	return 0;
}

int TChannelArray::StopGameChannel(const TGameChannelPtr& channel) {
	auto found = std::find(channels.begin(), channels.end(), channel);
	if (found == channels.end()) return 0;
	channels.erase(found);
	channel->Kill();
	channels.push_back(TGameChannel::Create());
	Current = channels.back();
	return 0;
}
