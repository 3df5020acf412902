#pragma once
// The desktop services that the game's Windows calls become on Linux. Where Linux has no equivalent the
// operation is a no-op and says so where it is defined.

#include <memory>
#include <string>
#include <utility>

namespace plat {

// Holds an exclusive flock on a lock file for the life of the object; a second holder fails.
class SingleInstance final {
public:
	// Lock file in the runtime folder (XDG_RUNTIME_DIR, else the temporary folder with the user id in the name),
	// named after `name`. Null only when another process holds the lock. When no lock file can be made at all, or
	// the file system refuses the lock call itself (a network home without its lock service), the game is not
	// stopped: the object is returned without a lock, and LockError tells the refusal.
	static std::unique_ptr<SingleInstance> Acquire(const std::string& name);
	// Lock file named after `name` in `folder`, which is made (with its parents) when missing, so that every copy
	// run by the user sees the same lock whatever its runtime folder. Null when another process holds it. When no
	// lock file can be made there, the runtime folder's lock of Acquire is taken instead; when the lock call fails
	// there for any reason but another holder, the object comes back without a lock, as from Acquire. `madeFolder`
	// tells whether the folder was made here.
	static std::unique_ptr<SingleInstance> AcquireIn(const std::string& name, const std::string& folder,
	                                                 bool& madeFolder);
	~SingleInstance();
	SingleInstance(const SingleInstance&) = delete;
	SingleInstance& operator=(const SingleInstance&) = delete;

private:
	struct Key {
		explicit Key() = default;
	};

public:
	SingleInstance(Key, int fd, std::string path = "", int lockError = 0)
	    : fd_(fd), path_(std::move(path)), lockError_(lockError) {}
	bool Held() const { return fd_ >= 0; }
	// The error number of a lock call that failed for another reason than another holder, else 0; Path is then the
	// lock file it was asked for.
	int LockError() const { return lockError_; }
	const std::string& Path() const { return path_; }

private:
	static std::unique_ptr<SingleInstance> LockFile(const std::string& path);
	int fd_;
	std::string path_;
	int lockError_;
};

// The call that takes a file's lock, flock's signature; null puts flock back. Tests put in one that fails as a file
// system without locks does.
using LockCall = int (*)(int fd, int operation);
void SetLockCall(LockCall call);

// XDG_DOCUMENTS_DIR, else DOCUMENTS in ~/.config/user-dirs.dirs, else ~/Documents. With a trailing "/".
std::string DocumentsFolder();
// The folder of the running executable, with a trailing "/".
std::string AppFolder();
// Only http:// and https:// addresses, started with xdg-open through posix_spawn (never a shell). False when
// refused or when it could not be started.
bool OpenURL(const std::string& url);
bool IsWebAddress(const std::string& url);

int DesktopWidth();
int DesktopHeight();
int DesktopHertz(); // 60 when unknown

// A blocking message box; falls back to standard error without a display.
void Notify(const std::string& text, bool serious = false);

// Process and thread priority: 0 normal, 1 above normal, 2 high. Raising priority needs rights a game should not
// ask for on Linux, so only going back to normal does anything.
void SetProcessPriority(int processClass, int threadPriority);

} // namespace plat
