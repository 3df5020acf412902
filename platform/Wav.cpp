#include "platform/Wav.h"

#include <cstring>

namespace plat::detail {

namespace {

uint32_t Little32(const uint8_t* p) {
	return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Little16(const uint8_t* p) {
	return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

} // namespace

// Walks the chunks for "fmt " and "data"; chunk sizes are checked against the data, and a data chunk that claims
// more than the file holds (common in files cut short) is read as far as it goes.
SoundPtr DecodeWav(const std::vector<uint8_t>& bytes) {
	if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4))
		return nullptr;
	const uint8_t* fmt = nullptr;
	const uint8_t* data = nullptr;
	size_t dataSize = 0;
	size_t pos = 12;
	while (pos + 8 <= bytes.size() && !(fmt && data)) {
		const uint8_t* chunk = bytes.data() + pos;
		size_t size = Little32(chunk + 4);
		size_t available = bytes.size() - pos - 8;
		if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) fmt = chunk + 8;
		if (std::memcmp(chunk, "data", 4) == 0) {
			data = chunk + 8;
			dataSize = size < available ? size : available;
		}
		if (size > available) break;
		pos += 8 + size + (size & 1);
	}
	if (!fmt || !data) return nullptr;
	uint16_t format = Little16(fmt);
	int channels = Little16(fmt + 2);
	int rate = static_cast<int>(Little32(fmt + 4));
	int bits = Little16(fmt + 14);
	if (format == FORMAT_EXTENSIBLE && Little32(fmt - 4) >= 26) format = Little16(fmt + 24);
	if (format != FORMAT_PCM || (channels != 1 && channels != 2) || rate <= 0 || (bits != 8 && bits != 16))
		return nullptr;

	auto sound = std::make_shared<Sound>();
	sound->rate = rate;
	sound->channels = channels;
	size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
	size_t count = dataSize / frameBytes * channels;
	sound->samples.resize(count);
	for (size_t i = 0; i < count; ++i) {
		sound->samples[i] =
		    bits == 8 ? static_cast<int16_t>((data[i] - 128) * 256) : static_cast<int16_t>(Little16(data + 2 * i));
	}
	return sound;
}

} // namespace plat::detail
