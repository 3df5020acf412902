#pragma once
// A duel on the real data folder, driven as a player drives it: the started program goes from the title into a
// chapter's hand, past its story scene and the pre-duel panel, and the hero plays by pushed clicks while the enemy
// plans and takes its own turns on the stepping clock; the options can be opened over the hand in the middle of it.

#include "campaign/InGameMenu.h"
#include "campaign/OptionsScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/TitleScreen.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "campaign/LevelCompleteScreen.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "tests/support/HandDialogs.h"
#include "tests/support/StartedGame.h"
#include "toolkit/Animation.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/Label.h"
#include "toolkit/Menu.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <functional>
#include <utility>
#include <vector>

// What the player would find on starting again: where the campaign stands, the chapter's figures and what is owned.
struct Standing {
	int chapter = 0, hand = 0, health = 0, chapterGold = 0, gold = 0;
	std::array<int, TSaveData::MAX_CHAPTERS> chapters{};
	std::array<int, TSaveData::MAX_HANDS> hands{};
	// The stars of the chapter's hands, and each hand's best stars on Normal.
	std::array<int, TSaveData::HANDS_PER_CHAPTER_ENTRIES> stars{};
	std::array<int, TSaveData::MAX_HANDS> records{};
	std::vector<int> items;

	static Standing Now() {
		Standing now{Player->Level,
		             SaveData->hand,
		             SaveData->chapterHealth,
		             SaveData->chapterGold,
		             SaveData->goldCollected,
		             SaveData->chaptersUnlocked,
		             SaveData->subLevelsUnlocked,
		             SaveData->chapterStars,
		             SaveData->recordStars,
		             {}};
		for (const auto& item : *SaveData->inventory)
			now.items.push_back(item->ID);
		return now;
	}
	bool operator==(const Standing&) const = default;
	friend void PrintTo(const Standing& s, std::ostream* out) {
		*out << "chapter " << s.chapter << " hand " << s.hand << " health " << s.health << " chapter gold "
		     << s.chapterGold << " gold " << s.gold << " chapters " << ::testing::PrintToString(s.chapters)
		     << " hands of chapter 1 " << s.hands[0] << s.hands[1] << " their stars " << s.stars[0] << s.stars[1]
		     << " and best stars " << s.records[0] << s.records[1] << " items " << ::testing::PrintToString(s.items);
	}
};

class DuelPathTest : public StartedGameTest {
protected:
	DuelPathTest() { rememberedPlayer = true; }
	void ClickButton(const TButton& button) { Click(button.x + button.w / 2.0f, button.y + button.h / 2.0f); }

	// A new campaign without a player, its default gear worn, straight into the chapter's hand, up to the
	// pre-duel panel; a story scene that opens the hand is skipped with its button. `beforeDeal` sees the
	// progress the hand is dealt from.
	void ReachPreDuelPanel(int chapter = 1, int hand = 2, const std::function<void()>& beforeDeal = nullptr) {
		SeedRandomInt(1234);
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
		SaveData->Init();
		Player->Level = chapter;
		Player->AddDefaultItemDrops();
		SaveData->hand = hand;
		if (beforeDeal) beforeDeal();
		Game->DestinationTScreen = GameScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
		if (StoryMode->enabled) {
			storyShown = true;
			ASSERT_TRUE(RunUntil([] { return GameScreen->SkipStoryButton->Active == 1; }));
			Frame();
			ClickButton(*GameScreen->SkipStoryButton);
			for (int frame = 0; frame < 3000 && (StoryMode->enabled || GameScreen->MessageDialog); ++frame) {
				AnswerDialogs();
				Frame();
			}
			ASSERT_FALSE(StoryMode->enabled);
		}
		ASSERT_TRUE(Player->combatStats->weapons[0]);
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
		ASSERT_EQ(GameScreen->duelMode, 1);
		ASSERT_TRUE(GameScreen->enemy);
		Frame();
	}

	// Into the chapter's hand as the map enters it, past a story scene that opens the hand, up to its opening panel.
	void EnterHandFromTheMap(int chapter, int hand) {
		Player->Level = chapter;
		SaveData->hand = hand;
		Game->DestinationTScreen = GameScreen;
		Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
		if (StoryMode->enabled) {
			ASSERT_TRUE(RunUntil([] { return GameScreen->SkipStoryButton->Active == 1; }));
			Frame();
			ClickButton(*GameScreen->SkipStoryButton);
			ASSERT_TRUE(RunUntil([] { return !AnswerDialogs() && !StoryMode->enabled; }));
		}
		ASSERT_TRUE(RunUntil([] { return GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active; }));
	}

	// Duel pressed on the panel; a question before the duel is answered Yes, and the hand's opening message read,
	// as the intro ends. `eachFrame` sees every frame of it.
	void PressDuel(const std::function<void()>& eachFrame = nullptr) {
		ClickButton(*GameScreen->DuelButton);
		for (int frame = 0; frame < 4000 && DuelOpeningUnderWay(); ++frame) {
			AnswerDialogs();
			Frame();
			if (eachFrame) eachFrame();
		}
		ASSERT_TRUE(!GameScreen->PreDuelDialogShowing && !GameScreen->IntroAnim->Active);
	}

	// Into the chapter's hand, past the pre-duel panel.
	void EnterDuel(int chapter = 1, int hand = 2) {
		ReachPreDuelPanel(chapter, hand);
		if (HasFatalFailure()) return;
		PressDuel();
	}

	static bool AnswerDialogs() { return AnswerHandDialogs(); }

	// The topmost free, face-up card of the table that a click would play.
	static TCardPtr FreeCard() {
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->faceUp && (*it)->normal && (*it)->IsUnblocked(nullptr))
				return *it;
		return nullptr;
	}
	// That card turned into a special card of the kind, as the deal makes them.
	static TCardPtr FreeSpecialCard(int kind, int value) {
		TCardPtr card = FreeCard();
		if (!card) return nullptr;
		card->normal = 0;
		card->specialType = kind;
		card->value = value;
		card->CalcImage();
		return card;
	}
	// The left and right ends of each rising HUD text that reads `text`, from left to right.
	static std::vector<std::pair<float, float>> RisingTexts(const std::string& text) {
		std::vector<std::pair<float, float>> ends;
		for (const auto& particle : HUDParticles->Items())
			if (particle->Label && particle->Label->Text == text) {
				const float half =
				    static_cast<float>(particle->Label->BitmapFont->StringWidth(text)) * particle->ScaleX / 2;
				ends.emplace_back(particle->x - half, particle->x + half);
			}
		std::sort(ends.begin(), ends.end());
		return ends;
	}

	// A consumable of the catalogue given to the hero mid-duel and worn in his first free gear slot, shown among his
	// consumables as a worn one is.
	static std::shared_ptr<TWeapon> WearConsumable(int id) {
		const auto card = std::dynamic_pointer_cast<TWeapon>(
		    SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(id, 1), 0, 0, 0, 0));
		if (!card) return nullptr;
		card->Wear(SaveData->inventory->GetFreeGearSlot(1));
		Player->combatStats->FillCurrentConsumableSlots();
		Player->combatStats->PositionCurrentConsumables();
		return card;
	}

	// The table is still and waits for the hero's click.
	static bool HerosMoveAwaited() {
		auto& screen = *GameScreen;
		return screen.IsPlayersTurn() && !screen.IntroAnim->Active && !screen.BlockInput &&
		       !screen.AttackOrHurtAnimRunning() && Level->cardList->CountMoving(1, 0) == 0 &&
		       !screen.EndComboAnimActive && !screen.OutroAnim->Active && !screen.duelModeRefreshingLayout &&
		       !screen.MessageDialog && !screen.yesNoDialog;
	}

	// One hero move when the table is still: a charged weapon when striking, else a playable card, else End Turn.
	void HeroMove(bool strike) {
		auto& screen = *GameScreen;
		if (AnswerDialogs()) return;
		if (!HerosMoveAwaited()) return;
		if (strike)
			for (const auto& weapon : Player->combatStats->weapons)
				if (weapon && weapon->IsCharged() && weapon->suit != TWeapon::SUIT_MAGIC_DEFENSE)
					return Click(weapon->x + 53, weapon->y + 80);
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && Level->ValidPlay(**it) && (*it)->IsUnblocked(nullptr) &&
			    (*it)->specialType == 0)
				return Click((*it)->x, (*it)->y);
		if (screen.EndTurnButton->Active && screen.EndTurnButton->visible) ClickButton(*screen.EndTurnButton);
	}

	// Into the duel as the remembered player, whom the title has read (`atTheStart` sees him then); a hero who only
	// plays cards until he has earned gold and the enemy's blows have landed, and nobody has fallen; then, on his
	// turn, the options opened from the pause menu over the hand.
	void OpenTheOptionsMidDuel(const std::function<void()>& atTheStart) {
		EnterDuel();
		if (HasFatalFailure()) return;
		Player->ReadProfile(Game->CurrentProfile, 0);
		atTheStart();
		const int startHealth = SaveData->chapterHealth, startGold = SaveData->chapterGold;
		ASSERT_TRUE(RunUntil(
		    [&, frame = 0]() mutable {
			    if (frame++ % 3 == 0) HeroMove(false);
			    return SaveData->chapterHealth < startHealth && SaveData->chapterGold > startGold &&
			           GameScreen->IsPlayersTurn();
		    },
		    200000));
		ASSERT_EQ(LevelCompleteScreen->Active, 0);
		plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
		ASSERT_TRUE(RunUntil([] { return InGameMenu->Active && !InGameMenu->FadeIn->Active; }, 200));
		ClickButton(*InGameMenu->Menu->FindButton("options"));
		ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == OptionsScreen && !Game->Fading(); }));
	}

	int PlayDuel(bool strike, int& enemyTurnsSeen, const std::function<void()>& eachFrame = nullptr) {
		int lastTurn = 1;
		for (int frame = 0; frame < 200000 && !LevelCompleteScreen->Active; ++frame) {
			if (frame % 3 == 0) HeroMove(strike);
			if (GameScreen->duelModePlayersTurn != lastTurn && !GameScreen->duelModePlayersTurn) ++enemyTurnsSeen;
			lastTurn = GameScreen->duelModePlayersTurn;
			Frame();
			if (eachFrame) eachFrame();
			if (GameScreen->enemy && GameScreen->enemy->combatStats)
				highestShields[0] = std::max(highestShields[0], Shields(*GameScreen->enemy->combatStats));
			highestShields[1] = std::max(highestShields[1], Shields(*Player->combatStats));
		}
		return LevelCompleteScreen->Active;
	}
	// The duel won by striking, its results saved and left with Next, and each loot message read with Enter, until
	// `reached` holds, which may also answer what else comes on the way.
	bool WinAndTakeTheLoot(const std::function<bool()>& reached) {
		int enemyTurns = 0;
		if (!PlayDuel(true, enemyTurns) || !RunUntil([] { return LevelCompleteScreen->saved == 1; })) return false;
		RunUntil([] { return false; }, 30);
		ClickButton(*LevelCompleteScreen->NextButton);
		return RunUntil(
		    [&] {
			    const auto& loot = LevelCompleteScreen->CurrentMessage;
			    if (loot && !loot->Transitioning) plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
			    return reached();
		    },
		    8000);
	}
	static int Shields(const TCombatStats& side) { return side.GetPhysicalDefense() + side.GetMagicDefense(); }
	// The highest shields each side held during the duel: the enemy's, then the hero's.
	int highestShields[2] = {0, 0};
	// The hand opened on its story scene.
	bool storyShown = false;
};
