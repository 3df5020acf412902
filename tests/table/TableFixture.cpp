#include "tests/table/TableFixture.h"

#include "tests/support/CardAssets.h"
#include "tests/support/EffectAssets.h"

#include "duel/EnemySpawnList.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/GameText.h"

void TableTest::SetUp() {
	WorldTest::SetUp();
	StartGame();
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
	Level = nullptr;
	WorldTest::TearDown();
}

void TableTest::PrepareHand(int chapter, int hand) {
	Player->Level = chapter;
	SaveData->hand = hand;
	GameScreen->duelMode = EnemySpawnList->GetDataForHand(chapter, hand) ? 1 : 0;
}
