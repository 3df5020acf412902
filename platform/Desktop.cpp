#include "platform/Desktop.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace plat {

namespace {

std::string EnvOrEmpty(const char* name) {
	const char* value = std::getenv(name);
	return value ? value : "";
}

std::string WithSlash(std::string path) {
	if (path.empty() || path.back() != '/') path += '/';
	return path;
}

std::string HomeFolder() {
	std::string home = EnvOrEmpty("HOME");
	if (!home.empty()) return home;
	if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
	return "/";
}

// A lock file name made only of safe characters, whatever the caller passes.
std::string LockName(const std::string& name) {
	std::string safe;
	for (unsigned char c : name) {
		bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
		            c == '_' || c == '.';
		safe += keep ? static_cast<char>(c) : '_';
	}
	if (safe.empty() || safe[0] == '.') safe.insert(0, 1, '_');
	return safe;
}

// One value of user-dirs.dirs: a double-quoted shell word that is either an absolute path or "$HOME/..." (also
// "${HOME}"), with backslash escapes. Empty when the value has neither form.
std::string UserDirValue(const std::string& raw) {
	std::string value;
	size_t i = 0;
	bool quoted = !raw.empty() && raw[0] == '"';
	if (quoted) ++i;
	for (; i < raw.size(); ++i) {
		char c = raw[i];
		if (quoted && c == '"') break;
		if (c == '\\' && i + 1 < raw.size()) c = raw[++i];
		value += c;
	}
	for (const char* prefix : {"$HOME", "${HOME}"}) {
		std::string p = prefix;
		if (value.compare(0, p.size(), p) == 0 && (value.size() == p.size() || value[p.size()] == '/'))
			return HomeFolder() + value.substr(p.size());
	}
	return !value.empty() && value[0] == '/' ? value : "";
}

std::string DocumentsFromUserDirs() {
	std::string config = EnvOrEmpty("XDG_CONFIG_HOME");
	if (config.empty() || config[0] != '/') config = HomeFolder() + "/.config";
	std::vector<std::string> lines;
	if (!LoadTextLines(config + "/user-dirs.dirs", lines)) return "";
	const std::string key = "XDG_DOCUMENTS_DIR=";
	for (const std::string& line : lines) {
		size_t start = line.find_first_not_of(" \t");
		if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
		return UserDirValue(line.substr(start + key.size()));
	}
	return "";
}

LockCall TakeLock = ::flock;

} // namespace

void SetLockCall(LockCall call) {
	TakeLock = call ? call : ::flock;
}

// Opens the lock file without following links and takes its lock: null only when another process holds it. An
// object without a lock when the file cannot be made at all, or when the lock call fails otherwise: the game is
// then not stopped, it runs without the guard.
std::unique_ptr<SingleInstance> SingleInstance::LockFile(const std::string& path) {
	int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
	if (fd < 0) return std::make_unique<SingleInstance>(Key{}, -1);
	if (TakeLock(fd, LOCK_EX | LOCK_NB) != 0) {
		const int error = errno;
		::close(fd);
		if (error == EWOULDBLOCK) return nullptr;
		return std::make_unique<SingleInstance>(Key{}, -1, path, error);
	}
	return std::make_unique<SingleInstance>(Key{}, fd);
}

// The lock file lives in the user's runtime folder when there is one; in the shared temporary folder its name
// carries the user id, so another user cannot block or redirect it.
std::unique_ptr<SingleInstance> SingleInstance::Acquire(const std::string& name) {
	std::string folder = EnvOrEmpty("XDG_RUNTIME_DIR");
	std::string file = LockName(name);
	if (folder.empty() || FileType(folder) != FILETYPE_DIR) {
		std::error_code error;
		folder = std::filesystem::temp_directory_path(error).string();
		if (error) folder = "/tmp";
		file += '-';
		file += std::to_string(::getuid());
	}
	return LockFile(WithSlash(folder) + file + ".lock");
}

std::unique_ptr<SingleInstance> SingleInstance::AcquireIn(const std::string& name, const std::string& folder,
                                                          bool& madeFolder) {
	madeFolder = false;
	if (!folder.empty() && FileType(folder) == FILETYPE_NONE) madeFolder = CreateDir(folder, true);
	if (folder.empty() || FileType(folder) != FILETYPE_DIR) return Acquire(name);
	auto lock = LockFile(WithSlash(folder) + LockName(name) + ".lock");
	if (lock && !lock->Held() && lock->LockError() == 0) return Acquire(name);
	return lock;
}

SingleInstance::~SingleInstance() {
	if (fd_ >= 0) ::close(fd_);
}

std::string DocumentsFolder() {
	std::string folder = EnvOrEmpty("XDG_DOCUMENTS_DIR");
	if (!folder.empty()) folder = UserDirValue(folder);
	if (folder.empty()) folder = DocumentsFromUserDirs();
	if (folder.empty()) folder = HomeFolder() + "/Documents";
	return WithSlash(folder);
}

std::string AppFolder() {
	std::error_code error;
	auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
	if (error) return WithSlash(CurrentDir());
	return WithSlash(exe.parent_path().string());
}

// Only web addresses reach the browser: a scheme of http or https (in any case), something after it, and no
// control characters or blanks. The address is one argument of xdg-open, with no shell in between.
bool IsWebAddress(const std::string& url) {
	std::string lower;
	for (char c : url.substr(0, 8))
		lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
	size_t schemeLength = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
	if (schemeLength == 0 || url.size() <= schemeLength) return false;
	for (unsigned char c : url) {
		if (c <= 0x20 || c == 0x7F) return false;
	}
	return true;
}

bool OpenURL(const std::string& url) {
	if (!IsWebAddress(url)) return false;
	std::string program = "xdg-open";
	std::string argument = url;
	char* argv[] = {program.data(), argument.data(), nullptr};
	pid_t pid = 0;
	if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
	// xdg-open may wait for the browser; a detached thread collects it so that no zombie is left behind.
	std::thread([pid] {
		int status = 0;
		while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
		}
	}).detach();
	return true;
}

namespace {
const int startNiceness = ::getpriority(PRIO_PROCESS, 0);
}

// Raising the priority class or a thread's priority would need rights a game should not ask for, so only the way
// back to normal acts: the process returns to the niceness it started with.
void SetProcessPriority(int processClass, int threadPriority) {
	if (processClass == 0 && threadPriority == 0) ::setpriority(PRIO_PROCESS, 0, startNiceness);
}

} // namespace plat
