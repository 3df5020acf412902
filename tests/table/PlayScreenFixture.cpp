/*
 * Drives the play screen in tests through the real main loop, with a fake clock in place of real
 * time and pushed events in place of a user. Set-up registers pictures and sounds, then a hand is
 * started, and from there time passes only through Frame, which the waiting helpers call in 5 ms
 * steps. Click merely queues events, so a frame has to follow before the screen reacts. The longer
 * helpers look at the state of the screen and cards, queue one action and run frames until the
 * table rests.
 */
#include "tests/table/PlayScreenFixture.h"

#include "campaign/LevelCompleteScreen.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"

#include <vector>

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
	// The hero's voice, which he takes on whenever his gear is put on him again.
	SoundBank->Load("VO/vo_mage_hurt", 1.0f, 1.0f, "hurt_player", 0);
	SoundBank->Load("VO/vo_mage_attack", 1.0f, 1.0f, "attack_player", 0);
}

void PlayScreenTest::StartHand(int chapter, int hand) {
	PrepareHand(chapter, hand);
	// Seeded after the hand is prepared and before PreStart, so random draws made in PreStart
	// begin from the same state on every run.
	SeedRandomInt(7);
	Game->DestinationTScreen = GameScreen;
	GameScreen->PreStart();
	Game->GameFade->Finish();
}

int PlayScreenTest::Frame(int ms) {
	// The clock moves first, so the loop finds these milliseconds already elapsed.
	clock.Advance(ms);
	return Game->MainLogicLoop();
}

// The condition is tested before each frame, so one that already holds costs no time. The default
// limit of 20000 frames is 100 seconds on the fake clock.
bool PlayScreenTest::RunUntil(const std::function<bool()>& condition, int limit) {
	for (int i = 0; i < limit; ++i) {
		if (condition()) return true;
		Frame(5);
	}
	// Catches a condition that came true in the very last frame.
	return condition();
}

void PlayScreenTest::Click(float x, float y) {
	// Turns a logical point back into window pixels: with an offset of 100 and a ratio of 0.5, x =
	// 300 gives (300 + 100) / 0.5 = 800.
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
	// The click is still queued here, so the panel is showing at the first test and frames run
	// until Play has been taken and the rest of the intro is over.
	ASSERT_TRUE(RunUntil([] { return !GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
}

// The order of the tests is the order of preference. Whenever the result is false, x and y keep
// the values the caller gave them.
bool PlayScreenTest::NextClick(float& x, float& y) {
	auto& screen = *GameScreen;
	auto centre = [&](const std::shared_ptr<TButton>& button) {
		x = button->x + button->w / 2.0f;
		y = button->y + button->h / 2.0f;
		return true;
	};
	if (screen.PreDuelDialogShowing) return !screen.IntroAnim->Active && centre(screen.DuelButton);
	if (screen.IntroAnim->Active || screen.BlockInput || Level->cardList->CountMoving(1, 0) > 0) return false;
	if (screen.EndComboAnimActive || screen.OutroAnim->Active) return false;
	for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it) {
		const auto& card = *it;
		if (card->tableau && card->inPlay && card->normal && Level->ValidPlay(*card) && card->IsUnblocked(nullptr)) {
			x = card->x, y = card->y;
			return true;
		}
	}
	if (screen.EndComboButton->Active && screen.EndComboButton->visible) return centre(screen.EndComboButton);
	if (Level->topStockCard && Level->topStockCard->inPlay) {
		// The stock card's offset is added to its position, so the click lands where the pile's
		// top card is shifted to.
		x = Level->topStockCard->x + Level->topStockCard->offx;
		y = Level->topStockCard->y + Level->topStockCard->offy;
		return true;
	}
	if (screen.EndHandButton->Active) return centre(screen.EndHandButton);
	return false;
}

void PlayScreenTest::PlayNextInRun() {
	// Candidates are copied out first, because the frames run after each click may change the card
	// list.
	std::vector<TCardPtr> free;
	for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it) {
		const auto& card = *it;
		if (card->tableau && card->inPlay && !card->wildcard && !card->bow && card->lockCounter <= 0 &&
		    card->IsUnblocked(nullptr))
			free.push_back(card);
	}
	// A card partly under another one that is not in play may not take the click; the next free one is tried then.
	for (const auto& card : free) {
		// A key or a lock left on top is dealt as a plain card, so that the run goes on.
		card->normal = 1;
		card->specialType = 0;
		// A value that already plays is kept. Otherwise the first fit from 1 upwards wins: on a
		// foundation of 6 that takes the card below it, a 3 is tried as 1, 2, 3, 4 and stops at 5.
		for (int value = 1; value <= 10 && !Level->ValidPlay(*card); ++value)
			card->value = value;
		card->CalcImage();
		Click(card->x, card->y);
		Frame(5);
		// The frame before this wait matters: a resting table would meet the condition at once,
		// before the click was handled.
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
		// Leaving the tableau is the sign that the play was accepted. A card that stayed keeps its
		// changed value and type.
		if (!card->tableau) return;
	}
	FAIL() << "no free card left to play";
}

bool PlayScreenTest::PlayToResults(int frames) {
	// Input goes out on every fourth frame at most, leaving 20 ms for one action to show before
	// the next is chosen.
	for (int frame = 0; frame < frames && !LevelCompleteScreen->Active; ++frame) {
		float x = 0, y = 0;
		// A message the hand opens (a first combo's explanation, say) is read and closed as a player would.
		if (const auto& message = GameScreen->MessageDialog) {
			// An open message takes precedence over the table, and Return is held back while it is
			// still opening or closing.
			if (frame % 4 == 0 && !message->Transitioning) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN});
		} else if (frame % 4 == 0 && NextClick(x, y)) {
			Click(x, y);
		}
		Frame(5);
	}
	return LevelCompleteScreen->Active == 1;
}

void PlayScreenTest::UseMapScreen() {
	LoadSounds();
	for (const char* dot : {"MapDot_blue", "MapDot_blue_glow", "MapDot_grey", "MapDot_orange", "MapDot_orange_glow"})
		for (const char* size : {"", "2"})
			LoadImageWithHandle(std::string("MapScreen/") + dot + size, 0, 0);
	for (const char* name : {"MapScreen/MapDotBoss_blue_glow", "MapScreen/MapDotBoss_blue", "MapScreen/MapDotBoss_grey",
	                         "MapScreen/MapDotBoss", "MapScreen/MapDotBoss_glow", "MapScreen/TopPanel", "HUD/GoldPanel",
	                         "Hints/TooltipLarge"})
		LoadImageWithHandle(name, 0, 0);
}

void PlayScreenTest::UsePowerupEffects() {
	for (const char* image :
	     {"Particles/Crosshair", "Particles/CrosshairPlaced", "Particles/sparkle", "Particles/sparklegold",
	      "Particles/MagicHighlight", "Particles/ParticleRingWhite", "Particles/ParticleRingPink",
	      "Particles/DuelParticles/gunsmoke2", "Particles/AbilityParticles/sparks"})
		ImageBank->Load(image, "", -1, 1);
	ImageBank->LoadAnim("Particles/BurningCard", 200, 350, 0, 40, -1, 1);
}
