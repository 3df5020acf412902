#pragma once
// The desktop services that the game's Windows calls become on Linux. Where Linux has no equivalent the
// operation is a no-op and says so where it is defined.

#include <memory>
#include <string>

namespace plat {

// Holds an exclusive flock on a lock file for the life of the object; a second holder fails.
class SingleInstance final {
public:
	// Lock file in the runtime folder (XDG_RUNTIME_DIR, else the temporary folder with the user id in the name),
	// named after `name`. Null when another process holds the lock. When no lock file can be made at all the game
	// is not stopped: the object is returned without a lock.
	static std::unique_ptr<SingleInstance> Acquire(const std::string& name);
	// Lock file named after `name` in `folder`, which is made (with its parents) when missing, so that every copy
	// run by the user sees the same lock whatever its runtime folder. Null when another process holds it. When no
	// lock file can be made there, the runtime folder's lock of Acquire is taken instead. `madeFolder` tells whether
	// the folder was made here.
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
	SingleInstance(Key, int fd) : fd_(fd) {}
	bool Held() const { return fd_ >= 0; }

private:
	static std::unique_ptr<SingleInstance> LockFile(const std::string& path);
	int fd_;
};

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
