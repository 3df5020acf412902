/*
 * Builds the world that the card table tests run in, on top of the general one from WorldTest.
 * SetUp leaves an empty level in the global Level; the other helpers then adjust the same globals
 * that the table code reads, so they have to be called after it.
 */
#include "tests/table/TableFixture.h"

#include "tests/support/CardAssets.h"
#include "tests/support/EffectAssets.h"
#include "tests/support/ItemAssets.h"
#include "tests/support/ProfileRestart.h"

#include "duel/EnemySpawnList.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/GameText.h"

void TableTest::SetUp() {
	WorldTest::SetUp();
	StartGame();
	// A fixed seed makes the random numbers repeat from run to run.
	SeedRandomInt(1);
	RegisterCardAssets();
	RegisterEffectAssets();
	GameText = TGameText::Create("gametext.txt");
	SaveData->Init();
	Level = std::make_shared<TLevel>();
	Level->cardList = std::make_shared<TCardList>();
	Level->InitPositionGlobals();
}

void TableTest::TearDown() {
	// The level is let go while the world it was built in still exists.
	Level = nullptr;
	WorldTest::TearDown();
}

void TableTest::PrepareHand(int chapter, int hand) {
	Player->Level = chapter;
	SaveData->hand = hand;
	// A hand with an entry in the spawn list is a duel (1), and one without is not (0).
	GameScreen->duelMode = EnemySpawnList->GetDataForHand(chapter, hand) ? 1 : 0;
}

void TableTest::UseItemCatalogue(std::initializer_list<int> ids) {
	RegisterItemAssets();
	for (int id : ids)
		RegisterItemArt(id);
	SoundBank->Load("VO/vo_mage_hurt", 1.0f, 1.0f, "hurt_player", 0);
	SoundBank->Load("VO/vo_mage_attack", 1.0f, 1.0f, "attack_player", 0);
}

void TableTest::UseTutorial() {
	LoadFonts();
	// Handled at their middles, as the loading sequence registers them, so that tips and arrows are drawn where the
	// game draws them.
	for (const char* name : {"Hints/UpArrow", "Hints/DownArrow", "Hints/LeftArrow", "Hints/RightArrow",
	                         "Hints/ArrowSmall", "Hints/TipWithClose", "Hints/TipWithNoClose"})
		ImageBank->Load(name, "", -1, 1);
	Tutorial = std::make_shared<TTutorial>();
	// The pictures are loaded above first, so that they are in the bank by the time the tutorial
	// sets its images.
	Tutorial->SetImages();
	SaveData->showTips = 1;
}

void TableTest::RestartWithProfile() {
	RestartGameWithProfile();
}
