// The play screen's main paths through the real loop on the fake clock: Space on the stock and its delay, the
// intro and outro lengths in ticks (longer before a scripted message), the key and lock flow, the story item's
// reveal, the restart of a hand, and the order and stillness of the particle layers.

#include "campaign/InGameMenu.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/LevelDialogs.h"
#include "duel/Inventory.h"
#include "duel/Ability.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/LoadingScreen.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/TestImages.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <vector>

namespace {

class PlayScreenFlowTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		StartHand(1, 1);
	}
	void Settle() {
		ASSERT_TRUE(RunUntil([] { return Level->cardList->CountMoving(1, 0) == 0 && !GameScreen->BlockInput; }));
	}
	static std::vector<TCardPtr> FreeTableauCards() {
		std::vector<TCardPtr> cards;
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->normal && (*it)->IsUnblocked(nullptr)) cards.push_back(*it);
		return cards;
	}
	static void MakeSpecial(const TCardPtr& card, int type, int subType) {
		card->normal = 0;
		card->specialType = type;
		card->specialSubType = subType;
		card->CalcImage();
	}
	static void PressSpace() { plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_SPACE}); }
	// Ticks (5 ms frames) until the condition holds.
	int TicksUntil(const std::function<bool()>& condition, int limit = 5000) {
		int ticks = 0;
		while (!condition() && ticks < limit) {
			Frame(5);
			++ticks;
		}
		return ticks;
	}
};

TEST_F(PlayScreenFlowTest, SpaceTurnsTheStockOnlyOnceTheStockDelayHasRunOut) {
	// Without the first hand's lesson, which holds Space back while its tip shows.
	SaveData->showTips = 0;
	PlayThroughIntro();
	Settle();
	const int draws = Level->stockCardDraws;
	PressSpace();
	Frame(5);
	EXPECT_EQ(Level->stockCardDraws, draws + 1);
	// The 200 ms delay (40 ticks) holds a second Space back.
	PressSpace();
	Frame(5);
	EXPECT_EQ(Level->stockCardDraws, draws + 1);
	for (int tick = 0; tick < 40; ++tick)
		Frame(5);
	EXPECT_EQ(GameScreen->StockPileDelay, 0);
	Settle();
	PressSpace();
	Frame(5);
	EXPECT_EQ(Level->stockCardDraws, draws + 2);
	// On the pre-duel panel Space presses Play and leaves the stock alone.
	GameScreen->RestartLevel(0, 0);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	PressSpace();
	Frame(5);
	EXPECT_EQ(Level->stockCardDraws, 0);
	EXPECT_EQ(GameScreen->PreDuelDialogShowing, 0);
}

TEST_F(PlayScreenFlowTest, ABowTakenOffByAPlayDropsItsMaskAlongTheCardsFlight) {
	SaveData->showTips = 0;
	PlayThroughIntro();
	Settle();
	auto card = FreeTableauCards().front();
	card->bow = card->originalBow = 1;
	for (int value = 1; value <= 10 && !Level->ValidPlay(*card); ++value)
		card->value = value;
	card->CalcImage();
	EffectParticles->Clear();
	Click(card->x, card->y);
	Frame(5);
	ASSERT_EQ(card->bow, 0);
	const auto mask = ImageBank->Find("mask" + std::to_string(card->suit), 0);
	int masks = 0, others = 0;
	for (const auto& particle : EffectParticles->Items())
		(particle->image == mask ? masks : others)++;
	EXPECT_EQ(masks, 1);
	EXPECT_GT(others, 0) << "the mask falls with a burst of sparkles";
}

TEST_F(PlayScreenFlowTest, AWornCrowPutsAJokerIntoAnEmptyFanAsPlayIsPressed) {
	SaveData->showTips = 0;
	auto crow = std::make_shared<TAbility>();
	crow->ID = 506;
	crow->AbilityType = TAbility::TYPE_PASSIVE;
	crow->wearing = 4;
	SaveData->inventory->push_back(crow);
	auto jokersInFan = [] {
		return std::count_if(Level->cardList->begin(), Level->cardList->end(),
		                     [](const TCardPtr& card) { return card->fan && card->IsJoker(); });
	};
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	EXPECT_EQ(jokersInFan(), 0) << "the joker comes with Play, not with the deal";
	PlayThroughIntro();
	EXPECT_EQ(jokersInFan(), 1);
	EXPECT_EQ(SaveData->CountFullFanSlots(), 1);
	// A fan that already holds a card gets none: the same hand dealt again keeps its one joker.
	GameScreen->RestartLevel(0, 0);
	PlayThroughIntro();
	EXPECT_EQ(jokersInFan(), 1);
}

TEST_F(PlayScreenFlowTest, ComingToThePlayScreenShowsTheLoadingPictureHalfWayDown) {
	ASSERT_TRUE(Game->LoadingScreen);
	Game->LoadingScreen->LoadingY = 0;
	const int flips = plat::CurrentRecording()->Flips();
	StartHand(2, 1);
	EXPECT_EQ(Game->LoadingScreen->LoadingY, VirtualHeight / 2);
	EXPECT_EQ(plat::CurrentRecording()->Flips(), flips + 1);
}

TEST_F(PlayScreenFlowTest, TheIntroAndOutroLastTheirLengthsInTicks) {
	// 2000 ms of intro at 200 ticks a second, its second phase (the HUD in place) from 1000 ms.
	EXPECT_FLOAT_EQ(GameScreen->IntroAnim->Counter, 400);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	EXPECT_FLOAT_EQ(GameScreen->IntroAnim->Counter, 200);
	EXPECT_FLOAT_EQ(GameScreen->GetIntroOutroRatio(), 0);
	Frame(5);
	auto& play = *GameScreen->DuelButton;
	Click(play.x + play.w / 2.0f, play.y + play.h / 2.0f);
	Frame(5);
	ASSERT_TRUE(GameScreen->IntroAnim->Active);
	const int intro = 1 + TicksUntil([] { return !GameScreen->IntroAnim->Active; });
	EXPECT_NEAR(intro, 200, 2);

	Settle();
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();)
		it = (*it)->tableau ? Level->cardList->erase(it) : std::next(it);
	Level->CheckLevelEnd();
	ASSERT_TRUE(GameScreen->OutroAnim->Active);
	// Three stars: 3300 ms of well done, then the 1000 ms outro in which the HUD slides off.
	const int wellDone = TicksUntil([] { return !GameScreen->WellDoneAnim->Active; });
	EXPECT_NEAR(wellDone, 660, 2);
	EXPECT_FLOAT_EQ(GameScreen->GetIntroOutroRatio(), 0);
	const int outro = TicksUntil([] { return LevelCompleteScreen->Active == 1; });
	EXPECT_NEAR(outro, 200, 2);
	EXPECT_FLOAT_EQ(GameScreen->GetIntroOutroRatio(), 1);
}

TEST_F(PlayScreenFlowTest, AHandThatOpensOnAScriptedMessageDealsForLonger) {
	const auto saved = levelDialogList;
	levelDialogList.clear();
	LevelDialogs::AddDialog("", "", 1, 3, LevelDialogInfo::PRE_LEVEL, -1, "");
	StartHand(1, 1);
	EXPECT_EQ(GameScreen->introAnimLength, 2000) << "another hand's message does not count";
	LevelDialogs::AddDialog("", "", 1, 1, LevelDialogInfo::PRE_LEVEL, -1, "");
	StartHand(1, 1);
	EXPECT_EQ(GameScreen->introAnimLength, 2200);
	EXPECT_EQ(GameScreen->introAnimPhase2Start, 1200);
	EXPECT_FLOAT_EQ(GameScreen->IntroAnim->Counter, 440);
	levelDialogList = saved;
}

TEST_F(PlayScreenFlowTest, AKeyRidesWithThePointerUntilItOpensItsLockAndIsWastedWithoutOne) {
	PlayThroughIntro();
	Settle();
	auto free = FreeTableauCards();
	ASSERT_GE(free.size(), 3u);
	auto key = free[0], lock = free[1], plain = free[2];
	MakeSpecial(key, TCard::SPECIAL_KEY, 0);
	MakeSpecial(lock, TCard::SPECIAL_LOCK, 0);
	const size_t before = Level->cardList->size();

	// A lock refuses a click while no key is carried.
	Click(lock->x, lock->y);
	Frame(5);
	EXPECT_EQ(Level->cardList->size(), before);

	Click(key->x, key->y);
	Frame(5);
	EXPECT_EQ(GameScreen->PointerIsKey, 1);
	EXPECT_EQ(Level->cardList->size(), before - 1);
	ASSERT_TRUE(Game->Mouse->Image2);
	// With the key carried, a plain card is refused: only the lock takes a click.
	const int foundation = Level->topFoundationCard->value;
	plain->value = foundation == 10 ? 9 : foundation + 1;
	Click(plain->x, plain->y);
	Frame(5);
	EXPECT_TRUE(plain->tableau);
	Click(lock->x, lock->y);
	Frame(5);
	EXPECT_EQ(GameScreen->PointerIsKey, 0);
	EXPECT_FALSE(Game->Mouse->Image2);
	EXPECT_EQ(Level->cardList->size(), before - 2);
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);

	// A key with no lock of its kind left is wasted: it leaves the table and the pointer stays the arrow.
	Settle();
	auto spare = FreeTableauCards();
	ASSERT_FALSE(spare.empty());
	MakeSpecial(spare[0], TCard::SPECIAL_KEY, 0);
	Click(spare[0]->x, spare[0]->y);
	Frame(5);
	EXPECT_EQ(GameScreen->PointerIsKey, 0);
	EXPECT_FALSE(Game->Mouse->Image2);
	EXPECT_EQ(std::count(Level->cardList->begin(), Level->cardList->end(), spare[0]), 0);
}

TEST_F(PlayScreenFlowTest, AStoryItemUncoveredByAPlayIsCollectedAndHoldsTheHandsEndBack) {
	PlayThroughIntro();
	Settle();
	// A card under a free card becomes the story item, with every other card over it taken away.
	TCardPtr cover = FreeTableauCards().front(), item;
	for (const auto& card : *Level->cardList)
		if (card != cover && card->tableau && card->Overlaps(*cover)) item = card;
	ASSERT_TRUE(item);
	bool above = false;
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();) {
		if (*it == item) above = true;
		const bool blocker = above && *it != item && *it != cover && (*it)->tableau && (*it)->Overlaps(*item);
		it = blocker ? Level->cardList->erase(it) : std::next(it);
	}
	ASSERT_TRUE(cover && item);
	item->SetFaceUp(1);
	MakeSpecial(item, TCard::SPECIAL_STORY, 0);
	const int found = SaveData->chapterStoryItemFound;
	const int foundation = Level->topFoundationCard->value;
	cover->value = foundation == 10 ? 9 : foundation + 1;
	Click(cover->x, cover->y);
	Frame(5);
	EXPECT_EQ(std::count(Level->cardList->begin(), Level->cardList->end(), item), 0);
	EXPECT_EQ(SaveData->chapterStoryItemFound, found + 1);
	EXPECT_EQ(Player->storyItemFound, 1);
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
	// While the item is being revealed the level does not end, and input comes back once it has been shown.
	EXPECT_TRUE(RunUntil([] { return !GameScreen->storyItemAnimInProgress && !GameScreen->BlockInput; }));
	EXPECT_FALSE(GameScreen->OutroAnim->Active);
}

TEST_F(PlayScreenFlowTest, RestartDealsTheHandAfreshWithTheRunStateCleared) {
	PlayThroughIntro();
	Settle();
	const int tableau = Level->cardList->CountTableau();
	const int stock = Level->cardList->CountStock();
	auto free = FreeTableauCards();
	ASSERT_FALSE(free.empty());
	const int foundation = Level->topFoundationCard->value;
	free[0]->value = foundation == 10 ? 9 : foundation + 1;
	Click(free[0]->x, free[0]->y);
	Settle();
	PressSpace();
	Frame(5);
	Settle();
	ASSERT_EQ(Level->cardList->CountTableau(), tableau - 1);
	ASSERT_GT(Player->Combo + Level->stockCardDraws, 0);
	// Equip pressed just before the pause menu's restart must not send the new deal to the shop.
	GameScreen->EquipButton->Clicked = 1;

	GameScreen->RestartLevel(0, 0);
	EXPECT_EQ(GameScreen->EquipButton->Clicked, 0);
	EXPECT_EQ(Level->cardList->CountTableau(), tableau);
	EXPECT_EQ(Level->cardList->CountStock(), stock);
	EXPECT_EQ(Level->stockCardDraws, 0);
	EXPECT_EQ(Player->Combo, 0);
	EXPECT_EQ(Player->UndosLeft, 1);
	EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
	EXPECT_EQ(GameScreen->EndHandButton->Active, 0);
	EXPECT_TRUE(GameScreen->IntroAnim->Active);
	EXPECT_FALSE(GameScreen->OutroAnim->Active);
	EXPECT_FALSE(Game->Mouse->Image2);
	// The intro runs again to the pre-duel panel.
	PlayThroughIntro();
	EXPECT_EQ(GameScreen->PreDuelDialogShowing, 0);
}

// One particle in each layer, each with its own picture, moving to the right.
class PlayScreenLayerTest : public PlayScreenFlowTest {
protected:
	// The cards' layer is emptied when the cards have flown on, so the particles come after that.
	void AddParticles() {
		for (const auto& layer : Layers()) {
			auto particle = layer->AddNew(900, 500, TestImage(8, 8, 1), 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
			particles.push_back(particle);
		}
	}
	static std::vector<std::shared_ptr<TParticleList>> Layers() {
		return {CardParticles, EffectParticles, AnimParticles, HUDParticles, TopParticles};
	}
	// Which of the five particles moved since the last call.
	std::vector<int> Moved() {
		std::vector<int> moved;
		for (size_t i = 0; i < particles.size(); ++i) {
			moved.push_back(particles[i]->x != last[i] ? 1 : 0);
			last[i] = particles[i]->x;
		}
		return moved;
	}
	std::vector<std::shared_ptr<TParticle>> particles;
	std::vector<float> last = std::vector<float>(5, 900);
};

TEST_F(PlayScreenLayerTest, TheFrameDrawsTheTableTheLayersAndTheHUDInItsOrder) {
	ImageBank->Load("Player/StoryStance/PlayerReady1", "", -1, 0);
	PlayThroughIntro();
	Settle();
	AddParticles();
	for (size_t i = 0; i < particles.size(); ++i)
		ASSERT_EQ(Layers()[i]->Count(), 1u) << i;
	plat::CurrentRecording()->ClearCalls();
	GameScreen->Draw();
	std::vector<uint64_t> drawn;
	for (const auto& call : plat::CurrentRecording()->Calls())
		drawn.push_back(call.call.imageId);
	const auto at = [&](uint64_t id) {
		return static_cast<int>(std::find(drawn.begin(), drawn.end(), id) - drawn.begin());
	};
	const auto layerAt = [&](size_t i) { return at(particles[i]->image->image->id); };
	const int tableau = at(FreeTableauCards().front()->image->image->id);
	const int bottomPanel = at(GameScreen->BottomPanelImage->image->id);
	// The stock shares its back with face-down tableau cards: its draw is the last of that picture.
	const auto back = std::find(drawn.rbegin(), drawn.rend(), Level->topStockCard->image->image->id);
	const int stock = static_cast<int>(drawn.rend() - back) - 1;
	const int size = static_cast<int>(drawn.size());
	for (size_t i = 0; i < particles.size(); ++i)
		ASSERT_LT(layerAt(i), size) << "layer " << i << " not drawn";
	// Tableau, the cards' layer, the HUD, the stock, then the effect, animation and HUD layers; the top layer last of
	// these, over every dialog and overlay.
	EXPECT_LT(tableau, layerAt(0));
	EXPECT_LT(layerAt(0), bottomPanel);
	EXPECT_LT(bottomPanel, stock);
	EXPECT_LT(stock, layerAt(1));
	EXPECT_LT(layerAt(1), layerAt(2));
	EXPECT_LT(layerAt(2), layerAt(3));
	EXPECT_LT(layerAt(3), layerAt(4));
}

TEST_F(PlayScreenLayerTest, TheAnimationLayerStandsStillInTheIntroAndEveryLayerButTheTopOneUnderTheMenu) {
	// The intro moves the cards', effect and HUD layers; the animation layer waits for play.
	ASSERT_TRUE(RunUntil([] { return !GameScreen->CardsAppearAnim->Active; }));
	ASSERT_TRUE(GameScreen->IntroAnim->Active);
	AddParticles();
	Frame(5);
	EXPECT_EQ(Moved(), (std::vector<int>{1, 1, 0, 1, 1}));
	PlayThroughIntro();
	Moved();
	Frame(5);
	EXPECT_EQ(Moved(), (std::vector<int>{1, 1, 1, 1, 1}));
	// With the pause menu open the table stands still; only the top layer (over the menu) keeps moving.
	InGameMenu->Active = 1;
	Frame(5);
	Frame(5);
	Moved();
	Frame(5);
	EXPECT_EQ(Moved(), (std::vector<int>{0, 0, 0, 0, 1}));
}

} // namespace
