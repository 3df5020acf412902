#pragma once
// The play screen's test world: the card table's world with the play screen's own pictures and sounds registered,
// the screen loaded and started on a hand, and the main loop run on the fake clock with pushed mouse events.

#include "tests/table/TableFixture.h"

class PlayScreenTest : public TableTest {
protected:
	void SetUp() override;

	// Loads and starts the play screen on chapter-hand, as the screen switch would.
	void StartHand(int chapter, int hand);
	// One frame of the main loop that took `ms` of the clock.
	int Frame(int ms);
	// Frames until the condition holds, at most `limit` of 5 ms; false when it never did.
	bool RunUntil(const std::function<bool()>& condition, int limit = 20000);
	// A left click at a point of the logical screen, as the window would report it.
	void Click(float x, float y);
	// The intro run through to play, Play pressed on the pre-duel panel.
	void PlayThroughIntro();
	// The next thing a player would click, or false when there is nothing to do this frame: Play on the pre-duel
	// panel, then every playable card, End Combo, the stock and finally End Hand.
	bool NextClick(float& x, float& y);
	// The pictures the power-ups' aiming and effects draw: the crosshairs, their sparks and rings, the burning card.
	static void UsePowerupEffects();
	// The results lead back to the map, which shows the loading sequence's map pictures and sounds.
	void UseMapScreen();
	// A free card of the table that is no wildcard and carries no bow or lock counter, made a plain card with the value
	// that plays on the foundation, clicked as a player would, and the table let settle: one more card in a run.
	void PlayNextInRun();
	// Clicks as a player would until the results show, at most `frames` frames; false when they never did.
	bool PlayToResults(int frames = 60000);
};
