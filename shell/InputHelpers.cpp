/*
 * Answers the game's questions about keys and mouse buttons from one of two sources, chosen by a
 * single switch. Normally it reads and clears the framework's tables; in polled mode most of the
 * calls go straight to the platform. Code that switches polling on has to switch it back, or the
 * tables go unread.
 */
#include "shell/InputHelpers.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputTables.h"
#include "toolkit/MousePointer.h"

namespace {
bool ValidKey(int key) {
	return key >= 0 && key < 256;
}
} // namespace

int GameKeyHit(int key) {
	if (PolledInput) return plat::KeyHit(key) ? 1 : 0;
	if (!ValidKey(key) || KeyHitCounts[key] == 0) return 0;
	// Clears the whole count, so three hits since the last call are reported as one.
	KeyHitCounts[key] = 0;
	return 1;
}

int GameKeyDown(int key) {
	if (PolledInput) return plat::KeyDown(key) ? 1 : 0;
	return ValidKey(key) ? KeyDownStates[key] : 0;
}

int GameGetChar() {
	if (PolledInput) return plat::GetChar();
	if (TypedCharsRead == TypedCharsWritten) return 0;
	// The counters keep growing and only the index wraps: read number 258 takes slot 2.
	return TypedChars[static_cast<size_t>(TypedCharsRead++ % 256)];
}

int GetKeyHit() {
	for (int key = 0; key < 256; key++)
		if (KeyHitCounts[key] == 1) return key;
	return -1;
}

int GameFlushKeys() {
	if (PolledInput) {
		plat::FlushKeys();
		return 0;
	}
	KeyHitCounts.fill(0);
	KeyDownStates.fill(0);
	TypedCharsRead = 0;
	TypedCharsWritten = 0;
	return 0;
}

int GameHoldKeyUntilReleased(int key) {
	if (ValidKey(key) && KeyDownStates[key]) KeyHeldOver[key] = 1;
	return 0;
}

int GameDropKeyHits() {
	KeyHitCounts.fill(0);
	// Catching up with the writer empties the ring without touching the held keys, which
	// GameFlushKeys would clear.
	TypedCharsRead = TypedCharsWritten;
	return 0;
}

int GameFlushMouse() {
	if (PolledInput)
		plat::FlushMouse();
	else if (Game && Game->Mouse)
		Game->Mouse->ClearButtons();
	return 0;
}

int FlushInput() {
	GameFlushKeys();
	GameFlushMouse();
	return 0;
}

int AnyKeyHit() {
	for (int key = 0; key < 256; key++)
		if (GameKeyHit(key)) return 1;
	return 0;
}

int AnyMouseHit() {
	bool hit = false;
	for (int button = 1; button <= 3; button++)
		if (plat::MouseHit(button)) hit = true;
	return hit ? 1 : 0;
}

int MouseHitCount() {
	int count = 0;
	if (PolledInput) {
		for (int button = 1; button <= 3; button++)
			if (plat::MouseHit(button)) count++;
	} else if (Game && Game->Mouse) {
		// Counts buttons, not clicks: h1 = 3 with the others 0 gives 1.
		count = (Game->Mouse->h1 > 0) + (Game->Mouse->h2 > 0) + (Game->Mouse->h3 > 0);
	}
	return count;
}

int CtrlDown() {
	return GameKeyDown(plat::VK_LCONTROL) || GameKeyDown(plat::VK_RCONTROL);
}

int ShiftDown() {
	return GameKeyDown(plat::VK_LSHIFT) || GameKeyDown(plat::VK_RSHIFT);
}

int AltDown() {
	return GameKeyDown(plat::VK_LMENU) || GameKeyDown(plat::VK_RMENU);
}

void UsePolledInput() {
	PolledInput = 1;
}

void UseFrameworkInput() {
	PolledInput = 0;
	// Polling first brings waiting events into the queue, so that the flush drops them as well.
	plat::PollSystem();
	plat::FlushEvents();
}
