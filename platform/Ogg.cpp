#include "platform/Ogg.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace plat::detail {

namespace {

// vorbisfile reads through these callbacks from the bytes already in memory.
struct MemorySource {
	const std::vector<uint8_t>* bytes;
	size_t pos = 0;
};

size_t ReadSource(void* into, size_t size, size_t count, void* source) {
	auto& src = *static_cast<MemorySource*>(source);
	if (size == 0) return 0;
	size_t items = std::min(count, (src.bytes->size() - src.pos) / size);
	std::memcpy(into, src.bytes->data() + src.pos, items * size);
	src.pos += items * size;
	return items;
}

int SeekSource(void* source, ogg_int64_t offset, int whence) {
	auto& src = *static_cast<MemorySource*>(source);
	ogg_int64_t base = whence == SEEK_SET   ? 0
	                   : whence == SEEK_CUR ? static_cast<ogg_int64_t>(src.pos)
	                                        : static_cast<ogg_int64_t>(src.bytes->size());
	ogg_int64_t target = base + offset;
	if (target < 0 || target > static_cast<ogg_int64_t>(src.bytes->size())) return -1;
	src.pos = static_cast<size_t>(target);
	return 0;
}

long TellSource(void* source) {
	return static_cast<long>(static_cast<MemorySource*>(source)->pos);
}

} // namespace

// Decodes to 16-bit little-endian samples. A chained stream whose later links change the channel count or rate ends
// where the change happens; a damaged page is skipped as vorbisfile does.
SoundPtr DecodeOgg(const std::vector<uint8_t>& bytes) {
	MemorySource source{&bytes};
	ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
	OggVorbis_File file;
	if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return nullptr;
	vorbis_info* info = ov_info(&file, -1);
	if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) {
		ov_clear(&file);
		return nullptr;
	}
	auto sound = std::make_shared<Sound>();
	sound->channels = info->channels;
	sound->rate = static_cast<int>(info->rate);
	ogg_int64_t total = ov_pcm_total(&file, -1);
	if (total > 0) sound->samples.reserve(static_cast<size_t>(total) * sound->channels);

	char buffer[16384];
	int section = 0;
	for (;;) {
		long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
		if (got == OV_HOLE) continue;
		if (got <= 0) break;
		vorbis_info* now = ov_info(&file, section);
		if (!now || now->channels != sound->channels || now->rate != sound->rate) break;
		for (long i = 0; i + 1 < got; i += 2) {
			auto lo = static_cast<uint8_t>(buffer[i]);
			auto hi = static_cast<uint8_t>(buffer[i + 1]);
			sound->samples.push_back(static_cast<int16_t>(lo | hi << 8));
		}
	}
	ov_clear(&file);
	if (sound->samples.empty()) return nullptr;
	return sound;
}

} // namespace plat::detail
