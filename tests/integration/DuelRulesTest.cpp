// The duel's rules as a player meets them on the real data folder, each driven by clicks through the play screen's
// turn cycle on the stepping clock: skull and shield cards, Undo of a combo's start, a free Refresh that keeps the
// combo, haste with the free Refresh that uses none of its actions and the shield raised in its last action, the
// chapter-opening duel's music and ambience, the re-deal of an emptied table, a story consumable found mid-duel, the
// counter-attack's word, the sides' sounds and a delayed blow's accent, a worn ability ready again in the next hand,
// the tips the Duel button leaves, the enemy's info button on the table and on the shop, and the enemy leaving with
// the screen.

#include "campaign/LevelDialogs.h"
#include "campaign/MapScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/TitleScreen.h"
#include "duel/Ability.h"
#include "duel/CollectibleCardList.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/EnemySpawnList.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Audio.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameFade.h"
#include "shell/GameImage.h"
#include "shell/GameSound.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/integration/DuelPathFixture.h"
#include "toolkit/Animation.h"
#include "toolkit/Button.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"
#include "toolkit/TipArrow.h"
#include "toolkit/ToolTip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class DuelRulesTest : public DuelPathTest {
protected:
	// The free card made the next play onto the foundation, in the suit asked for.
	static TCardPtr PlayableCard(int suit) {
		TCardPtr card = FreeCard();
		if (!card) return nullptr;
		const int top = Level->topFoundationCard->value;
		card->value = top == 10 ? 1 : top + 1;
		card->suit = suit;
		card->CalcImage();
		return card;
	}
	// Every table card but `kept` taken away.
	static void KeepOnlyOnTable(const TCardPtr& kept) {
		auto& cards = *Level->cardList;
		for (auto it = cards.begin(); it != cards.end();)
			it = (*it)->tableau && *it != kept ? cards.erase(it) : std::next(it);
	}
	void AwaitHerosMove() {
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return HerosMoveAwaited();
		}));
	}
	static bool OnTable(const TCardPtr& card) {
		return std::find(Level->cardList->begin(), Level->cardList->end(), card) != Level->cardList->end();
	}
	// Into duel 1-2 with the free-refresh skill learned and tips off, up to the hero's first move, with that many
	// refreshes in hand.
	void EnterDuelWithFreeRefreshes(int refreshes) {
		ReachPreDuelPanel(1, 2, [] {
			SaveData->skillsUnlocked[16 - 1] = 2;
			SaveData->showTips = 0;
		});
		if (HasFatalFailure()) return;
		PressDuel();
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		Player->RefreshesLeft = refreshes;
		GameScreen->SetRefreshButtonCaption();
		GameScreen->SetRefreshButtonState(1);
	}
	// A haste potion worn and drunk with a click, up to the first of the two extra actions it gives.
	void DrinkHaste() {
		const auto potion = WearConsumable(TWeapon::ID_HASTE);
		ASSERT_TRUE(potion);
		RunUntil([] { return false; }, 5);
		Click(potion->x + 53, potion->y + 80);
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return Hero().hasted == 2 && HerosMoveAwaited();
		}));
	}
	static TCombatStats& Hero() { return *Player->combatStats; }
	static TCombatStats& Foe() { return *GameScreen->enemy->combatStats; }
	// The first weapon of that suit the hero wears, or null.
	static std::shared_ptr<TWeapon> HerosWeapon(int suit) {
		for (const auto& weapon : Hero().weapons)
			if (weapon && weapon->suit == suit) return weapon;
		return nullptr;
	}

	// Into the duel, with the named sound made to play at a pitch no other sound has, so that the pool channel it
	// plays on can be found; false when the duel or the sound is missing.
	bool EnterDuelMarkingSound(const char* name, float pitch) {
		EnterDuel();
		if (!HasFatalFailure()) AwaitHerosMove();
		if (HasFatalFailure()) return false;
		const auto sound = SoundBank->Find(name);
		EXPECT_TRUE(sound && sound->sound) << name;
		if (!sound || !sound->sound) return false;
		sound->pitch = pitch;
		// From here the sounds play on the frames (MixFrame). On the audio device they played in real time while the
		// frames run on the stepping clock, so that on a quick machine the deal's sounds still filled the pool when
		// the marked one came, and it found no channel.
		plat::CloseAudio();
		EXPECT_TRUE(RunUntil([] {
			MixFrame();
			return Game->Channels->CountPlaying() == 0;
		})) << "the deal's sounds end";
		return !HasFailure();
	}
	// A sixtieth of a second of the sounds played.
	static void MixFrame() {
		static std::vector<int16_t> mixed(plat::MIX_RATE / 60 * 2);
		plat::MixInto(mixed.data(), plat::MIX_RATE / 60);
	}
	// The pan of the channel that plays the marked sound, or nothing while none does.
	static std::optional<float> PanOfMarkedSound(float pitch) {
		for (const auto& channel : Game->Channels->channels)
			if (channel->Channel && channel->Channel->Playing() && std::fabs(channel->Channel->Rate() - pitch) < 1e-4f)
				return channel->Channel->Pan();
		return std::nullopt;
	}
	// The pointer moved to a point of the logical screen, as the window would report it.
	void PointAt(float x, float y) {
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, static_cast<int>((x + Game->vxOff) / Game->VirtualRatioX),
		                 static_cast<int>((y + Game->vyOff) / Game->VirtualRatioY)});
	}
};

TEST_F(DuelRulesTest, ASkullCardHurtsTheEnemyAndAShieldCardRaisesBothOfTheHerosShields) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const int enemyHealth = Foe().health;
	const int physical = Hero().GetPhysicalDefense(), magic = Hero().GetMagicDefense();

	const TCardPtr skull = FreeSpecialCard(TCard::SPECIAL_SKULL, 2);
	ASSERT_TRUE(skull);
	Shot("duel-skull-before");
	// The enemy winces for the skull's half second, its panel counted down once a tick: one tick a frame here.
	Game->NoTiming = 1;
	Click(skull->x, skull->y);
	ASSERT_TRUE(RunUntil([] { return Foe().currentMode == TCombatStats::MODE_HURT; }, 20));
	Shot("duel-skull-hit");
	const int hurtLeft = Foe().hurtDuration;
	EXPECT_GE(hurtLeft, static_cast<int>(Game->CalcAnimLength(500)) - 1);
	int hurtTicks = 0;
	while (Foe().currentMode == TCombatStats::MODE_HURT && hurtTicks < 400) {
		Frame();
		++hurtTicks;
	}
	Game->NoTiming = 0;
	EXPECT_EQ(hurtTicks, hurtLeft);
	AwaitHerosMove();
	Shot("duel-skull-after");
	EXPECT_FALSE(OnTable(skull));
	EXPECT_EQ(Foe().health, enemyHealth - 2);
	EXPECT_EQ(Hero().GetPhysicalDefense(), physical);

	const TCardPtr shield = FreeSpecialCard(TCard::SPECIAL_SHIELD, 3);
	ASSERT_TRUE(shield);
	Click(shield->x, shield->y);
	RunUntil([] { return false; }, 10);
	Shot("duel-shield-hit");
	// The two gains rise over their own shields, 68 px apart, without running into each other.
	const auto gains = RisingTexts("+3");
	ASSERT_EQ(gains.size(), 2u);
	EXPECT_LT(gains[0].second, gains[1].first);
	AwaitHerosMove();
	Shot("duel-shield-after");
	EXPECT_FALSE(OnTable(shield));
	EXPECT_EQ(Hero().GetPhysicalDefense(), physical + 3);
	EXPECT_EQ(Hero().GetMagicDefense(), magic + 3);
	EXPECT_EQ(Foe().health, enemyHealth - 2);
	// A pickup is no move of a weapon: the turn stays the hero's.
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
}

TEST_F(DuelRulesTest, ASkullThatFellsTheEnemyAsTheLastCardEndsTheHandWithoutADealAfresh) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	// The hand has a story message after its duel: the battle music gives way to the ambience as the duel is won.
	LevelDialogs::AddDialog("", "", 1, 2, LevelDialogInfo::POST_DUEL, -1, "");
	const auto postDuel = levelDialogList.back();
	ASSERT_TRUE(Game->MusicIsPlaying());
	const TCardPtr skull = FreeSpecialCard(TCard::SPECIAL_SKULL, Foe().health);
	ASSERT_TRUE(skull);
	KeepOnlyOnTable(skull);
	// Through the duel the ambience is silent under the battle music.
	EXPECT_LT(Game->SpeechChannel->Volume(), 0.05f);
	const int turns = GameScreen->duelModePlayerTurnsTaken;
	Click(skull->x, skull->y);
	ASSERT_TRUE(RunUntil([] { return GameScreen->OutroAnim->Active == 1; }, 200));
	EXPECT_LE(Foe().health, 0);
	EXPECT_TRUE(Foe().deathSkull);
	EXPECT_EQ(GameScreen->duelModePlayerTurnsTaken, turns + 1);
	RunUntil([] { return GameScreen->duelModeRefreshingLayout != 0; }, 100);
	EXPECT_EQ(GameScreen->duelModeRefreshingLayout, 0);
	EXPECT_EQ(GameScreen->DuelModeGetPlayerWon(), 1);
	// The chapter's boss has fallen.
	ASSERT_EQ(GameScreen->enemy->boss, 1);
	EXPECT_EQ(SaveData->chapterBossDefeated, 1);

	const float speech = static_cast<float>(Game->SpeechVolume) / 100.0f;
	ASSERT_TRUE(RunUntil([] { return GameScreen->MessageDialog && GameScreen->MessageDialog->Tag == "postduel"; }));
	EXPECT_FLOAT_EQ(Game->MusicChannel->Volume(), 0.0f);
	EXPECT_FLOAT_EQ(Game->SpeechChannel->Volume(), speech);
	levelDialogList.remove(postDuel);
}

// Undo of the card that started a combo takes back every charge its play gave: the combo's fill of the melee weapon
// and the card's own charge of its suit, also when both went into the same melee weapon, and in either order (the
// first time, the fill waits for the Attack Bonus message to be read). Undo is pressed quickly or held.
TEST_F(DuelRulesTest, UndoOfTheCardThatStartedACombosTakesBackEveryChargeItsPlayGave) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const std::shared_ptr<TWeapon> melee = HerosWeapon(TWeapon::SUIT_MELEE);
	ASSERT_TRUE(melee);
	ASSERT_GT(melee->GetChargeMax(), 1);
	SaveData->showTips = 1;
	struct Case {
		const char* name;
		int suit;
		bool messageFirst, heldUndo;
	};
	const Case cases[] = {
	    {"melee card", TWeapon::SUIT_MELEE, false, false},
	    {"melee card, after the message", TWeapon::SUIT_MELEE, true, true},
	    {"defence card", TWeapon::SUIT_MAGIC_DEFENSE, false, true},
	    {"magic attack card, after the message", TWeapon::SUIT_MAGIC_ATTACK, true, false},
	};
	const auto charges = [] {
		std::vector<int> now;
		for (const auto& weapon : Hero().weapons)
			if (weapon) now.push_back(weapon->chargeCurrent);
		return now;
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		for (const auto& weapon : Hero().weapons)
			if (weapon) weapon->chargeCurrent = weapon->chargeLast = weapon == melee ? 1 : 0;
		Game->CurrentProfile->HintsShown[84] = c.messageFirst ? 0 : 1;
		Player->Combo = Player->lastCombo = Player->ComboMin - 1;
		Player->UndosLeft = 5;
		GameScreen->SetUndoButtonCaption();
		const std::vector<int> before = charges();

		const TCardPtr card = PlayableCard(c.suit);
		ASSERT_TRUE(card);
		Click(card->x, card->y);
		bool messageShown = false;
		ASSERT_TRUE(RunUntil([&] {
			const auto& message = GameScreen->MessageDialog;
			messageShown = messageShown || (message && message->Tag == "attackbonus");
			AnswerDialogs();
			return Player->Combo == Player->ComboMin && HerosMoveAwaited();
		}));
		EXPECT_EQ(messageShown, c.messageFirst);
		ASSERT_TRUE(melee->IsCharged()) << "the combo fills the melee weapon";
		ASSERT_EQ(GameScreen->UndoButton->Disabled, 0);

		const TButton& undo = *GameScreen->UndoButton;
		if (c.heldUndo)
			HeldClick(undo.x + undo.w / 2.0f, undo.y + undo.h / 2.0f);
		else
			ClickButton(undo);
		ASSERT_TRUE(RunUntil([&] { return card->tableau == 1 && !card->moving && HerosMoveAwaited(); }));
		EXPECT_EQ(Player->Combo, Player->ComboMin - 1);
		EXPECT_EQ(charges(), before) << "the melee weapon holds " << melee->chargeCurrent;
	}
}

// With the free-refresh skill a Refresh keeps the turn, and the combo with it: only a re-deal that belongs to a turn
// change breaks a combo. The combo the hero started goes on, its panel up and its attack bonus in force, through a
// quick and a held free Refresh; a Refresh without the skill passes the turn and the combo is gone.
TEST_F(DuelRulesTest, AFreeRefreshKeepsTheComboThatOnlyATurnChangeBreaks) {
	EnterDuelWithFreeRefreshes(3);
	if (HasFatalFailure()) return;
	Player->Combo = Player->lastCombo = Player->ComboMin - 1;
	const TCardPtr card = PlayableCard(TWeapon::SUIT_MAGIC_DEFENSE);
	ASSERT_TRUE(card);
	Click(card->x, card->y);
	ASSERT_TRUE(RunUntil([] {
		AnswerDialogs();
		return Player->Combo == Player->ComboMin && HerosMoveAwaited();
	}));
	ASSERT_TRUE(GameScreen->ComboPanelIsVisible());
	struct Case {
		const char* name;
		bool skill, held;
	};
	const Case cases[] = {{"free, quick", true, false}, {"free, held", true, true}, {"without the skill", false, false}};
	const TButton& refresh = *GameScreen->RefreshButton;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SaveData->skillsUnlocked[16 - 1] = c.skill ? 2 : 0;
		const int combo = Player->Combo;
		if (c.held)
			HeldClick(refresh.x + refresh.w / 2.0f, refresh.y + refresh.h / 2.0f);
		else
			ClickButton(refresh);
		ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeRefreshingLayout == 1; }, 60)) << "Refresh was pressed";
		int lowest = combo;
		ASSERT_TRUE(RunUntil([&lowest] {
			lowest = std::min(lowest, Player->Combo);
			return GameScreen->duelModeRefreshingLayout == 0;
		}));
		if (!c.skill) {
			EXPECT_EQ(lowest, 0) << "the turn change breaks the combo";
			continue;
		}
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		EXPECT_EQ(lowest, combo) << "the combo was broken";
		EXPECT_EQ(Player->Combo, combo);
		EXPECT_TRUE(GameScreen->ComboPanelIsVisible());
		EXPECT_GT(Hero().GetAttackBonus(), 0);
	}
}

// A haste potion's two extra actions come straight after the drink: the turn the hero drinks it stays his for two
// more moves, and only the third passes it on.
TEST_F(DuelRulesTest, AHastePotionGivesTwoMoreActionsAtOnce) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const auto potion = WearConsumable(TWeapon::ID_HASTE);
	ASSERT_TRUE(potion);
	RunUntil([] { return false; }, 5);
	Click(potion->x + 53, potion->y + 80);
	ASSERT_TRUE(RunUntil([] { return Hero().hasted > 0; }, 200));
	AwaitHerosMove();
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
	EXPECT_EQ(Hero().hasted, 2);
	// The first End Turn keeps the turn; the second passes it.
	const auto endTurn = [this] {
		EXPECT_TRUE(RunUntil([] {
			AnswerDialogs();
			return HerosMoveAwaited() && GameScreen->EndTurnButton->Active && GameScreen->EndTurnButton->visible;
		}));
		ClickButton(*GameScreen->EndTurnButton);
		Frame();
	};
	endTurn();
	bool passed = false;
	EXPECT_TRUE(RunUntil([&passed] {
		passed = passed || !GameScreen->duelModePlayersTurn;
		return HerosMoveAwaited() && GameScreen->EndTurnButton->Active;
	}));
	EXPECT_FALSE(passed);
	EXPECT_EQ(Hero().hasted, 1);
	endTurn();
	EXPECT_TRUE(RunUntil([] { return !GameScreen->duelModePlayersTurn; }, 600));
	EXPECT_EQ(Hero().hasted, 0);
}

// With the free-refresh skill a Refresh in a hasted action keeps the turn and uses up no action: the haste icon still
// says two actions after a quick and a held Refresh, and only the second End Turn after them passes the turn.
TEST_F(DuelRulesTest, AFreeRefreshInAHastedActionLeavesTheHasteAsItWas) {
	EnterDuelWithFreeRefreshes(2);
	if (HasFatalFailure()) return;
	DrinkHaste();
	if (HasFatalFailure()) return;
	// What the haste icon's tool tip says with the pointer on the icon. The frames here run the logic alone; the
	// screen is drawn with them, as the game's loop does, for the drawing shows and places the status icons.
	const auto hasteTip = [this] {
		Game->ScreenDraw();
		const auto& icon = Hero().buffIcons[2];
		if (!icon || !icon->visible) return std::string("no haste icon");
		PointAt(icon->x, icon->y);
		const TToolTip& tip = *GameScreen->toolTip;
		RunUntil(
		    [&tip] {
			    Game->ScreenDraw();
			    return tip.Visible == 1;
		    },
		    600);
		return tip.Visible ? tip.Text : std::string("no tool tip");
	};
	const auto actions = [](int n) {
		return GameText->FindString("Tooltip Haste") + ": " + std::to_string(n) + " " +
		       GameText->FindString(n == 1 ? "Tooltip Action" : "Tooltip Actions");
	};
	EXPECT_EQ(hasteTip(), actions(2));
	const TButton& refresh = *GameScreen->RefreshButton;
	for (const bool held : {false, true}) {
		SCOPED_TRACE(held ? "held" : "quick");
		if (held)
			HeldClick(refresh.x + refresh.w / 2.0f, refresh.y + refresh.h / 2.0f);
		else
			ClickButton(refresh);
		ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeRefreshingLayout == 1; }, 60)) << "Refresh was pressed";
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
		EXPECT_EQ(Hero().hasted, 2);
		EXPECT_EQ(hasteTip(), actions(2));
	}
	Shot("duel-haste-after-free-refresh");

	// The two actions are both still there: End Turn keeps the turn once, then passes it.
	ClickButton(*GameScreen->EndTurnButton);
	bool passed = false;
	ASSERT_TRUE(RunUntil([&passed] {
		AnswerDialogs();
		passed = passed || !GameScreen->duelModePlayersTurn;
		return Hero().hasted < 2 && HerosMoveAwaited();
	}));
	EXPECT_FALSE(passed) << "the first End Turn after the Refreshes passed the turn";
	EXPECT_EQ(hasteTip(), actions(1));
	ClickButton(*GameScreen->EndTurnButton);
	EXPECT_TRUE(RunUntil([] { return !GameScreen->duelModePlayersTurn; }, 600));
	EXPECT_EQ(Hero().hasted, 0);
}

// The shield the hero raises with his defence card in the last of his hasted actions guards him through the enemy's
// turn that follows and falls as his own next turn starts, as any shield does; the card clicked quickly, then, after a
// second potion, held.
TEST_F(DuelRulesTest, AShieldRaisedInTheLastHastedActionFallsAsTheHerosNextTurnStarts) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	const std::shared_ptr<TWeapon> defence = HerosWeapon(TWeapon::SUIT_MAGIC_DEFENSE);
	ASSERT_TRUE(defence);
	Hero().maxHealth = Hero().health = 500;
	for (const bool held : {false, true}) {
		SCOPED_TRACE(held ? "held" : "quick");
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		DrinkHaste();
		if (HasFatalFailure()) return;
		ClickButton(*GameScreen->EndTurnButton);
		ASSERT_TRUE(RunUntil([] {
			AnswerDialogs();
			return Hero().hasted == 1 && HerosMoveAwaited();
		}));
		ASSERT_EQ(GameScreen->duelModePlayersTurn, 1) << "the last extra action";
		ASSERT_EQ(Shields(Hero()), 0);

		defence->FullyCharge();
		if (held)
			HeldClick(defence->x + 53, defence->y + 80);
		else
			Click(defence->x + 53, defence->y + 80);
		int shieldInTheEnemysTurn = -1;
		ASSERT_TRUE(RunUntil(
		    [&] {
			    AnswerDialogs();
			    if (!GameScreen->duelModePlayersTurn) shieldInTheEnemysTurn = Shields(Hero());
			    return shieldInTheEnemysTurn >= 0 && HerosMoveAwaited();
		    },
		    6000));
		EXPECT_EQ(Hero().hasted, 0);
		EXPECT_GT(shieldInTheEnemysTurn, 0) << "the shield guards the hero through the enemy's turn";
		EXPECT_EQ(Shields(Hero()), 0) << "the shield falls as the hero's next turn starts";
	}
}

// With an attack bonus, the hero's fireball, whose blow lands a moment after he casts it, sounds its critical accent
// with the blow and without the fade-in of the accent that comes with a strike's start; the fireball clicked quickly,
// then held.
TEST_F(DuelRulesTest, ADelayedBlowWithAnAttackBonusSoundsItsCriticalAccentWithoutFadeIn) {
	constexpr float onTheBlow = 1.37f, fadingIn = 1.43f;
	if (!EnterDuelMarkingSound("critical_nofadein", onTheBlow)) return;
	const auto fading = SoundBank->Find("critical");
	ASSERT_TRUE(fading && fading->sound);
	fading->pitch = fadingIn;
	// The fireball worn in a free weapon slot.
	const auto fireball = std::dynamic_pointer_cast<TWeapon>(
	    SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(11, 1), 0, 0, 0, 0));
	ASSERT_TRUE(fireball);
	const auto freeSlot = std::find(Hero().weapons.begin(), Hero().weapons.end(), nullptr);
	ASSERT_NE(freeSlot, Hero().weapons.end());
	fireball->SetLocation(static_cast<int>(freeSlot - Hero().weapons.begin()) + 1);
	Hero().SetWeaponCoords();
	ASSERT_GT(fireball->GetHurtDelay(), 0);
	ASSERT_EQ(fireball->criticalDelay, 0);
	Hero().maxHealth = Hero().health = 500;
	Foe().maxHealth = Foe().health = 500;
	for (const bool held : {false, true}) {
		SCOPED_TRACE(held ? "held" : "quick");
		AwaitHerosMove();
		if (HasFatalFailure()) return;
		ASSERT_TRUE(RunUntil([] {
			MixFrame();
			return Game->Channels->CountPlaying() == 0;
		})) << "the enemy's turn has gone quiet";
		Player->Combo = Player->lastCombo = Player->ComboMin + 1;
		ASSERT_GT(Hero().GetAttackBonus(), 0);
		fireball->FullyCharge();
		if (held)
			HeldClick(fireball->x + 53, fireball->y + 80);
		else
			Click(fireball->x + 53, fireball->y + 80);
		ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeAttackAnim != nullptr; }, 40));
		bool accent = false, fadeIn = false;
		RunUntil([&] {
			MixFrame();
			accent = accent || PanOfMarkedSound(onTheBlow).has_value();
			fadeIn = fadeIn || PanOfMarkedSound(fadingIn).has_value();
			return !GameScreen->duelModeAttackAnim;
		});
		EXPECT_TRUE(accent) << "the accent without fade-in";
		EXPECT_FALSE(fadeIn) << "the accent that fades in";
	}
}

// A worn ability spent in a hand is ready again when the next hand of the chapter starts, with no shop between: the
// Screaming Skull armed by a quick click in duel 2-2 and its card taken by a held one, the duel won and its loot
// read, and hand 2-3 entered from the map, where the Skull is charged and a click arms it.
TEST_F(DuelRulesTest, AWornAbilitySpentInOneHandIsReadyAgainWhenTheNextHandStarts) {
	std::shared_ptr<TAbility> skull;
	ReachPreDuelPanel(2, 2, [&skull] {
		SaveData->showTips = 0;
		skull = std::dynamic_pointer_cast<TAbility>(
		    SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(402, 1), 0, 0, 0, 0));
		if (skull) skull->Wear(SaveData->inventory->GetFreeActiveAbilitySlot());
	});
	if (HasFatalFailure()) return;
	ASSERT_TRUE(skull);
	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	// A seasoned hero, who wins the duel.
	Hero().maxHealth = Hero().health = 400;
	const auto centre = [&skull] {
		const float offset = GameScreen->GetPowerupIntroY();
		return std::pair{skull->x + skull->image->w / 2.0f, skull->y + offset + skull->image->h / 2.0f};
	};
	ASSERT_TRUE(skull->IsCharged());
	float x = 0, y = 0;
	std::tie(x, y) = centre();
	ASSERT_EQ(GameScreen->AbilityCardAt(x, y), 0);
	Click(x, y);
	ASSERT_TRUE(RunUntil([] { return GameScreen->PointerPowerupType != nullptr; }, 20)) << "armed";
	for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend() && GameScreen->PointerPowerupType; ++it)
		if ((*it)->tableau && (*it)->inPlay && (*it)->faceUp && (*it)->IsUnblocked(nullptr)) {
			HeldClick((*it)->x, (*it)->y, 4);
			RunUntil([] { return false; }, 3);
		}
	ASSERT_FALSE(GameScreen->PointerPowerupType) << "a card took the Skull";
	ASSERT_FALSE(skull->IsCharged());

	int enemyTurns = 0;
	ASSERT_TRUE(PlayDuel(true, enemyTurns));
	ASSERT_EQ(GameScreen->DuelModeGetPlayerWon(), 1);
	// The results: Loot, each message read, and Next again, until the map.
	ASSERT_TRUE(RunUntil(
	    [this, frame = 0]() mutable {
		    const auto& message = LevelCompleteScreen->CurrentMessage;
		    const auto& next = LevelCompleteScreen->NextButton;
		    if (message && !message->Transitioning)
			    plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
		    else if (!message && LevelCompleteScreen->saved == 1 && next && next->Active && next->visible &&
		             ++frame % 40 == 0)
			    ClickButton(*next);
		    return Game->CurrentTScreen == MapScreen && !Game->Fading();
	    },
	    8000));
	EXPECT_FALSE(skull->IsCharged()) << "spent, as the hand left it";
	EnterHandFromTheMap(2, 3);
	if (HasFatalFailure()) return;
	EXPECT_TRUE(skull->IsCharged()) << "ready as the hand starts";
	ClickButton(*GameScreen->DuelButton);
	ASSERT_TRUE(RunUntil([] {
		AnswerDialogs();
		return !DuelOpeningUnderWay() && !GameScreen->BlockInput;
	}));
	std::tie(x, y) = centre();
	Click(x, y);
	EXPECT_TRUE(RunUntil([&skull] { return GameScreen->PointerPowerupType == skull->HUDPower; }, 20))
	    << "a click arms it";
}

TEST_F(DuelRulesTest, AChapterOpeningDuelFadesTheAmbienceAndFadesItsBattleMusicInAfterTheStoryScene) {
	ReachPreDuelPanel(3, 1);
	if (HasFatalFailure()) return;
	EXPECT_TRUE(storyShown);
	const auto encounter = EnemySpawnList->GetDataForHand(3, 1);
	ASSERT_TRUE(encounter);
	ASSERT_TRUE(Game->SpeechChannel);
	const float full = static_cast<float>(Game->SpeechVolume) / 100.0f;
	EXPECT_FLOAT_EQ(Game->SpeechChannel->Volume(), full);

	// The ambience falls through the intro's last second; the music starts silent and rises (over a fade long
	// enough to be seen frame by frame).
	Game->MusicFadeIn = 500;
	float ambienceMidway = -1, firstMusic = -1;
	PressDuel([&] {
		const auto& intro = *GameScreen->IntroAnim;
		const float finale = Game->CalcAnimLength(1000);
		if (ambienceMidway < 0 && intro.Active && !GameScreen->PreDuelDialogShowing && intro.Counter < finale / 2)
			ambienceMidway = Game->SpeechChannel->Volume();
		if (firstMusic < 0 && Game->MusicIsPlaying()) firstMusic = Game->MusicChannel->Volume();
	});
	if (HasFatalFailure()) return;
	EXPECT_GT(ambienceMidway, 0.0f);
	EXPECT_LT(ambienceMidway, full * 0.6f);
	EXPECT_LT(Game->SpeechChannel->Volume(), 0.05f);
	EXPECT_EQ(Game->MusicName, encounter->musicName + ".ogg");
	ASSERT_TRUE(Game->MusicIsPlaying());
	EXPECT_GE(firstMusic, 0.0f);
	EXPECT_LT(firstMusic, 1.0f);
	RunUntil([] { return false; }, 100);
	EXPECT_FLOAT_EQ(Game->MusicChannel->Volume(), static_cast<float>(Game->GetMusicVolume()) / 100.0f);
}

TEST_F(DuelRulesTest, AnEmptiedTableIsDealtAfreshAndTheRemovingAbilityTakesItsCardsAMomentLater) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	// The hero wears the ability that takes two cards off each new deal.
	const auto ability = SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(505, 1), 0, 0, 0, 0);
	ASSERT_TRUE(ability);
	ability->Wear(SaveData->inventory->GetFreePassiveAbilitySlot());
	ASSERT_TRUE(SaveData->inventory->IsWearingAbility(505));

	const TCardPtr last = PlayableCard(0);
	ASSERT_TRUE(last);
	KeepOnlyOnTable(last);
	for (const auto& card : *Level->cardList)
		if (card->stock) card->revealAlpha = card->revealAlphaDelay = 1.0f;
	Click(last->x, last->y);
	// The refresh hint of a nearly cleared table is read on the way.
	ASSERT_TRUE(RunUntil(
	    [] {
		    AnswerDialogs();
		    return GameScreen->duelModeRefreshingLayout == 1;
	    },
	    600));
	// The reveal of the old cards goes with them.
	for (const auto& card : *Level->cardList)
		EXPECT_EQ(card->revealAlpha, 0.0f);
	int dealt = -1;
	ASSERT_TRUE(RunUntil(
	    [&] {
		    const bool slidOut = GameScreen->RefreshAnim && !GameScreen->RefreshAnim->Active;
		    if (dealt < 0 && slidOut && !GameScreen->CardsAppearAnim->Active && GameScreen->WaitForFlipAnim->Active)
			    dealt = Level->cardList->CountTableau();
		    return dealt >= 0 && !GameScreen->WaitForFlipAnim->Active;
	    },
	    600));
	EXPECT_EQ(Level->cardList->CountTableau(), dealt - 2);
	ASSERT_TRUE(RunUntil([] { return GameScreen->duelModeRefreshingLayout == 0; }, 600));
	EXPECT_EQ(GameScreen->RefreshButton->Clicked, 0);
	EXPECT_EQ(GameScreen->duelModePlayersTurn, 1);
}

// A story potion uncovered on the hero's turn joins his consumables at once: it stands in their column beside his
// panel, clear of the one he already carries, with the pictures of its drinking loaded, and shows itself enlarged
// before it shrinks into its place.
TEST_F(DuelRulesTest, AStoryConsumableFoundMidDuelJoinsTheHerosConsumablesShownEnlarged) {
	std::shared_ptr<TCollectibleCard> carried;
	ReachPreDuelPanel(1, 2, [&carried] {
		carried =
		    SaveData->inventory->AddFromTemplate(CollectibleCardList->GetTemplate(TWeapon::ID_HASTE, 1), 0, 0, 0, 0);
		carried->Wear(SaveData->inventory->GetFreeGearSlot(0));
	});
	if (HasFatalFailure()) return;
	PressDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(carried && carried->wearing);
	ASSERT_GT(SaveData->inventory->GetFreeGearSlot(1), 0);

	// A card under a free card becomes the story potion, with every other card over it taken away.
	TCardPtr cover, item;
	for (const auto& free : *Level->cardList)
		if (!item && free->tableau && free->inPlay && free->faceUp && free->normal && free->IsUnblocked(nullptr))
			for (const auto& under : *Level->cardList)
				if (!item && under->tableau && under->listPosition < free->listPosition && under->Overlaps(*free)) {
					cover = free;
					item = under;
				}
	ASSERT_TRUE(cover && item);
	item->normal = 0;
	item->specialType = TCard::SPECIAL_STORY;
	item->value = TWeapon::ID_HEALING_ELIXIR;
	item->LoadStoryImage();
	item->SetFaceUp(1);
	item->CalcImage();
	for (auto it = Level->cardList->begin(); it != Level->cardList->end();) {
		const bool blocker = *it != item && *it != cover && (*it)->tableau &&
		                     (*it)->listPosition > item->listPosition && (*it)->Overlaps(*item);
		it = blocker ? Level->cardList->erase(it) : std::next(it);
	}
	const int top = Level->topFoundationCard->value;
	cover->value = top == 10 ? 1 : top + 1;
	cover->CalcImage();

	Click(cover->x, cover->y);
	std::shared_ptr<TWeapon> found;
	float firstGrowth = 0;
	ASSERT_TRUE(RunUntil([&] {
		AnswerDialogs();
		for (const auto& card : Hero().consumable)
			if (card && card->ID == TWeapon::ID_HEALING_ELIXIR) found = card;
		if (found) firstGrowth = found->ScaleOnMO;
		return found != nullptr;
	}));
	Shot("duel-story-potion-found");
	EXPECT_GT(firstGrowth, 3.0f);
	EXPECT_TRUE(found->ParticleImage);
	const auto held = std::find_if(Hero().consumable.begin(), Hero().consumable.end(),
	                               [&carried](const auto& card) { return card && card == carried; });
	ASSERT_NE(held, Hero().consumable.end());
	EXPECT_FLOAT_EQ(found->x, (*held)->x);
	EXPECT_GE(std::fabs(found->y - (*held)->y), 20.0f);
	// Left alone under no pointer, it shrinks into its place.
	PointAt(10, 10);
	EXPECT_TRUE(RunUntil([&found] {
		AnswerDialogs();
		return found->ScaleOnMO <= 1.0f;
	}));
	Shot("duel-story-potion-placed");
}

// The hero's counter-attack is announced by its word rising from where he stands, as the other combat words do;
// only the overkill bonus pops in.
TEST_F(DuelRulesTest, TheCounterAttacksWordRisesFromTheHeroWithoutPoppingIn) {
	EnterDuel();
	AwaitHerosMove();
	if (HasFatalFailure()) return;
	// Both counter-attack skills learnt, and enough blows taken since the last counter that the next one is sure.
	SaveData->skillsUnlocked[1] = SaveData->skillsUnlocked[2] = 2;
	GameScreen->AttacksSinceCounterAttack = 5;
	ASSERT_EQ(SaveData->GetPercentCounterAttack(), 100);
	const std::string word = GameText->FindString("counter");
	std::shared_ptr<TParticle> text;
	float startY = 0, scale = 0;
	int enemyTurns = 0;
	PlayDuel(false, enemyTurns, [&] {
		if (text) return;
		for (const auto& particle : HUDParticles->Items())
			if (particle->Label && particle->Label->Text == word) {
				text = particle;
				startY = particle->y;
				scale = particle->ScaleX;
				Shot("duel-counter-word");
				// The duel need not go on once the word has shown.
				Foe().health = 0;
			}
	});
	ASSERT_TRUE(text);
	const float heroY = Hero().y + 304;
	EXPECT_LE(startY, heroY);
	EXPECT_GT(startY, heroY - 10);
	EXPECT_FLOAT_EQ(scale, 1.0f);
	EXPECT_TRUE(text->PhaseList.empty());
}

// A combo the hero starts in a duel sounds at his side of the screen.
TEST_F(DuelRulesTest, AComboTheHeroStartsSoundsAtHisSide) {
	constexpr float marked = 1.37f;
	if (!EnterDuelMarkingSound("combo_start", marked)) return;
	Player->Combo = Player->lastCombo = Player->ComboMin - 1;
	const TCardPtr card = PlayableCard(TWeapon::SUIT_MAGIC_DEFENSE);
	ASSERT_TRUE(card);
	Click(card->x, card->y);
	std::optional<float> pan;
	ASSERT_TRUE(RunUntil(
	    [&] {
		    MixFrame();
		    return (pan = PanOfMarkedSound(marked)).has_value();
	    },
	    50));
	EXPECT_EQ(Player->Combo, Player->ComboMin);
	EXPECT_FLOAT_EQ(*pan, -0.5f);
}

// The hero's fall shows his death skull and sounds at his side: no hand of the game is a training hand, where he
// would fall quietly in his day clothes.
TEST_F(DuelRulesTest, TheHerosFallShowsHisSkullAndSoundsAtHisSide) {
	constexpr float marked = 1.29f;
	if (!EnterDuelMarkingSound("death", marked)) return;
	Hero().health = 1;
	std::optional<float> pan;
	int enemyTurns = 0;
	PlayDuel(false, enemyTurns, [&] {
		MixFrame();
		if (!pan && Hero().health <= 0) pan = PanOfMarkedSound(marked);
	});
	EXPECT_LE(Hero().health, 0);
	EXPECT_TRUE(Hero().deathSkull);
	ASSERT_TRUE(pan);
	EXPECT_FLOAT_EQ(*pan, -0.5f);
}

// Pressing Duel fades the tips that can be closed and leaves the one the pointer holds up: a joker in the fan
// pointed at while the pre-duel panel shows keeps its tip through the panel's slide.
TEST_F(DuelRulesTest, PressingDuelFadesOnlyTheTipsThatCanBeClosed) {
	ReachPreDuelPanel(1, 2, [] { SaveData->wildcards[0] = 0; });
	if (HasFatalFailure()) return;
	SaveData->showTips = 1;
	TCardPtr joker;
	for (const auto& card : *Level->cardList)
		if (card->fan && card->IsJoker()) joker = card;
	ASSERT_TRUE(joker);
	// The Duel button's own arrow is a tip that can be closed.
	Tutorial->ShowDuelButtonTip();
	ASSERT_GT(Tutorial->TipArrowsCount, 0);
	PointAt(joker->x, joker->y);
	// The fan joker's tip, which belongs to the joker and says what a joker in the fan does.
	const std::string header = GameText->FindString("Hint Joker Header");
	const auto jokerTip = [&header, &joker]() -> std::shared_ptr<TDynamicTip> {
		for (int i = 0; i < Tutorial->TipsCount; ++i) {
			const auto& tip = Tutorial->Tips[static_cast<size_t>(i)];
			if (tip->_headerText == header && tip->tagObject == joker) return tip;
		}
		return nullptr;
	};
	ASSERT_TRUE(RunUntil([&] { return jokerTip() && jokerTip()->_fadeLevel >= 1.0f; }, 600));
	const auto tip = jokerTip();
	ASSERT_FALSE(tip->CanClose());
	Shot("duel-joker-tip");

	// Enter presses Duel with the pointer still on the joker.
	plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_RETURN, 0, 0});
	ASSERT_TRUE(RunUntil([] { return !GameScreen->PreDuelDialogShowing; }, 20));
	RunUntil([] { return false; }, 60);
	Shot("duel-joker-tip-after-duel");
	EXPECT_EQ(Tutorial->TipArrowsCount, 0);
	EXPECT_EQ(jokerTip(), tip);
	EXPECT_FLOAT_EQ(tip->_fadeLevel, 1.0f);
}

// The hands that teach the enemy's panel point on to the Equip button once the player has opened the panel.
class EnemyInfoLessonTest : public DuelRulesTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EnemyInfoLessonTest, TheEnemysInfoButtonPointsOnToEquip) {
	const auto [chapter, hand] = GetParam();
	ReachPreDuelPanel(chapter, hand);
	if (HasFatalFailure()) return;
	SaveData->showTips = 1;
	const TButton& equip = *GameScreen->EquipButton;
	const auto pointsAtEquip = [&equip] {
		for (int i = 0; i < Tutorial->TipArrowsCount; ++i) {
			const auto& arrow = *Tutorial->TipArrows[static_cast<size_t>(i)];
			if (arrow.x < equip.x && arrow.x > equip.x - 150) return true;
		}
		return false;
	};
	EXPECT_FALSE(pointsAtEquip());
	const auto& info = GameScreen->enemy->combatStats->infoButton;
	ASSERT_TRUE(info);
	ClickButton(*info);
	EXPECT_TRUE(RunUntil(pointsAtEquip, 60));
	EXPECT_EQ(GameScreen->enemy->combatStats->characterInfoPanelVisible, 1);
}

INSTANTIATE_TEST_SUITE_P(HandsThatTeachIt, EnemyInfoLessonTest,
                         ::testing::Values(std::pair{2, 6}, std::pair{3, 4}, std::pair{3, 8}), [](const auto& hand) {
	                         return "Hand" + std::to_string(hand.param.first) + "_" + std::to_string(hand.param.second);
                         });

// On the shop the enemy's info button is the shop's: its click starts the shop's tool tip afresh, which then names
// what the button does now that the panel has opened or closed.
TEST_F(DuelRulesTest, OnTheShopTheEnemysInfoButtonRenewsTheShopsToolTip) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	ClickButton(*GameScreen->EquipButton);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
	const auto& stats = *GameScreen->enemy->combatStats;
	ASSERT_TRUE(stats.infoButton);
	const TButton& info = *stats.infoButton;
	const TToolTip& tip = *ShopScreen->iconsToolTip;
	const auto wording = [&stats] {
		return GameText->FindString(stats.characterInfoPanelVisible == 1 ? "Tooltip Info Close Button"
		                                                                 : "Tooltip Info Button");
	};
	PointAt(info.x + info.w / 2.0f, info.y + info.h / 2.0f);
	ASSERT_TRUE(RunUntil([&] { return tip.Visible && tip.Text == wording(); }, 600));
	const int panel = stats.characterInfoPanelVisible;
	Shot("shop-info-tip-before");

	ClickButton(info);
	ASSERT_TRUE(RunUntil([&] { return stats.characterInfoPanelVisible != panel; }, 20));
	EXPECT_TRUE(RunUntil([&] { return tip.Visible && tip.Text == wording(); }, 600)) << tip.Text;
	Shot("shop-info-tip-after");
}

// On the shop the enemy's info button answers whatever state the table was left in: a table card caught on its way
// when Equip was pressed waits there for the hand's return, and does not hold the shop's preview.
TEST_F(DuelRulesTest, OnTheShopTheEnemysInfoButtonAnswersWhateverTheTableWasLeftDoing) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	const TCardPtr card = FreeCard();
	ASSERT_TRUE(card);
	ClickButton(*GameScreen->EquipButton);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
	card->moving = 1;
	const auto& stats = *GameScreen->enemy->combatStats;
	ASSERT_TRUE(stats.infoButton);
	const int panel = stats.characterInfoPanelVisible;
	ClickButton(*stats.infoButton);
	EXPECT_TRUE(RunUntil([&] { return stats.characterInfoPanelVisible != panel; }, 20));
	card->moving = 0;
}

TEST_F(DuelRulesTest, TheEnemyStaysForTheTripToEquipAndGoesWhenThePlayScreenIsLeft) {
	ReachPreDuelPanel();
	if (HasFatalFailure()) return;
	const auto enemy = GameScreen->enemy;
	ClickButton(*GameScreen->EquipButton);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == ShopScreen && !Game->Fading(); }));
	EXPECT_EQ(GameScreen->enemy, enemy);

	// Back at the table, the hand is left for the title.
	Game->DestinationTScreen = GameScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == GameScreen && !Game->Fading(); }));
	ASSERT_TRUE(GameScreen->enemy);
	Game->DestinationTScreen = TitleScreen;
	Game->GameFade->Init(static_cast<float>(DefaultFadeMs), 1, Game->MusicChannel, 0, 0, nullptr);
	ASSERT_TRUE(RunUntil([] { return Game->CurrentTScreen == TitleScreen && !Game->Fading(); }));
	EXPECT_FALSE(GameScreen->enemy);
}

} // namespace
