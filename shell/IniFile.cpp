/*
 * Fills known settings from a text file and writes them back, trying again when the disk refuses.
 * The keys have to be added before loading, since loading only sets values of lines already there.
 * Failures are kept in flags that steer later saves.
 */
#include "shell/IniFile.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

#include <vector>

namespace {
constexpr int TRIES = 5;
constexpr int RETRY_PAUSE_MS = 200;
} // namespace

int TIniFile::Add(const std::string& name, const std::string& value) {
	Lines.push_back({UpperCase(name), value});
	return 0;
}

int TIniFile::Save() {
	if (ReadFailed) return 0;
	for (int attempt = 0; attempt < TRIES; attempt++) {
		if (SaveAttempt()) {
			Unwritten = 0;
			return 0;
		}
		// The player asked the game to end while the failure was shown: the game ends now, without showing it again
		// for each further try.
		if (plat::CloseRequested()) break;
		// The pause also follows the last try, so a save that fails throughout waits 5 * 200 =
		// 1000 ms.
		plat::Delay(RETRY_PAUSE_MS);
	}
	Unwritten = 1;
	if (ShowRetryErrors) ShowError("Could not save ini file!", 0, 0);
	return 0;
}

int TIniFile::SaveAttempt() {
	std::string path = Path();
	plat::WriteStream out(path);
	for (const TIniLine& line : Lines)
		out.WriteLine(line.Name + "=" + line.Value);
	if (!out.Commit()) {
		if (!SaveFailureShown)
			ShowError("Failed to save file " + path + " (" + out.Error() +
			              "). The game goes on without saving its settings.",
			          0, 0);
		SaveFailureShown = 1;
		return 0;
	}
	AfterFileWrite(path);
	return 1;
}

int TIniFile::Load() {
	bool loaded = false;
	for (int attempt = 0; attempt < TRIES && !loaded; attempt++) {
		loaded = LoadAttempt();
		if (!loaded) plat::Delay(RETRY_PAUSE_MS);
	}
	if (!loaded) {
		if (ShowRetryErrors) ShowError("Could not load ini file!", 0, 0);
		// Tells a file that is there but unreadable from one that is missing. In the first case
		// the Save below does nothing; in the second it creates the file from the values in
		// memory.
		if (FileExists(Path())) ReadFailed = 1;
	}
	Save();
	return 0;
}

int TIniFile::LoadAttempt() {
	return LoadFrom(Path());
}

int TIniFile::LoadFrom(const std::string& path) {
	std::vector<std::string> lines;
	if (!plat::LoadTextLines(path, lines)) return 0;
	for (const std::string& text : lines) {
		std::string key = UpperCase(TextBefore(text, "="));
		std::string value = TextAfter(text, "=");
		// The file is read from top to bottom, so when a key stands in it twice the later value
		// stays.
		for (TIniLine& line : Lines)
			if (line.Name == key) line.Value = value;
	}
	return 1;
}
