#include "tests/table/PlayScreenFixture.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"

void PlayScreenTest::SetUp() {
	TableTest::SetUp();
	// The HUD panels hang from their top-left corners, the other pictures from their middles, as the loading has them.
	for (const char* panel : {"MapScreen/TopPanel", "HUD/GoldPanel", "HUD/BottomPanel", "HUD/PreDuelDialog",
	                          "HUD/CharacterPanel", "HUD/WildcardHolder"})
		ImageBank->Load(panel, "", -1, 0);
	ImageBank->LoadNoMid("Hints/Tooltip", "", -1);
	for (const char* image : {"HUD/UndoGlow", "BigText/Combo", "BigText/Play", "BigText/Fight", "KeyCursor", "KeyCursor2",
	                          "LanternCursor", "Cards/CardGlow"})
		ImageBank->Load(image, "", -1, 1);
	for (const char* sound : {"Cards/flip", "Cards/land", "Cards/arcundo", "Cards/shuffle", "Cards/dropoff",
	                          "Level/play", "SpecialCards/coin", "SpecialCards/key", "SpecialCards/pickup",
	                          "SpecialCards/keywasted", "SpecialCards/lock", "SpecialCards/lock_darkcard",
	                          "SpecialCards/lock_dragon", "SpecialCards/remove_band", "SpecialCards/crate",
	                          "SpecialCards/regaltick", "SpecialCards/regaltickundo", "buttonclick", "HUD/Combo_Start",
	                          "HUD/ComboEnd", "HUD/pearl", "Level/fight", "clicks/ClickReverse", "GUI/OKDialog"})
		SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
}

void PlayScreenTest::StartHand(int chapter, int hand) {
	PrepareHand(chapter, hand);
	SeedRandomInt(7);
	Game->DestinationTScreen = GameScreen;
	GameScreen->PreStart();
	Game->GameFade->Finish();
}

int PlayScreenTest::Frame(int ms) {
	clock.Advance(ms);
	return Game->MainLogicLoop();
}

bool PlayScreenTest::RunUntil(const std::function<bool()>& condition, int limit) {
	for (int i = 0; i < limit; ++i) {
		if (condition()) return true;
		Frame(5);
	}
	return condition();
}

void PlayScreenTest::Click(float x, float y) {
	const int realX = RoundToInt((x + Game->vxOff) / Game->VirtualRatioX);
	const int realY = RoundToInt((y + Game->vyOff) / Game->VirtualRatioY);
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, realX, realY});
	plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, realX, realY});
	plat::PushEvent({plat::EVENT_MOUSEUP, 1, realX, realY});
}

void PlayScreenTest::PlayThroughIntro() {
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	// One more tick places the Play button on its panel.
	Frame(5);
	auto& play = *GameScreen->DuelButton;
	Click(play.x + play.w / 2.0f, play.y + play.h / 2.0f);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
}
