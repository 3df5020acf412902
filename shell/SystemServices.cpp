#include "shell/SystemServices.h"

#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {
std::unique_ptr<plat::SingleInstance> InstanceLock;
bool MadeUserFolder = false;
} // namespace

void CheckSingleInstance(const std::string& name, const std::string& folder) {
	if (!AcquireSingleInstance(name, folder)) {
		std::fflush(nullptr);
		std::_Exit(0);
	}
	// Only another holder stops the game; a file system that refuses locks must not keep the player out for good.
	if (const int error = InstanceLock->LockError()) {
		AppendErrorLog("The lock that keeps a second copy of the game out could not be taken on " +
		                   InstanceLock->Path() + " (" + std::strerror(error) + "); the game runs without it.",
		               folder.empty() ? ErrorLogFolder : AddSlash(folder));
	}
}

bool AcquireSingleInstance(const std::string& name, const std::string& folder) {
	if (InstanceLock) return true;
	if (folder.empty()) {
		InstanceLock = plat::SingleInstance::Acquire(name);
	} else {
		bool made = false;
		InstanceLock = plat::SingleInstance::AcquireIn(name, folder, made);
		MadeUserFolder = made;
	}
	return InstanceLock != nullptr;
}

void ReleaseSingleInstance() {
	InstanceLock.reset();
	MadeUserFolder = false;
}

bool LockMadeUserFolder() {
	return MadeUserFolder;
}

// An executable file carries no icon on Linux: the game's mark is a picture of its data folder like every other, and
// the platform gives it to each window it opens. Without it the desktop shows its own, which costs a log line only.
void SetWindowIcon() {
	const std::string path = Game->ImagePath + WINDOW_ICON_FILE;
	plat::PixmapPtr icon = plat::LoadPixmap(path);
	if (!icon) {
		AppendErrorLog("Cannot read the window's icon " + path);
		return;
	}
	plat::SetWindowIcon(icon);
}

void CentreWindow() {
	plat::CentreWindow();
}

// Every window the platform opens already has its minimise box.
void EnableMinimizeBox() {}

void MinimiseWindow() {
	plat::MinimiseWindow();
}

namespace {

// The window's frame or its drawing area on the desktop; the platform tells the drawing area's size only.
TRect WindowSpan(bool client) {
	TRect rect;
	if (!plat::GraphicsOpen()) return rect;
	if (client)
		plat::GetClientPosition(rect.L, rect.T);
	else
		plat::GetWindowPosition(rect.L, rect.T);
	rect.R = rect.L + plat::GraphicsWidth();
	rect.B = rect.T + plat::GraphicsHeight();
	return rect;
}

} // namespace

std::shared_ptr<TWindowInfo> GetWindowInformation() {
	auto info = std::make_shared<TWindowInfo>();
	info->cbSize = 60;
	TRect window = WindowSpan(false), client = WindowSpan(true);
	info->wl = window.L;
	info->wt = window.T;
	info->wr = window.R;
	info->wb = window.B;
	info->cl = client.L;
	info->ct = client.T;
	info->cr = client.R;
	info->cb = client.B;
	info->dwWindowStatus = plat::WindowHasFocus() ? 1 : 0;
	return info;
}

std::shared_ptr<TRect> GetWindowRectangle() {
	return std::make_shared<TRect>(WindowSpan(false));
}

std::shared_ptr<TPoint> GetCursorPosition() {
	if (!plat::GraphicsOpen()) return nullptr;
	TRect client = WindowSpan(true);
	return TPoint::Create(client.L + plat::MouseX(), client.T + plat::MouseY());
}

void SetProcessPriority(int processClass, int threadPriority) {
	plat::SetProcessPriority(processClass, threadPriority);
}

// Linux desktops keep their wallpaper each in their own way; there is no one call to set it.
int SetDesktopWallpaper(const std::string&) {
	return 0;
}

int GetDesktopResolution(int& width, int& height) {
	int w = plat::DesktopWidth(), h = plat::DesktopHeight();
	if (w <= 0 || h <= 0) return -1;
	width = w;
	height = h;
	std::printf("Width=%d Height=%d\n", width, height);
	return 1;
}

std::string GetFolderPath(int folderId, int) {
	if (folderId == CSIDL_PERSONAL) return AddSlash(plat::DocumentsFolder());
	return "";
}

// The sound driver is chosen by whether this is the one old system that needed another driver; on Linux it never
// is, so the name only has to be one that is not that system's.
std::string GetOSVersion() {
	return "Linux";
}

std::string GetDirectXVersion() {
	std::string version = GetDirect3DVersion();
	return version != "0" ? version : GetDirectXVersionFromRegistry();
}

// No Direct3D library exists to probe on Linux.
std::string GetDirect3DVersion() {
	return "0";
}

// Linux has no registry to read the version text from.
std::string GetDirectXVersionFromRegistry() {
	return DirectXVersionFromRegistryText("");
}

std::string DirectXVersionFromRegistryText(const std::string& registryText) {
	static const std::map<std::string, std::string> versions = {
	    {"4.02.0095", "1.0"},       {"4.03.00.1096", "2.0a"},   {"4.04.00.0068", "3.0"},    {"4.04.00.0069", "3.0"},
	    {"4.04.00.0070", "3.0a"},   {"4.05.00.0155", "5.0"},    {"4.05.01.1600", "5.0"},    {"4.05.01.1998", "5.2"},
	    {"4.06.02.0436", "6.1"},    {"4.06.03.0518", "6.1a"},   {"4.07.00.0700", "7.0"},    {"4.07.00.0716", "7.0a"},
	    {"4.07.01.3000", "7.1"},    {"4.08.00.0400", "8.0"},    {"4.08.01.0810", "8.1"},    {"4.08.01.0881", "8.1"},
	    {"4.08.01.0901", "8.1a"},   {"4.08.02.0134", "8.2"},    {"4.09.0000.0900", "9.0"},  {"4.09.00.0900", "9.0"},
	    {"4.09.0000.0901", "9.0a"}, {"4.09.00.0901", "9.0a"},   {"4.09.0000.0902", "9.0b"}, {"4.09.00.0902", "9.0b"},
	    {"4.09.00.0903", "9.0c"},   {"4.09.0000.0903", "9.0c"}, {"4.09.00.0904", "9.0c"},   {"4.09.0000.0904", "9.0c"},
	};
	auto found = versions.find(registryText);
	return found == versions.end() ? "" : found->second;
}

int HasDirectX7() {
	return HasDirectX7(GetDirectXVersion());
}

int HasDirectX7(const std::string& version) {
	std::string major = TextBefore(version, ".");
	return major == "1" || major == "2" || major == "3" || major == "5" || major == "6" ? 0 : 1;
}

// Linux compositors need no flush from the program after a windowed flip.
void DwmFlushIfComposited() {}
