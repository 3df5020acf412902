#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <unordered_map>

namespace plat {

namespace {

bool Exists(const std::string& path) {
	struct stat st {};
	return ::stat(path.c_str(), &st) == 0;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
	auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
	return a.size() == b.size() &&
	       std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string Normalise(const std::string& path) {
	std::string out = path;
	std::replace(out.begin(), out.end(), '\\', '/');
	return out;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
	if (dir.empty()) return name;
	return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A path to write to: the existing file whatever the case of its name, else the resolved folder with the name as
// spelled, so that new files land in the folder that reads would find.
std::string ResolveTarget(const std::string& path) {
	std::string resolved = ResolvePath(path);
	if (Exists(resolved)) return resolved;
	std::string dir = ExtractDir(resolved);
	if (dir.empty()) return resolved;
	return JoinPath(ResolvePath(dir), StripDir(resolved));
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
	while (size > 0) {
		ssize_t written = ::write(fd, data, size);
		if (written < 0) {
			if (errno == EINTR) continue;
			return false;
		}
		data += written;
		size -= static_cast<size_t>(written);
	}
	return true;
}

// Makes the rename itself durable; a folder that cannot be opened only loses that guarantee.
void SyncDir(const std::string& dir) {
	int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0) return;
	::fsync(fd);
	::close(fd);
}

// The spellings found by listing a folder, kept: the game names its data folder "Data" where the disk has "data",
// and listing the same folder again for each of hundreds of assets at start-up costs more than their decoding.
// A kept spelling is used only while it still exists, so a renamed folder is simply listed again.
class CaseFixes {
public:
	bool Find(const std::string& folder, const std::string& part, std::string& found) {
		std::lock_guard lock(mutex_);
		auto it = fixes_.find(Key(folder, part));
		if (it == fixes_.end()) return false;
		found = it->second;
		return true;
	}
	void Keep(const std::string& folder, const std::string& part, const std::string& found) {
		std::lock_guard lock(mutex_);
		fixes_[Key(folder, part)] = found;
	}

private:
	static std::string Key(const std::string& folder, const std::string& part) { return folder + '\0' + part; }
	std::mutex mutex_;
	std::unordered_map<std::string, std::string> fixes_;
};

CaseFixes& KeptCaseFixes() {
	static CaseFixes fixes;
	return fixes;
}

} // namespace

// Data names are written in any case by the game's tables; on a case-sensitive file system each component that
// does not exist as spelled is looked up in its folder's listing. A component that matches nothing gives up and
// returns the spelled path, so that the caller's error names what it asked for.
std::string ResolvePath(const std::string& path) {
	std::string normal = Normalise(path);
	if (normal.empty() || Exists(normal)) return normal;
	bool absolute = normal.front() == '/';
	std::string resolved = absolute ? "/" : "";
	size_t start = absolute ? 1 : 0;
	while (start <= normal.size()) {
		size_t end = normal.find('/', start);
		if (end == std::string::npos) end = normal.size();
		std::string part = normal.substr(start, end - start);
		start = end + 1;
		if (part.empty()) continue;
		std::string exact = JoinPath(resolved, part);
		if (part == "." || part == ".." || Exists(exact)) {
			resolved = exact;
			continue;
		}
		std::string found;
		if (KeptCaseFixes().Find(resolved, part, found) && Exists(JoinPath(resolved, found))) {
			resolved = JoinPath(resolved, found);
			continue;
		}
		found.clear();
		for (const std::string& name : ReadDir(resolved.empty() ? "." : resolved)) {
			if (SameIgnoringCase(name, part)) {
				found = name;
				break;
			}
		}
		if (found.empty()) return normal;
		KeptCaseFixes().Keep(resolved, part, found);
		resolved = JoinPath(resolved, found);
	}
	if (normal.back() == '/' && resolved.back() != '/') resolved += '/';
	return resolved;
}

int FileType(const std::string& path) {
	struct stat st {};
	if (::stat(ResolvePath(path).c_str(), &st) != 0) return FILETYPE_NONE;
	if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
	return S_ISREG(st.st_mode) ? FILETYPE_FILE : FILETYPE_NONE;
}

int64_t FileSize(const std::string& path) {
	struct stat st {};
	if (::stat(ResolvePath(path).c_str(), &st) != 0) return -1;
	return static_cast<int64_t>(st.st_size);
}

int64_t FileTime(const std::string& path) {
	struct stat st {};
	if (::stat(ResolvePath(path).c_str(), &st) != 0) return -1;
	return static_cast<int64_t>(st.st_mtime);
}

std::vector<std::string> ReadDir(const std::string& path) {
	std::vector<std::string> names;
	std::string dir = Normalise(path);
	if (!Exists(dir)) dir = ResolvePath(dir);
	DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
	if (!handle) return names;
	while (dirent* entry = ::readdir(handle)) {
		std::string name = entry->d_name;
		if (name != "." && name != "..") names.push_back(name);
	}
	::closedir(handle);
	std::sort(names.begin(), names.end());
	return names;
}

bool CreateDir(const std::string& path, bool recurse) {
	std::string target = ResolveTarget(path);
	while (target.size() > 1 && target.back() == '/')
		target.pop_back();
	if (FileType(target) == FILETYPE_DIR) return true;
	if (recurse) {
		std::string parent = ExtractDir(target);
		if (!parent.empty() && parent != target && !CreateDir(parent, true)) return false;
	}
	return ::mkdir(target.c_str(), 0777) == 0 || FileType(target) == FILETYPE_DIR;
}

bool DeleteFile(const std::string& path) {
	std::string target = ResolvePath(path);
	return FileType(target) == FILETYPE_FILE && ::unlink(target.c_str()) == 0;
}

// remove_all does not follow symbolic links, so a link inside the folder removes the link and never its target.
bool DeleteDir(const std::string& path, bool recurse) {
	std::string target = ResolvePath(path);
	if (FileType(target) != FILETYPE_DIR) return false;
	if (!recurse) return ::rmdir(target.c_str()) == 0;
	std::error_code error;
	std::filesystem::remove_all(target, error);
	return !error;
}

bool CopyFile(const std::string& from, const std::string& to) {
	std::vector<uint8_t> bytes;
	return ReadFileBytes(from, bytes) && WriteFileAtomic(to, bytes);
}

bool RenameFile(const std::string& from, const std::string& to) {
	return ::rename(ResolvePath(from).c_str(), ResolveTarget(to).c_str()) == 0;
}

std::string StripDir(const std::string& path) {
	std::string normal = Normalise(path);
	size_t slash = normal.rfind('/');
	return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

std::string StripExt(const std::string& path) {
	std::string normal = Normalise(path);
	size_t dot = normal.rfind('.');
	size_t slash = normal.rfind('/');
	if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return normal;
	return normal.substr(0, dot);
}

std::string ExtractDir(const std::string& path) {
	std::string normal = Normalise(path);
	size_t slash = normal.rfind('/');
	if (slash == std::string::npos) return "";
	return slash == 0 ? "/" : normal.substr(0, slash);
}

std::string ExtractExt(const std::string& path) {
	std::string normal = Normalise(path);
	size_t dot = normal.rfind('.');
	size_t slash = normal.rfind('/');
	if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
	return normal.substr(dot + 1);
}

std::string CurrentDir() {
	std::error_code error;
	std::string dir = std::filesystem::current_path(error).string();
	return error ? "" : dir;
}

bool ChangeDir(const std::string& path) {
	return ::chdir(ResolvePath(path).c_str()) == 0;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
	out.clear();
	int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0) return false;
	struct stat st {};
	if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
		::close(fd);
		return false;
	}
	out.reserve(static_cast<size_t>(st.st_size));
	uint8_t buffer[65536];
	bool ok = true;
	for (;;) {
		ssize_t got = ::read(fd, buffer, sizeof buffer);
		if (got < 0 && errno == EINTR) continue;
		if (got < 0) ok = false;
		if (got <= 0) break;
		out.insert(out.end(), buffer, buffer + got);
	}
	::close(fd);
	if (!ok) out.clear();
	return ok;
}

// The new contents go to a hidden temporary file in the target's folder (so the rename cannot cross file systems),
// are flushed to disk and only then renamed over the target: a crash or a full disk leaves the old file whole.
namespace {

// The temporary file of a save: "." + the target's name + "." + the six characters mkostemp puts in place of
// "XXXXXX".
constexpr size_t TEMP_SUFFIX = 6;

bool IsOurTemporaryName(const std::string& name) {
	if (name.size() < 1 + 1 + 1 + TEMP_SUFFIX || name[0] != '.') return false;
	size_t dot = name.size() - TEMP_SUFFIX - 1;
	if (name[dot] != '.') return false;
	return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot + 1), name.end(), [](unsigned char c) {
		return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
	});
}

// A save interrupted by the end of the process leaves its temporary file behind. The first save into a folder
// in each run removes those; one untouched for a minute cannot belong to a save still being written.
void RemoveStaleTemporaries(const std::string& dir) {
	static std::mutex guard;
	static std::set<std::string> cleaned;
	{
		std::lock_guard lock(guard);
		if (!cleaned.insert(dir).second) return;
	}
	constexpr time_t STALE_SECONDS = 60;
	const time_t now = std::time(nullptr);
	for (const std::string& name : ReadDir(dir.empty() ? "." : dir)) {
		if (!IsOurTemporaryName(name)) continue;
		std::string candidate = JoinPath(dir, name);
		struct stat st {};
		if (::lstat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= STALE_SECONDS)
			::unlink(candidate.c_str());
	}
}

} // namespace

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
	// The first step that fails names the reason; the clean-up after it may set errno again.
	int error = 0;
	const auto step = [&error](bool done) {
		if (!done && error == 0) error = errno;
		return done;
	};
	const auto failed = [&error, why] {
		if (why) *why = std::error_code(error, std::generic_category()).message();
		return false;
	};
	std::string target = ResolveTarget(path);
	std::string dir = ExtractDir(target);
	RemoveStaleTemporaries(dir);
	// Built piecewise: GCC 12 at -O3 warns falsely (-Wrestrict) on a "literal" + string chain.
	std::string hidden = StripDir(target);
	hidden.insert(0, 1, '.');
	hidden += ".XXXXXX";
	std::string temp = JoinPath(dir, hidden);
	int fd = ::mkostemp(temp.data(), O_CLOEXEC);
	if (!step(fd >= 0)) return failed();
	struct stat old {};
	mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
	bool ok = step(::fchmod(fd, mode) == 0) && step(WriteAll(fd, bytes.data(), bytes.size())) && step(::fsync(fd) == 0);
	ok = step(::close(fd) == 0) && ok;
	if (ok) ok = step(::rename(temp.c_str(), target.c_str()) == 0);
	if (!ok) {
		::unlink(temp.c_str());
		return failed();
	}
	SyncDir(dir);
	return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
	return WriteFileAtomic(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

bool AppendFile(const std::string& path, const std::string& bytes) {
	std::string target = ResolveTarget(path);
	int fd = ::open(target.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
	if (fd < 0) return false;
	// A write cut short by the end of the process leaves a torn last line; what follows it starts a line of its own,
	// so that every complete entry still reads as written.
	std::string text = bytes;
	struct stat st {};
	char last = '\n';
	if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
		text.insert(0, "\r\n");
	bool ok = WriteAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
	return (::close(fd) == 0) && ok;
}

} // namespace plat
