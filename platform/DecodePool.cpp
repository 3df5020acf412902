#include "platform/DecodePool.h"

#include "platform/Files.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace plat {

namespace {

class Pool final {
public:
	Pool() = default;
	Pool(const Pool&) = delete;
	Pool& operator=(const Pool&) = delete;

	~Pool() {
		{
			std::lock_guard lock(mutex_);
			stopping_ = true;
		}
		queued_.notify_all();
		for (std::thread& worker : workers_)
			worker.join();
	}

	enum class Kind { Picture, Sound };

	void Queue(const std::vector<std::string>& paths, Kind kind, bool shared = false) {
		std::vector<std::string> resolvedPaths;
		resolvedPaths.reserve(paths.size());
		for (const std::string& path : paths)
			resolvedPaths.push_back(ResolvePath(path));
		{
			std::lock_guard lock(mutex_);
			StartWorkers();
			for (std::string& resolved : resolvedPaths) {
				if (entries_.count(resolved) || taken_.count(resolved)) continue;
				entries_.emplace(resolved, Entry{kind, State::Queued, shared, nullptr, nullptr});
				queue_.push_back(std::move(resolved));
			}
		}
		queued_.notify_all();
	}

	void Drop() {
		std::lock_guard lock(mutex_);
		queue_.clear();
		entries_.clear();
		taken_.clear();
		decodedDropped_.notify_all();
	}

	bool Take(const std::string& path, PixmapPtr& pixmap) {
		return Take(path, Kind::Picture, [&pixmap](Entry& entry) {
			if (!entry.shared)
				pixmap = std::move(entry.pixmap);
			else if (entry.pixmap)
				pixmap = std::make_shared<Pixmap>(*entry.pixmap);
		});
	}

	bool Take(const std::string& path, SoundPtr& sound) {
		return Take(path, Kind::Sound, [&sound](Entry& entry) { sound = std::move(entry.sound); });
	}

	size_t Count() {
		std::lock_guard lock(mutex_);
		return entries_.size();
	}

private:
	enum class State { Queued, Decoding, Decoded };
	struct Entry {
		Kind kind;
		State state = State::Queued;
		// Kept until the drop, every take getting a copy of its pixels.
		bool shared = false;
		PixmapPtr pixmap;
		SoundPtr sound;
	};

	template <class Move> bool Take(const std::string& path, Kind kind, Move move) {
		std::unique_lock lock(mutex_);
		auto found = entries_.find(path);
		if (found == entries_.end() || found->second.kind != kind) return false;
		if (found->second.state == State::Queued) {
			// Nobody has started it: decoding it here is sooner than waiting for a worker to reach it. A shared
			// picture is decoded here for the pool, since its next loaders want it too.
			if (!found->second.shared) {
				entries_.erase(found);
				taken_.insert(path);
				return false;
			}
			found->second.state = State::Decoding;
			lock.unlock();
			Decoded decoded = Decode(path, kind);
			lock.lock();
			Store(path, std::move(decoded));
		}
		decodedDropped_.wait(lock, [&] {
			found = entries_.find(path);
			return found == entries_.end() || found->second.state == State::Decoded;
		});
		if (found == entries_.end()) return false;
		move(found->second);
		if (!found->second.shared) {
			entries_.erase(found);
			taken_.insert(path);
		}
		return true;
	}

	struct Decoded {
		PixmapPtr pixmap;
		SoundPtr sound;
	};

	static Decoded Decode(const std::string& path, Kind kind) {
		std::vector<uint8_t> bytes;
		if (!ReadFileBytes(path, bytes)) return {};
		// Pictures decoded ahead are on their way to textures: they come out in the renderer's order, and a loader
		// that reads them turns them (LoadPixmap).
		if (kind == Kind::Picture) return {DecodePixmap(bytes, detail::PicturesRedFirst()), nullptr};
		return {nullptr, DecodeSound(bytes)};
	}

	// Called locked. The entry may have been dropped meanwhile; then the data go with the decoder's frame.
	void Store(const std::string& path, Decoded decoded) {
		const auto found = entries_.find(path);
		if (found != entries_.end()) {
			found->second.state = State::Decoded;
			found->second.pixmap = std::move(decoded.pixmap);
			found->second.sound = std::move(decoded.sound);
		}
		decodedDropped_.notify_all();
	}

	// One worker fewer than the machine has cores, so that the game thread keeps one; at most four, which the disk
	// and the memory bus keep busy already.
	void StartWorkers() {
		if (!workers_.empty()) return;
		const unsigned cores = std::thread::hardware_concurrency();
		const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
		for (unsigned i = 0; i < count; ++i)
			workers_.emplace_back([this] { Work(); });
	}

	void Work() {
		std::unique_lock lock(mutex_);
		while (true) {
			queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
			if (stopping_) return;
			const std::string path = std::move(queue_.front());
			queue_.pop_front();
			auto found = entries_.find(path);
			if (found == entries_.end() || found->second.state != State::Queued) continue;
			found->second.state = State::Decoding;
			const Kind kind = found->second.kind;
			lock.unlock();
			Decoded decoded = Decode(path, kind);
			lock.lock();
			Store(path, std::move(decoded));
		}
	}

	std::mutex mutex_;
	std::condition_variable queued_, decodedDropped_;
	std::deque<std::string> queue_;
	std::unordered_map<std::string, Entry> entries_;
	// Taken since the last drop: naming such a file again (the start-up names its files twice) does not decode it
	// a second time, since its loader has its pixels already.
	std::unordered_set<std::string> taken_;
	std::vector<std::thread> workers_;
	bool stopping_ = false;
};

Pool& ThePool() {
	static Pool pool;
	return pool;
}

} // namespace

void PrefetchPixmaps(const std::vector<std::string>& paths) {
	ThePool().Queue(paths, Pool::Kind::Picture);
}

void PrefetchSharedPixmaps(const std::vector<std::string>& paths) {
	ThePool().Queue(paths, Pool::Kind::Picture, true);
}

void PrefetchSounds(const std::vector<std::string>& paths) {
	ThePool().Queue(paths, Pool::Kind::Sound);
}

void DropPrefetchedPixmaps() {
	ThePool().Drop();
}

bool TakePrefetchedPixmap(const std::string& resolvedPath, PixmapPtr& pixmap) {
	return ThePool().Take(resolvedPath, pixmap);
}

bool TakePrefetchedSound(const std::string& resolvedPath, SoundPtr& sound) {
	return ThePool().Take(resolvedPath, sound);
}

size_t PrefetchedPixmapCount() {
	return ThePool().Count();
}

} // namespace plat
