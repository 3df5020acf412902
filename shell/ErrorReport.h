#pragma once
// ShowError is the one way the game tells the user that something went wrong: it shows the message (a box drawn
// in the game's window while graphics are up, else a system message box), appends it to "ErrorLog.txt" in the
// per-user folder and ends the program when the error is fatal. Beside it: the fail-loaders, which turn a missing
// asset into a fatal, logged error, and the readers of section files.

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Image.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// 1 while the graphics window is open, so that errors can be drawn in it.
inline int GraphicsActive = 0;
// 1: logged messages are appended to the error log.
inline int LogErrors = 1;
// Folder of "ErrorLog.txt"; "" (the current folder) until the per-user folder is known.
inline std::string ErrorLogFolder;
// Scale of the drawn message box.
inline float MessageScale = 1.0f;
// Stop in the debugger after reporting; off in every build.
constexpr int BreakOnError = 0;
// 1: a name missing from the image, sound or trim registry is a fatal error unless the caller allows the miss.
inline int FailOnMissingAsset = 1;

// Ends the process at once with the given status; the files the game writes are already complete on disk.
[[noreturn]] void EndProcess(int status);

// fatal 1 ends the program; log 1 appends the message to the error log. Returns only when not fatal.
void ShowError(const std::string& message, int fatal, int log);
// A modal box of width x height units (times MessageScale) centred on the logical screen, until any key or mouse
// button is hit.
void ShowGraphicsMessage(const std::string& message, int width, int height);
// Into ErrorLogFolder, or into the given folder (with its trailing slash) before the game knows its own.
void AppendErrorLog(const std::string& message, const std::string& folder = ErrorLogFolder);
// A system message box, for reports made while no graphics can show them.
void ShowSystemMessage(const std::string& message);

// Thrown in place of ending the process while the test hook is installed.
class TFatalError final : public std::runtime_error {
public:
	using std::runtime_error::runtime_error;
};
// Tests install a hook: each message goes to `show` instead of a box, and a fatal error throws TFatalError
// (after it was logged) instead of ending the process. An empty function removes the hook.
void SetErrorTestHook(std::function<void(const std::string& message, int fatal)> show);

// Each returns the platform loader's result; on failure it reports the prefix and the path, fatal and logged.
plat::ImagePtr LoadAnimImageOrFail(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                                   int flags);
plat::ImagePtr LoadImageOrFail(const std::string& path, int flags);
std::unique_ptr<plat::ReadStream> ReadFileOrFail(const std::string& path);
plat::SoundPtr LoadSoundOrFail(const std::string& path, int flags);

// Fatal when the upper-cased line is not "[" + name + "]"; callers pass the name in upper case.
void CheckHeader(const std::string& name, const std::string& line);
// The lines from `index` up to the next line starting with "["; index is left on that line or past the end.
std::vector<std::string> ReadSectionLines(const std::vector<std::string>& lines, size_t& index);
