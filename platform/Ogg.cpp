#include "platform/Ogg.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>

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

struct OggStream::State {
	std::vector<uint8_t> bytes;
	MemorySource source{&bytes};
	OggVorbis_File file{};
	bool open = false;
	std::unique_ptr<int16_t[]> pcm; // every frame's room, filled from the start as far as `decoded`
	int decoded = 0;
	bool ended = false;
	mutable std::mutex mutex;
	~State() {
		if (open) ov_clear(&file);
	}
};

OggStream::~OggStream() = default;

int OggStream::Decoded() const {
	std::lock_guard lock(state_->mutex);
	return state_->decoded;
}

// A damaged page is skipped as vorbisfile does; where the data end before the length the headers gave, the rest is
// silence.
const int16_t* OggStream::DecodeUpTo(int frames) {
	State& s = *state_;
	std::lock_guard lock(s.mutex);
	frames = std::min(frames, frames_);
	const int frameBytes = 2 * channels_;
	while (s.decoded < frames && !s.ended) {
		int section = 0;
		const int room = std::min((frames_ - s.decoded) * frameBytes, 16384);
		long got = ov_read(&s.file, reinterpret_cast<char*>(s.pcm.get() + static_cast<size_t>(s.decoded) * channels_),
		                   room, std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
		if (got == OV_HOLE) continue;
		if (got <= 0)
			s.ended = true;
		else
			s.decoded += static_cast<int>(got / frameBytes);
	}
	if (s.ended && s.decoded < frames_) {
		std::fill(s.pcm.get() + static_cast<size_t>(s.decoded) * channels_,
		          s.pcm.get() + static_cast<size_t>(frames_) * channels_, int16_t{0});
		s.decoded = frames_;
	}
	return s.pcm.get();
}

// Decodes to 16-bit little-endian samples. A chained stream whose later links change the channel count or rate ends
// where the change happens; a damaged page is skipped as vorbisfile does.
SoundPtr DecodeOgg(const std::vector<uint8_t>& bytes, double streamAfterSeconds) {
	auto state = std::make_unique<OggStream::State>();
	state->source.bytes = &bytes;
	ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
	OggVorbis_File& file = state->file;
	if (ov_open_callbacks(&state->source, &file, nullptr, 0, callbacks) != 0) return nullptr;
	state->open = true;
	vorbis_info* info = ov_info(&file, -1);
	if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) return nullptr;
	auto sound = std::make_shared<Sound>();
	sound->channels = info->channels;
	sound->rate = static_cast<int>(info->rate);
	const ogg_int64_t total = ov_pcm_total(&file, -1);

	// One stream has one format and an exact length, so its frames can wait until they are played.
	if (ov_streams(&file) == 1 && total > streamAfterSeconds * sound->rate && total < INT32_MAX / 2) {
		auto stream = std::shared_ptr<OggStream>(new OggStream());
		stream->frames_ = static_cast<int>(total);
		stream->channels_ = sound->channels;
		state->bytes = bytes;
		state->source.bytes = &state->bytes;
		state->pcm.reset(new int16_t[static_cast<size_t>(total) * sound->channels]);
		stream->state_ = std::move(state);
		sound->stream = std::move(stream);
		return sound;
	}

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
	if (sound->samples.empty()) return nullptr;
	return sound;
}

} // namespace plat::detail
