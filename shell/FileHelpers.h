#pragma once
// Small file helpers: existence and folder tests, key=value lines of settings-like files, the program's own path,
// the file-name check for names that come from outside, and the debug print.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The program file's path; MainInit sets it from the running executable.
inline std::string AppFile = "karnwyth";
// PrintDebugLine prints only while this is set; the start-up clears it.
inline int DebugOutput = 0;

// 1 when a file or folder of that name exists.
int FileExists(const std::string& path);
// The folder's entries, or nothing when the folder does not exist.
std::optional<std::vector<std::string>> ReadDirectory(const std::string& path);
// Up to five tries of a file operation, 200 ms apart, stopping at the first that answers non-zero; false when
// every try failed. Files the game writes may be held for a moment by another program, so one failure is no verdict.
bool RetryAttempts(const std::function<int()>& attempt);
// Called after every file the shell writes; nothing needs doing afterwards on this platform.
void AfterFileWrite(const std::string& path);
// The program's path with a debug build's "_debug"-style suffix before the extension removed, so that both
// builds use the same settings file.
std::string AppPathWithoutDebug();
// The value after "=" of the first line whose key (upper-cased) is the key; "" when none or unreadable.
std::string ReadIniValue(const std::string& path, const std::string& key);
// Copies the source's lines to the destination, writing the key's line as KEY=value; 0 when the source cannot be
// read or the destination cannot be written.
int WriteIniValue(const std::string& source, const std::string& destination, const std::string& key,
                  const std::string& value);
// True for a name that can safely become one file name in a folder of the game's: not empty, not "." or "..", no
// separators, no ".." and no control characters.
bool IsSafeFileName(const std::string& name);
void PrintDebugLine(const std::string& text);
// The file keeping its own extension, or given the default one (with its dot) when it has none; only the last
// path component can carry an extension.
std::string WithDefaultExtension(const std::string& file, const std::string& defaultExt);
