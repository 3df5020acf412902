/*
 * Answers questions about files and folders and reads or rewrites key=value text files one line at
 * a time. Reading and existence tests resolve the path first, while writing uses the destination
 * as given. Failure comes back as a value (0, "" or no list), and no message is shown here.
 */
#include "shell/FileHelpers.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/TextHelpers.h"

#include <cstdio>

int FileExists(const std::string& path) {
	return plat::FileType(plat::ResolvePath(path)) != plat::FILETYPE_NONE ? 1 : 0;
}

std::optional<std::vector<std::string>> ReadDirectory(const std::string& path) {
	std::string resolved = plat::ResolvePath(path);
	if (plat::FileType(resolved) != plat::FILETYPE_DIR) return std::nullopt;
	return plat::ReadDir(resolved);
}

bool RetryAttempts(const std::function<int()>& attempt) {
	constexpr int tries = 5;
	constexpr int pauseMs = 200;
	for (int i = 0; i < tries; i++) {
		if (attempt()) return true;
		// The pause also follows the last failed try, so a complete failure holds the caller for 5
		// x 200 = 1000 ms.
		plat::Delay(pauseMs);
	}
	return false;
}

void AfterFileWrite(const std::string&) {}

std::string AppPathWithoutDebug() {
	std::string path = AppFile;
	std::string extension;
	if (path.size() >= 4 && UpperCase(path.substr(path.size() - 4)) == ".EXE") {
		extension = path.substr(path.size() - 4);
		path.erase(path.size() - 4);
	}
	// "karnwyth_debug.EXE" is "karnwyth_debug" by now; "debug" and the one character before it go,
	// giving "karnwyth.EXE". Only lower-case "debug" matches.
	if (path.size() >= 6 && path.compare(path.size() - 5, 5, "debug") == 0) path.erase(path.size() - 6);
	return path + extension;
}

std::string ReadIniValue(const std::string& path, const std::string& key) {
	std::vector<std::string> lines;
	if (!plat::LoadTextLines(plat::ResolvePath(path), lines)) return "";
	std::string wanted = UpperCase(key);
	for (const std::string& line : lines)
		if (UpperCase(TextBefore(line, "=")) == wanted) return TextAfter(line, "=");
	return "";
}

int WriteIniValue(const std::string& source, const std::string& destination, const std::string& key,
                  const std::string& value) {
	std::vector<std::string> lines;
	if (!plat::LoadTextLines(plat::ResolvePath(source), lines)) return 0;
	std::string wanted = UpperCase(key);
	plat::WriteStream out(destination);
	for (const std::string& line : lines) {
		// Every line with the key is replaced, its key now in upper case. A key that no line has
		// is not added, and the result is still 1.
		if (UpperCase(TextBefore(line, "=")) == wanted)
			out.WriteLine(wanted + "=" + value);
		else
			out.WriteLine(line);
	}
	if (!out.Commit()) return 0;
	AfterFileWrite(destination);
	return 1;
}

bool IsSafeFileName(const std::string& name) {
	if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
	// Unsigned, so that bytes from 128 up, as in UTF-8 names, do not turn negative and fail the c
	// < 32 test.
	for (unsigned char c : name) {
		if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
	}
	return true;
}

void PrintDebugLine(const std::string& text) {
	if (DebugOutput) std::printf("%s\n", text.c_str());
}

// With ".txt" as default, "save" becomes "save.txt" and "save.dat" stays as it is.
std::string WithDefaultExtension(const std::string& file, const std::string& defaultExt) {
	std::string ext = plat::ExtractExt(file);
	return plat::StripExt(file) + (ext.empty() ? defaultExt : "." + ext);
}
