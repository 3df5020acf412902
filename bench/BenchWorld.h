#pragma once
// The game world a bench runs in: the long-lived objects and the game object as the start-up makes them, in a
// temporary home, on a fake clock and the recording graphics backend, with fatal errors ignored. Made once per
// process; later calls return false and leave it as it is.

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/MainBody.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

inline bool MakeBenchWorld() {
	static plat::FakeClock clock;
	static bool made = false;
	if (made) return false;
	made = true;
	char pattern[] = "/tmp/karnwyth-bench-XXXXXX";
	if (!mkdtemp(pattern) || chdir(KARNWYTH_GAME_DIR) != 0) std::abort();
	setenv("HOME", pattern, 1);
	plat::SetClock(&clock);
	plat::UseRecordingBackend();
	SetErrorTestHook([](const std::string&, int) {});
	FillHandsPerChapter();
	CreateLongLivedObjects();
	CreateGame();
	return true;
}
