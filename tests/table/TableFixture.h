#pragma once
// The card table's test world: the game object, the pictures and sounds the cards look up registered from the
// generated data folder, a fresh campaign progress, the text table and an empty level in Level.

#include "tests/support/World.h"

#include <initializer_list>
#include <string>

class TableTest : public WorldTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// Deals chapter-hand as the play screen would: the hand's duel flag from the encounter table.
	void PrepareHand(int chapter, int hand);
	// The item catalogue filled with the art of these items registered, and the hero's voice, so that items can be
	// owned, worn and put on the hero.
	void UseItemCatalogue(std::initializer_list<int> ids);
	// A fresh tutorial with its arrows, tip boxes and fonts, and the tips option on.
	static void UseTutorial();
	// The program started again with nothing of the last run in memory, the remembered profile loaded as the title
	// screen loads it.
	static void RestartWithProfile();
};
