// The way a player goes into the game, headless on the real data folder: the loading sequence, the title, hand 1-1
// played to its end by clicks, the results, and the next solitaire hand dealt after them.

#include "campaign/LevelCompleteScreen.h"
#include "campaign/TitleScreen.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/LoadingScreen.h"
#include "shell/ResourceLoading.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/StartedGame.h"
#include "tests/support/World.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"

namespace {

class GamePathTest : public StartedGameTest {
protected:
	bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
		for (int i = 0; i < limit && !condition(); ++i) Frame();
		return condition();
	}
	void Click(float x, float y) {
		const int realX = static_cast<int>((x + Game->vxOff) / Game->VirtualRatioX);
		const int realY = static_cast<int>((y + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, realX, realY});
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, realX, realY});
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, realX, realY});
	}
	void ClickButton(const TButton& button) { Click(button.x + button.w / 2.0f, button.y + button.h / 2.0f); }
	// One player's move when the table is still: a playable card, End Combo, the stock, or End Hand.
	void PlayOn() {
		auto& screen = *GameScreen;
		if (screen.IntroAnim->Active || screen.BlockInput || Level->cardList->CountMoving(1, 0) > 0 ||
		    screen.EndComboAnimActive || screen.OutroAnim->Active)
			return;
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && Level->ValidPlay(**it) && (*it)->IsUnblocked(nullptr) &&
			    (*it)->specialType != TCard::SPECIAL_LOCK) {
				Click((*it)->x, (*it)->y);
				return;
			}
		if (screen.EndComboButton->Active && screen.EndComboButton->visible) return ClickButton(*screen.EndComboButton);
		if (Level->topStockCard && Level->topStockCard->inPlay)
			return Click(Level->topStockCard->x, Level->topStockCard->y + Level->topStockCard->offy);
		if (screen.EndHandButton->Active) ClickButton(*screen.EndHandButton);
	}
};

TEST_F(GamePathTest, FromTheTitleThroughHandOneToItsEndAndOnToTheNextSolitaireHand) {
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen; }));
	EXPECT_EQ(Player->Level, 1);
	EXPECT_EQ(SaveData->hand, 1);

	// The intro deals the table and waits on its panel for Play.
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	Frame();
	ClickButton(*GameScreen->DuelButton);
	ASSERT_TRUE(RunUntil([] { return !GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));

	for (int frame = 0; frame < 40000 && !LevelCompleteScreen->Active; ++frame) {
		if (frame % 3 == 0) PlayOn();
		Frame();
	}
	ASSERT_EQ(LevelCompleteScreen->Active, 1);
	EXPECT_EQ(LevelCompleteScreen->Stars, Player->GetStarsFromCardsRemaining());
	EXPECT_GT(SaveData->goldCollected, 0);

	ASSERT_TRUE(RunUntil([] { return LevelCompleteScreen->NextButton->x > 0; }, 10));
	ClickButton(*LevelCompleteScreen->NextButton);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen != GameScreen; }));
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen; }));
	EXPECT_EQ(Player->Level, 2);
	EXPECT_EQ(SaveData->hand, 1);
	EXPECT_EQ(GameScreen->duelMode, 0);
	EXPECT_GT(Level->cardList->CountTableau(), 0);
}

} // namespace
