// The HUD power-ups on a dealt hand through the real loop: arming by a worn ability's click, the targets they take,
// what they do to the table once their effects land and where their landings burst, cancelling that returns the
// charge, the refusals, and the invariants of the change of number and the shuffle.

#include "duel/Ability.h"
#include "duel/Inventory.h"
#include "effects/PowerupEffects.h"
#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/SteamAchievementList.h"
#include "shell/Achievements.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "tests/table/PlayScreenFixture.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Label.h"
#include "toolkit/GameText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class PowerupTest : public PlayScreenTest {
protected:
	void SetUp() override {
		PlayScreenTest::SetUp();
		UsePowerupEffects();
		ImageBank->LoadAnim("Particles/AbilityParticles/Lightning", 132, 150, 0, 3, -1, 1);
		ImageBank->Load("CollectibleCards/DimCard", "", -1, 0);
		// The coin that created gold turns into.
		ImageBank->Load("Story Items/Large/StoryItem1000", "StoryItem1000large", -1, 1);
		for (const char* art :
		     {"activeAbilityArt_willowwisp", "activeAbilityArt_screamingskull", "activeAbilityArt_northerngale",
		      "activeAbilityArt_druidicrunes", "activeAbilityArt_handofpower", "activeAbilityArt_glowingeyes",
		      "activeAbilityArt_hammerofthegods", "activeAbilityArt_castle", "activeAbilityArt_treeoffate",
		      "activeAbilityArt_sameSuit", "activeAbilityArt_fallingrocks"})
			ImageBank->Load(std::string("CollectibleCards/") + art, "", -1, 0);
		for (const char* sound :
		     {"Bonuses/Stake", "Bonuses/active_druidic", "Bonuses/active_glowingeyes", "Bonuses/active_hammer",
		      "Bonuses/active_handofpower", "Bonuses/active_pillar", "Bonuses/active_thecastle",
		      "Bonuses/active_skull_hit", "Bonuses/active_skull_whoosh", "Bonuses/active_thunderblast",
		      "Bonuses/active_northern_gale", "Bonuses/active_tree", "Bonuses/active_willowisp",
		      "Bonuses/active_falling_rocks", "Bonuses/sfx_ability_crystalball", "clicks/InvalidClick",
		      "HUD/gameplay_ability_ready"})
			SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
		StartHand(1, 1);
		PlayThroughIntro();
		Settle();
		// Past the first hand, where abilities are not yet taught.
		SaveData->hand = 3;
	}
	void Settle() {
		ASSERT_TRUE(RunUntil([] {
			return Level->cardList->CountMoving(1, 1) == 0 && !GameScreen->BlockInput && !GameScreen->BlockStockInput &&
			       !GameScreen->HUDPowerupBlockInput;
		}));
	}
	// Wears the ability of that item number in the first slot, charged, and puts it on the HUD.
	std::shared_ptr<TAbility> Wear(int id, int slot = 1) {
		if (slot == 1) SaveData->inventory->clear();
		// The power-up each ability arms, as the catalogue links them.
		static const std::map<int, size_t> powers = {{400, 0}, {402, 1}, {403, 2}, {401, 3}, {405, 4}, {406, 5},
		                                             {404, 6}, {408, 7}, {407, 8}, {410, 9}, {409, 10}};
		auto ability = std::make_shared<TAbility>();
		ability->ID = id;
		ability->AbilityType = TAbility::TYPE_ACTIVE;
		ability->HUDPower = HUDPowerups[powers.at(id)];
		ability->wearing = slot;
		// Drawn as the HUD draws it: the small card picture, dimmed by its charge.
		ability->drawChargeState = 1;
		ability->smallImageName = "activeAbilityArt_glowingeyes";
		ability->SetAllImages();
		ability->chargeMax = 3;
		ability->FullyCharge();
		SaveData->inventory->push_back(ability);
		GameScreen->PositionCurrentAbilities();
		return ability;
	}
	// The middle of the worn ability's card where it shows on the bottom panel.
	static void CardPoint(float& x, float& y, int slot = 0) {
		const auto& ability = *GameScreen->currentAbilities[static_cast<size_t>(slot)];
		x = ability.x + static_cast<float>(ability.image->w) / 2;
		y = (ability.y + GameScreen->GetPowerupIntroY() + static_cast<float>(VirtualHeight)) / 2;
	}
	// A press held for a few ticks and let go, as a hand on the mouse does.
	void ClickSlot(int slot = 0) {
		float x = 0, y = 0;
		CardPoint(x, y, slot);
		const int realX = RoundToInt((x + Game->vxOff) / Game->VirtualRatioX);
		const int realY = RoundToInt((y + Game->vyOff) / Game->VirtualRatioY);
		plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, realX, realY});
		Frame(5);
		plat::PushEvent({plat::EVENT_MOUSEDOWN, 1, realX, realY});
		for (int tick = 0; tick < 4; ++tick)
			Frame(5);
		plat::PushEvent({plat::EVENT_MOUSEUP, 1, realX, realY});
		Frame(5);
	}
	// The hand dealt again, played up to the table.
	void Redeal() {
		SaveData->hand = 1;
		GameScreen->RestartLevel(0, 0);
		PlayThroughIntro();
		Settle();
		SaveData->hand = 3;
	}
	static std::vector<TCardPtr> Free() {
		std::vector<TCardPtr> cards;
		for (auto it = Level->cardList->rbegin(); it != Level->cardList->rend(); ++it)
			if ((*it)->tableau && (*it)->inPlay && (*it)->normal && (*it)->lockCounter <= 0 &&
			    (*it)->IsUnblocked(nullptr))
				cards.push_back(*it);
		return cards;
	}
	static bool OnTable(const TCardPtr& card) {
		return std::find(Level->cardList->begin(), Level->cardList->end(), card) != Level->cardList->end();
	}
	// Runs the loop until the power-up has finished (its effects landed).
	bool RunUntilDone(size_t index) {
		return RunUntil([index] { return !HUDPowerups[index]->isActive && !GameScreen->HUDPowerupBlockInput; }, 4000);
	}
};

TEST_F(PowerupTest, AChargedAbilityArmsItsPowerUpAndACancelGivesTheChargeBack) {
	for (int id : {406, 402}) {
		auto ability = Wear(id);
		auto power = ability->HUDPower;
		ASSERT_TRUE(power);
		ClickSlot();
		EXPECT_EQ(power->isActive, 1) << id;
		EXPECT_EQ(GameScreen->PointerPowerupType, power);
		EXPECT_EQ(GameScreen->PointerIsTarget(), 1);
		ASSERT_TRUE(Game->Mouse->Image2);
		EXPECT_EQ(ability->chargeCurrent, 0);
		// A click beside every card drops it: the pointer is the arrow again and the charge is back.
		Click(1800, 300);
		Frame(5);
		EXPECT_EQ(power->isActive, 0) << id;
		EXPECT_FALSE(GameScreen->PointerPowerupType);
		EXPECT_FALSE(Game->Mouse->Image2);
		EXPECT_EQ(ability->chargeCurrent, 3) << id;
		EXPECT_FALSE(power->LinkedAbility);
		Settle();
	}
}

TEST_F(PowerupTest, AnAbilityUnderThePointerGrowsAfterAMomentAndIsDrawnOverTheTable) {
	ImageBank->Load("CollectibleCards/ChargedCardGlow", "", -1, 0);
	auto ability = Wear(400);
	// The growth a worn copy has: up to twice its size, after half a second of hovering.
	ability->SetupScaleOnMO(2, 0.1f, 0.2f, 500);
	float x = 0, y = 0;
	CardPoint(x, y);
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, RoundToInt((x + Game->vxOff) / Game->VirtualRatioX),
	                 RoundToInt((y + Game->vyOff) / Game->VirtualRatioY)});
	Frame(5);
	EXPECT_FLOAT_EQ(ability->ScaleOnMO, 1.0f) << "not at once";
	ASSERT_TRUE(RunUntil([&] { return ability->ScaleOnMO >= 2.0f; }, 400));
	GameScreen->DrawHUDPowers(GameScreen->GetPowerupIntroY());
	EXPECT_EQ(GameScreen->expandedAbilityCard, ability);
	plat::PushEvent({plat::EVENT_MOUSEMOVE, 0, 10, 10});
	ASSERT_TRUE(RunUntil([&] { return ability->ScaleOnMO <= 1.0f; }, 400));
	GameScreen->DrawHUDPowers(GameScreen->GetPowerupIntroY());
	EXPECT_FALSE(GameScreen->expandedAbilityCard);
}

TEST_F(PowerupTest, AnAbilityThatIsNotChargedOrAPowerUpWithoutAMoveKeepsItsCharge) {
	auto ability = Wear(405);
	ability->chargeCurrent = 1;
	ClickSlot();
	EXPECT_FALSE(GameScreen->PointerPowerupType);
	// With a card on its way the power-up has no valid move: refused, the charge kept.
	ability->FullyCharge();
	Free().front()->moving = 1;
	EXPECT_EQ(ability->HUDPower->HasValidMove(), 0);
	EXPECT_EQ(ability->Use(), 0);
	EXPECT_EQ(ability->chargeCurrent, 3);
	Free().front()->moving = 0;
	for (auto& card : *Level->cardList)
		card->moving = 0;
	GameScreen->BlockTableauInput = 1;
	EXPECT_EQ(ability->Use(), 0);
	GameScreen->BlockTableauInput = 0;
	EXPECT_EQ(ability->Use(), 1);
	EXPECT_EQ(ability->chargeCurrent, 0);
}

// A click where an ability and a card lie one over the other goes to the one drawn on top: the tableau lies under
// the HUD's abilities, the stock over them.
TEST_F(PowerupTest, AClickOnAnAbilityOverACardGoesToWhicheverIsDrawnOnTop) {
	auto ability = Wear(404);
	float x = 0, y = 0;
	CardPoint(x, y);
	TCardPtr card;
	for (const TCardPtr& free : Free())
		if (Level->ValidPlay(*free)) card = free;
	ASSERT_TRUE(card) << "a playable card";
	card->x = card->ox = x;
	card->y = card->oy = y;
	ClickSlot();
	EXPECT_EQ(ability->HUDPower->isActive, 1) << "the ability over the card took the click";
	EXPECT_TRUE(card->tableau && OnTable(card)) << "and the card under it stayed";
	EXPECT_EQ(card->moving, 0);
	Click(1800, 300);
	Frame(5);
	ASSERT_EQ(ability->HUDPower->isActive, 0);
	ASSERT_EQ(ability->chargeCurrent, 3);

	card->x = card->ox = 960;
	card->y = card->oy = 300;
	// The first hand's lesson holds the stock while a card can be played; it has been learnt.
	Tutorial->ClearTips();
	const TCardPtr stock = Level->topStockCard;
	ASSERT_TRUE(stock && stock->inPlay);
	stock->x = x;
	stock->y = y;
	ClickSlot();
	EXPECT_EQ(ability->HUDPower->isActive, 0) << "the stock card over the ability took the click";
	EXPECT_EQ(ability->chargeCurrent, 3);
	EXPECT_TRUE(stock->moving || stock->foundation) << "and was turned";
}

// Each targeted power-up armed, fired at a free card and run until its effects have landed.
TEST_F(PowerupTest, TargetedPowerUpsChangeTheTableWhenTheirEffectsLand) {
	struct Case {
		int id;
		size_t index;
		std::function<void(const TCardPtr& target, int valueBefore, size_t tableauBefore)> check;
	};
	const std::vector<Case> cases = {
	    {402, 1, [](const TCardPtr& t, int, size_t) { EXPECT_FALSE(OnTable(t)); }},
	    {406, 5,
	     [](const TCardPtr& t, int, size_t) {
		     EXPECT_EQ(t->wildcard, 1);
		     EXPECT_EQ(t->value, 0);
		     EXPECT_EQ(t->normal, 0);
	     }},
	    {401, 3,
	     [](const TCardPtr& t, int before, size_t) {
		     EXPECT_NE(t->value, before);
		     EXPECT_EQ(Level->ValidPlay(*t), 1);
	     }},
	    {404, 6,
	     [](const TCardPtr& t, int, size_t before) {
		     EXPECT_FALSE(OnTable(t));
		     const auto removed = before - static_cast<size_t>(Level->cardList->CountTableau());
		     EXPECT_GE(removed, 1u);
		     EXPECT_LE(removed, 3u);
	     }},
	    {405, 4,
	     [this](const TCardPtr& t, int, size_t) {
		     EXPECT_FALSE(OnTable(t));
		     // The coin pays as its picture fades, after the card has left the table.
		     EXPECT_TRUE(RunUntil([] { return Player->levelGoldCollected == 25; }, 400));
	     }},
	    {409, 10,
	     [](const TCardPtr& t, int, size_t before) {
		     EXPECT_FALSE(OnTable(t));
		     const auto removed = before - static_cast<size_t>(Level->cardList->CountTableau());
		     EXPECT_GE(removed, 1u);
		     EXPECT_LE(removed, 3u);
	     }},
	    {407, 8,
	     [](const TCardPtr& t, int, size_t) {
		     EXPECT_FALSE(OnTable(t));
		     const auto playable = Level->cardList->GetPlayableCardsList(nullptr);
		     for (const auto& card : *playable)
			     EXPECT_NE(card->suit, t->suit);
	     }},
	    {410, 9,
	     [](const TCardPtr& t, int, size_t) {
		     const auto playable = Level->cardList->GetPlayableCardsList(nullptr);
		     for (const auto& card : *playable)
			     EXPECT_EQ(card->suit, t->suit);
	     }},
	};
	for (const auto& test : cases) {
		Redeal();
		Player->levelGoldCollected = 0;
		auto ability = Wear(test.id);
		// The change of suit needs playable cards of two suits.
		auto free = Free();
		ASSERT_GE(free.size(), 2u);
		if (test.index == 9) free[1]->suit = (free[0]->suit + 1) % 3, free[1]->CalcImage();
		ClickSlot();
		ASSERT_EQ(HUDPowerups[test.index]->isActive, 1) << test.id;
		auto target = free[0];
		const int value = target->value;
		const auto tableau = static_cast<size_t>(Level->cardList->CountTableau());
		Click(target->x, target->y);
		Frame(5);
		EXPECT_FALSE(GameScreen->PointerPowerupType) << test.id;
		EXPECT_EQ(GameScreen->UndoButton->Disabled, 1);
		EXPECT_EQ(Player->UsedPowerup1, 1) << test.id;
		ASSERT_TRUE(RunUntilDone(test.index)) << test.id;
		SCOPED_TRACE(test.id);
		test.check(target, value, tableau);
		EXPECT_FALSE(HUDPowerups[test.index]->LinkedAbility);
	}
}

TEST_F(PowerupTest, PowerUpsWithoutATargetStartAtOnceAndFinishOnTheirOwn) {
	for (auto [id, index, most] : {std::tuple{403, size_t{2}, 2}, {408, size_t{7}, 4}, {400, size_t{0}, 0}}) {
		Redeal();
		Wear(id);
		std::multiset<int> before;
		for (const auto& card : *Level->cardList)
			if (card->tableau || card->stock) before.insert(card->value * 10 + card->suit);
		const int tableau = Level->cardList->CountTableau();
		ClickSlot();
		EXPECT_FALSE(GameScreen->PointerPowerupType) << id;
		EXPECT_EQ(HUDPowerups[index]->isActive, 1) << id;
		ASSERT_TRUE(RunUntilDone(index)) << id;
		const int removed = tableau - Level->cardList->CountTableau();
		if (most > 0) {
			EXPECT_GE(removed, 1) << id;
			EXPECT_LE(removed, most) << id;
		} else {
			// The shuffle exchanges cards: the same cards, in other places, none moved away for good.
			std::multiset<int> after;
			for (const auto& card : *Level->cardList)
				if (card->tableau || card->stock) after.insert(card->value * 10 + card->suit);
			EXPECT_EQ(after, before);
			for (const auto& card : *Level->cardList)
				EXPECT_EQ(card->offx + card->offy, 0);
		}
	}
}

TEST_F(PowerupTest, UsingAllThreeWornAbilitiesInOneHandEarnsItsAchievement) {
	RegisterAchievements();
	const std::tuple<int, size_t> worn[] = {{403, 2}, {408, 7}, {400, 0}};
	for (int slot = 0; slot < 3; ++slot)
		Wear(std::get<0>(worn[slot]), slot + 1);
	ASSERT_EQ(GameScreen->totalAbilities, 3);
	for (int slot = 0; slot < 3; ++slot) {
		EXPECT_EQ(SteamAchievements->GetAchievement("PowerupsUsed"), 0) << slot << " used so far";
		const size_t index = std::get<1>(worn[slot]);
		ClickSlot(slot);
		ASSERT_EQ(HUDPowerups[index]->isActive, 1) << slot;
		ASSERT_TRUE(RunUntilDone(index)) << slot;
		Settle();
	}
	EXPECT_EQ(SteamAchievements->GetAchievement("PowerupsUsed"), 1);
	// Earned at once, it is in the record a later start reads.
	SteamAchievements->ClearAllStates();
	SteamAchievements->LoadAchievements();
	EXPECT_EQ(SteamAchievements->GetAchievement("PowerupsUsed"), 1);
}

TEST_F(PowerupTest, CreatedGoldGrowsOutOfItsCardAsACoinThatPaysAsItFades) {
	const auto coin = ImageBank->Find("StoryItem1000large", 0);
	Player->levelGoldCollected = 0;
	Wear(405);
	auto target = Free().front();
	ClickSlot();
	Click(target->x, target->y);
	auto coinShown = [&coin] {
		for (const auto& particle : CardParticles->Items())
			if (particle->image == coin) return true;
		return false;
	};
	ASSERT_TRUE(RunUntil(coinShown, 600));
	EXPECT_EQ(Player->levelGoldCollected, 0) << "the coin has not paid yet";
	ASSERT_TRUE(RunUntil([] { return Player->levelGoldCollected == 25; }, 600));
	bool text = false;
	for (const auto& particle : EffectParticles->Items())
		text = text || (particle->Label && particle->Label->Text == "+25 " + GameText->FindString("Gold"));
	EXPECT_TRUE(text);
}

TEST_F(PowerupTest, ARechargeCardChargesAWornAbilityWithItsChargedSparkle) {
	auto ability = Wear(405);
	ability->ClearCharge();
	auto card = Free().front();
	card->normal = 0;
	card->specialType = TCard::SPECIAL_RECHARGE;
	card->CalcImage();
	EffectParticles->Clear();
	Click(card->x, card->y);
	Frame(5);
	EXPECT_EQ(ability->IsCharged(), 1);
	// The sparkle's ring stands over the ability's card.
	const float cx = std::trunc(ability->x + ability->w2), cy = std::trunc(ability->y + ability->h2) - 35;
	bool ring = false;
	for (const auto& particle : EffectParticles->Items())
		ring = ring || (particle->image == ImageBank->Find("ParticleRingWhite", 0) && std::fabs(particle->x - cx) < 2 &&
		                std::fabs(particle->y - cy) < 2);
	EXPECT_TRUE(ring);
}

TEST_F(PowerupTest, TheCrystalBallShowsTheFaceDownCardsForAWhileAndThenHidesThemAgain) {
	auto& ball = *HUDPowerups[11];
	ASSERT_EQ(ball.CheckIsClicked(0, 0), 1);
	for (int tick = 0; tick < 280; ++tick)
		Frame(5);
	float shown = 0;
	for (const auto& card : *Level->cardList)
		if (card->tableau) shown = std::max(shown, card->revealAlpha);
	EXPECT_GT(shown, 0.5f);
	EXPECT_TRUE(RunUntilDone(11));
	for (const auto& card : *Level->cardList)
		EXPECT_EQ(card->revealAlpha, 0);
}

TEST_F(PowerupTest, ChangeSuitIsRefusedWhenEveryPlayableCardHasOneSuit) {
	for (const auto& card : *Level->cardList)
		if (card->tableau) card->suit = 1;
	EXPECT_EQ(HUDPowerups[9]->HasValidMove(), 0);
	Free().front()->suit = 2;
	EXPECT_EQ(HUDPowerups[9]->HasValidMove(), 1);
}

TEST_F(PowerupTest, ANewNumberAlwaysDiffersAndPlaysOverManySeeds) {
	auto& change = dynamic_cast<TChangeNumberHUD&>(*HUDPowerups[3]);
	auto card = Free().front();
	for (uint32_t seed = 1; seed <= 300; ++seed) {
		SeedRandomInt(seed);
		Level->topFoundationCard->value = static_cast<int>(seed % 10) + 1;
		Level->topFoundationCard->wildcard = 0;
		card->value = static_cast<int>((seed * 7) % 10) + 1;
		const int old = card->value;
		change.isActive = 1;
		change.selectedCard = card;
		change.m_Stage = 0;
		change.m_StageTimer = 0;
		change.Update(Game->CalcAnimLength(700));
		ASSERT_NE(card->value, old) << seed;
		ASSERT_EQ(ValuesAreAdjacent(card->value, Level->topFoundationCard->value), 1) << seed;
	}
}

TEST_F(PowerupTest, AShuffleThatFindsNoAcceptableLayoutLeavesTheTableAsItWas) {
	auto& shuffle = dynamic_cast<TShuffleHUD&>(*HUDPowerups[0]);
	// Every card a skull and one of them under a bow: each attempt leaves a skull with a bow and is refused.
	std::map<TCardPtr, std::tuple<int, int, int>> before;
	const auto shuffleList = Level->cardList->GetShuffleList();
	for (const auto& card : *shuffleList) {
		shuffle.spinnable.push_back(card);
		card->specialType = TCard::SPECIAL_SKULL;
		card->value = RandomInt(1, 10);
		before[card] = {card->value, card->suit, card->specialType};
	}
	ASSERT_GE(shuffle.spinnable.size(), 3u);
	shuffle.spinnable.front()->bow = 1;
	EXPECT_EQ(shuffle.Randomize(), 0);
	for (const auto& [card, identity] : before)
		EXPECT_EQ(std::make_tuple(card->value, card->suit, card->specialType), identity);
}

// The pictures that the change of suit and the removal of a stack drop onto their cards stop above them; the burst of
// each hit goes off on the card it strikes: one ring of a landing on the middle of every card that changed its suit or
// left the table, and none elsewhere.
TEST_F(PowerupTest, TheDroppedPicturesBurstOnTheCardsTheyStrike) {
	const auto ring = ImageBank->Find("ParticleRingWhite", 0);
	for (auto [id, index] : {std::pair{410, size_t{9}}, {409, size_t{10}}}) {
		SCOPED_TRACE(id);
		Redeal();
		Wear(id);
		auto free = Free();
		ASSERT_GE(free.size(), 2u);
		if (index == 9) free[1]->suit = (free[0]->suit + 1) % 3, free[1]->CalcImage();
		struct Place {
			TCardPtr card;
			float x, y;
			int suit;
		};
		std::vector<Place> before;
		for (const auto& card : *Level->cardList)
			if (card->tableau) before.push_back({card, card->x, card->y, card->suit});
		ClickSlot();
		ASSERT_EQ(HUDPowerups[index]->isActive, 1);
		Click(free[0]->x, free[0]->y);
		Frame(5);
		// The rings alive at the last frame, held so that a new one is never taken for an old one.
		std::set<TParticlePtr> alive;
		std::vector<std::pair<float, float>> rings;
		// The last picture of a stack lands after the power-up has let the table go: a second more is watched.
		int after = 200;
		for (int tick = 0; tick < 4000 && after > 0; ++tick) {
			Frame(5);
			if (!HUDPowerups[index]->isActive && !GameScreen->HUDPowerupBlockInput) --after;
			std::set<TParticlePtr> now;
			for (const auto& particle : EffectParticles->Items()) {
				// The landing's ring is tinted magenta; rings of other effects are not the hit's.
				const auto& tint = particle->Color;
				if (particle->image != ring || !tint || tint->R != 255 || tint->G != 150 || tint->B != 255) continue;
				now.insert(particle);
				if (!alive.count(particle)) rings.emplace_back(particle->x, particle->y);
			}
			alive = std::move(now);
		}
		ASSERT_EQ(after, 0);
		std::vector<std::pair<float, float>> struck;
		for (const Place& place : before)
			if (!OnTable(place.card) || place.card->suit != place.suit) struck.emplace_back(place.x, place.y);
		ASSERT_FALSE(struck.empty());
		EXPECT_EQ(rings.size(), struck.size());
		for (auto [x, y] : rings) {
			float nearest = 1e9f;
			for (auto [cardX, cardY] : struck)
				nearest = std::min(nearest, std::hypot(x - cardX, y - cardY));
			EXPECT_LT(nearest, 1.0f) << "a ring at " << x << ", " << y;
		}
	}
}

TEST_F(PowerupTest, TheArrowsFlightAndTheMasksThrowFollowThePlaceOfTheClick) {
	for (auto [x, y, ms] : {std::tuple{400, 900, 500}, {800, 100, 500}, {0, 0, 250}, {200, 390, 375}, {200, 1080, 0}})
		EXPECT_EQ(TRemoveCardHUD::MarkLength(x, y), ms) << x << "," << y;
	for (auto [x, throwX, dx] : {std::tuple{150, 2.0f, -1.0f},
	                             {50, 2.0f, -0.5f},
	                             {1000, 2.0f, -2.0f},
	                             {1920 - 120, -2.0f, 1.5f},
	                             {1920 - 50, -2.0f, 0.5f},
	                             {500, -0.2f, 1.0f}})
		EXPECT_FLOAT_EQ(CardMaskBurstDX(x, throwX), dx) << x << " " << throwX;
}

// The falling rocks, the thunderblast and the pillar each play at a pitch of their own for every stage: each start of
// the sound is given its registered pitch (marked here, so that a forgotten one shows) times a factor of 0.9 to 1.1
// drawn for that play.
TEST_F(PowerupTest, TheStagedPowerUpsSoundsVaryInPitchFromPlayToPlay) {
	plat::RecordSoundStarts(true);
	for (auto [id, index, name, mark] : {std::tuple{409, size_t{10}, "active_falling_rocks", 3.0f},
	                                     {403, size_t{2}, "active_thunderblast", 5.0f},
	                                     {410, size_t{9}, "active_pillar", 7.0f}}) {
		SCOPED_TRACE(name);
		const auto sound = SoundBank->Find(name);
		ASSERT_TRUE(sound);
		sound->pitch = mark;
		std::set<float> rates;
		for (int use = 0; use < 4; ++use) {
			Redeal();
			Wear(id);
			auto free = Free();
			ASSERT_GE(free.size(), 2u);
			if (index == 9) free[1]->suit = (free[0]->suit + 1) % 3, free[1]->CalcImage();
			// Every channel free again, however far the mixer's thread has played the last use's sounds.
			plat::StopAllChannels();
			plat::TakeSoundStarts();
			ClickSlot();
			if (GameScreen->PointerPowerupType) Click(free[0]->x, free[0]->y);
			ASSERT_TRUE(RunUntilDone(index));
			int plays = 0;
			for (const auto& start : plat::TakeSoundStarts())
				if (start.sound == sound->sound) {
					++plays;
					rates.insert(start.rate);
					EXPECT_GE(start.rate, mark * 0.9f - 1e-4f);
					EXPECT_LE(start.rate, mark * 1.1f + 1e-4f);
				}
			EXPECT_GE(plays, 1) << "use " << use;
		}
		EXPECT_GE(rates.size(), 2u) << "one pitch for every play";
		EXPECT_FLOAT_EQ(sound->pitch, mark) << "the registered pitch stays";
	}
}

// A joker made of a card with a bow strikes the bow off first; its mask flies towards the middle of the screen from
// either half.
TEST_F(PowerupTest, ACreatedJokersMaskFliesTowardsTheMiddle) {
	for (bool left : {true, false}) {
		Redeal();
		Wear(406);
		auto free = Free();
		ASSERT_FALSE(free.empty());
		const auto target = *std::min_element(free.begin(), free.end(), [left](const TCardPtr& a, const TCardPtr& b) {
			return left ? a->x < b->x : a->x > b->x;
		});
		ASSERT_EQ(target->x < VirtualWidth / 2, left) << "a free card on each half of the table";
		target->bow = target->originalBow = 1;
		target->CalcImage();
		ClickSlot();
		ASSERT_EQ(HUDPowerups[5]->isActive, 1);
		EffectParticles->Clear();
		Click(target->x, target->y);
		Frame(5);
		ASSERT_TRUE(RunUntilDone(5));
		ASSERT_EQ(target->value, 0);
		const auto mask = ImageBank->Find("mask" + std::to_string(target->suit), 0);
		int masks = 0;
		for (const auto& particle : EffectParticles->Items())
			if (particle->image == mask) {
				++masks;
				EXPECT_EQ(particle->dx > 0, left) << "x " << target->x << " dx " << particle->dx;
			}
		EXPECT_EQ(masks, 1);
	}
}

// The shuffle lifts the top of the stock above every other card, so that it is drawn over the cards it spins with.
TEST_F(PowerupTest, TheShuffleLiftsTheTopOfTheStockToTheTopOfTheCards) {
	Wear(400);
	const auto top = Level->topStockCard;
	ASSERT_TRUE(top);
	ASSERT_NE(Level->cardList->back(), top) << "the dealt stock lies under the tableau";
	ClickSlot();
	ASSERT_EQ(HUDPowerups[0]->isActive, 1);
	EXPECT_EQ(Level->cardList->back(), top);
	ASSERT_TRUE(RunUntilDone(0));
}

TEST(HUDPowerInfoTest, AListIsValidWhenAnyOfItsPlacesIs) {
	std::list<std::shared_ptr<THUDPowerInfo>> places;
	EXPECT_EQ(AnyHUDPowerInfoValid(places), 0);
	places.push_back(CreateHUDPowerInfo(10, 20, 0));
	EXPECT_EQ(AnyHUDPowerInfoValid(places), 0);
	places.push_back(CreateHUDPowerInfo(30, 40, 1));
	EXPECT_EQ(AnyHUDPowerInfoValid(places), 1);
	EXPECT_EQ(places.back()->pos.X, 30);
	EXPECT_EQ(places.back()->pos.Y, 40);
}

} // namespace
