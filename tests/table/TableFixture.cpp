#include "tests/table/TableFixture.h"

#include "tests/support/CardAssets.h"

#include "duel/EnemySpawnList.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

void TableTest::SetUp() {
	WorldTest::SetUp();
	StartGame();
	SeedRandomInt(1);
	RegisterCardAssets();
	GameText = TGameText::Create("gametext.txt");
	SaveData->Init();
}

void TableTest::TearDown() {
	WorldTest::TearDown();
}

void TableTest::PrepareHand(int chapter, int hand) {
	Player->Level = chapter;
	SaveData->hand = hand;
}
