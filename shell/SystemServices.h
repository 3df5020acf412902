#pragma once
// The operating-system services the shell uses: one running copy, the game window's position and state, the
// desktop, process priority, the user's folders and the system's name. On Linux some of the game's system calls
// have no counterpart; those answer with the neutral value the game expects and say so where they are defined.

#include "shell/Records.h"

#include <memory>
#include <string>

// Special-folder id of the user's documents folder, the root of the per-user folder.
constexpr int CSIDL_PERSONAL = 5;
// Special-folder id of the all-users application-data folder.
constexpr int CSIDL_COMMON_APPDATA = 35;

// Holds the lock of the running copy; a second copy ends at once, silently, with exit code 0. With a folder (the
// per-user folder, made when missing) the lock lives there, where every copy the user starts sees it whatever its
// runtime folder; without one it lives in the runtime folder.
void CheckSingleInstance(const std::string& name, const std::string& folder = "");
// The same test without ending the process: false when another process holds the name.
bool AcquireSingleInstance(const std::string& name, const std::string& folder = "");
void ReleaseSingleInstance();
// True when taking the lock made the per-user folder, which therefore did not exist before this run.
bool LockMadeUserFolder();

// The game's mark, under the image folder, shown by the desktop for the game's window.
inline constexpr const char* WINDOW_ICON_FILE = "WindowIcon.png";
void SetWindowIcon();
void CentreWindow();
void EnableMinimizeBox();
void MinimiseWindow();
std::shared_ptr<TWindowInfo> GetWindowInformation();
std::shared_ptr<TRect> GetWindowRectangle();
// The pointer in desktop coordinates, or null when it cannot be told.
std::shared_ptr<TPoint> GetCursorPosition();
// Class 1 above normal, 2 high, anything else normal.
void SetProcessPriority(int processClass, int threadPriority);
int SetDesktopWallpaper(const std::string& imagePath);

// Reads the desktop size into the variables; -1 when it cannot be read, else 1.
int GetDesktopResolution(int& width, int& height);
// The folder of a special-folder id with a separator at its end, "" when there is none.
std::string GetFolderPath(int folderId, int flags = 0);
std::string GetOSVersion();
std::string GetDirectXVersion();
std::string GetDirect3DVersion();
std::string GetDirectXVersionFromRegistry();
// The DirectX version name of a registry version text, "" for an unknown text.
std::string DirectXVersionFromRegistryText(const std::string& registryText);
// 0 when the version before its first "." is 1, 2, 3, 5 or 6; 1 otherwise.
int HasDirectX7();
int HasDirectX7(const std::string& version);
void DwmFlushIfComposited();
