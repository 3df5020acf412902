// The play screen around the pause menu and the hand's first message: an armed power-up's pointer is put aside while
// the menu is open and comes back when it closes, and the pre-duel panel slides away behind the message that Play
// opens while that message holds the intro.

#include "campaign/InGameMenu.h"
#include "campaign/LevelDialogs.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/SaveData.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/MousePointer.h"

namespace {

class PlayScreenPointerTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		SaveData->showTips = 0;
	}
	// A targeted power-up armed as a worn ability arms it: its picture beside the pointer.
	std::shared_ptr<THUDPowerup> Arm() {
		auto power = HUDPowerups[6];
		power->CursorImage = ImageBank->Find("KeyCursor", 0);
		GameScreen->SetPointerImage(nullptr, power, 1, 0);
		return power;
	}
	static void Key(int key) {
		plat::PushEvent({plat::EVENT_KEYDOWN, key});
		plat::PushEvent({plat::EVENT_KEYUP, key});
	}
};

TEST_F(PlayScreenPointerTest, TheArmedPointerWaitsAsideWhileThePauseMenuIsOpen) {
	StartHand(1, 1);
	PlayThroughIntro();
	ASSERT_TRUE(InGameMenu);
	const auto power = Arm();
	const auto picture = power->CursorImage->image;
	ASSERT_EQ(Game->Mouse->Image2, picture);
	// Esc opens the menu: the plain arrow, the power-up kept.
	Key(plat::VK_ESCAPE);
	ASSERT_TRUE(RunUntil([] { return InGameMenu->Active != 0; }, 50));
	EXPECT_FALSE(Game->Mouse->Image2);
	EXPECT_FALSE(GameScreen->PointerPowerupType);
	EXPECT_EQ(GameScreen->PointerPowerupTypeStored, power);
	ASSERT_TRUE(RunUntil([] { return !InGameMenu->FadeIn || !InGameMenu->FadeIn->Active; }, 200));
	Key(plat::VK_ESCAPE);
	ASSERT_TRUE(RunUntil([] { return InGameMenu->Active == 0; }, 200));
	EXPECT_EQ(GameScreen->PointerPowerupType, power);
	EXPECT_EQ(Game->Mouse->Image2, picture);
	// The Menu button puts it aside too; with nothing armed the arrow stays the arrow.
	auto& menu = *GameScreen->MenuButton;
	// Its pressed look from the Esc key has to pass first.
	ASSERT_TRUE(RunUntil([] { return GameScreen->MenuButton->MouseClickCounter == 0; }, 200));
	Click(menu.x + menu.w / 2.0f, menu.y + menu.h / 2.0f);
	ASSERT_TRUE(RunUntil([] { return InGameMenu->Active != 0; }, 50));
	EXPECT_FALSE(Game->Mouse->Image2);
	EXPECT_EQ(GameScreen->PointerPowerupTypeStored, power);
	GameScreen->PointerImageStored = nullptr;
	GameScreen->TogglePointer(3);
	EXPECT_FALSE(Game->Mouse->Image2);
}

TEST_F(PlayScreenPointerTest, ThePreDuelPanelSlidesAwayBehindTheMessageThatPlayOpens) {
	const auto saved = levelDialogList;
	levelDialogList.clear();
	LevelDialogs::AddDialog("Header", "Body", 1, 1, LevelDialogInfo::PRE_LEVEL, -1, "");
	StartHand(1, 1);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	Frame(5);
	const float home = GameScreen->GetPreDuelDialogY();
	auto& play = *GameScreen->DuelButton;
	Click(play.x + play.w / 2.0f, play.y + play.h / 2.0f);
	ASSERT_TRUE(RunUntil([] { return GameScreen->MessageDialog != nullptr; }, 100));
	const float held = GameScreen->IntroAnim->Counter;
	// Well over the intro's second phase with the message up: the intro waits, the panel has gone.
	for (int tick = 0; tick < 300; ++tick)
		Frame(5);
	ASSERT_TRUE(GameScreen->MessageDialog);
	EXPECT_FLOAT_EQ(GameScreen->IntroAnim->Counter, held);
	EXPECT_GT(GameScreen->GetPreDuelDialogY(), home + 3.0f * static_cast<float>(GameScreen->BottomPanelImage->h));
	EXPECT_GE(GameScreen->DuelButton->y, 1080.0f);
	levelDialogList = saved;
}

} // namespace
