// The power-ups that take cards off the table: one card by a thrown projectile, a stack by falling rocks, random
// cards by lightning, every playable card of a suit, and the cards around a hammer blow.

#include "table/HUDPowerup.h"

#include "duel/Ability.h"
#include "effects/CardEffects.h"
#include "effects/PowerupEffects.h"
#include "effects/Particle.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SoundTriggers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

// A card drawn at random from the list and taken out of it.
std::shared_ptr<TCard> TakeRandom(std::list<std::shared_ptr<TCard>>& list) {
	// An empty list gives null, which the stack's StartStage takes as the sign to finish.
	if (list.empty()) return nullptr;
	auto it = std::next(list.begin(), RandomInt(0, static_cast<int>(list.size()) - 1));
	auto card = *it;
	list.erase(it);
	return card;
}

} // namespace

// Remove card: one arrow, thrown in an arc onto the card clicked.

int TRemoveCardHUD::MarkLength(int x, int y) {
	// The flight takes 500 ms, less for targets in the left 400 pixels and less again below y 390.
	// At x 0 and y 735 it is 500 * 0.5 * 0.5 = 125 ms. At x 400 the first factor reaches 1, so the
	// time does not jump there.
	double ms = 500;
	if (x < 400) {
		ms *= x / 800.0 + 0.5;
		const double h = 1080 / 2.0 - 150;
		if (y > h) ms *= 1 - (y - h) / (1080 - h);
	}
	return RoundToInt(ms);
}

int TRemoveCardHUD::OnClicked() {
	ArmTargeted();
	// The power level is the number of arrows: level 2 allows two throws from one arming.
	arrowsLeft = GetPowerLevel();
	arrowsInAir = 0;
	return 1;
}

int TRemoveCardHUD::HasValidMoveCore(int checkBlocks) {
	if (checkBlocks && !InputIsFree()) return 0;
	auto& list = *Level->cardList;
	if (list.CountInPlay(1, 1, 0) > 0) return 1;
	// A card still turning over is not yet counted in play but will soon be a target, so it keeps
	// the arrow usable. Cards with an arrow already on the way do not count.
	for (const auto& card : list)
		if (card->tableau && card->flipCounter > 0 && card->specialType == 0 && !card->targeted) return 1;
	return 0;
}

int TRemoveCardHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	// A second arrow at the same card is refused before any counter changes, so the click costs
	// nothing. The mark stays until ParticleHitCard clears it.
	if (card->targeted) {
		PlayNamedSound("InvalidClick");
		return 0;
	}
	card->targeted = 1;
	++arrowsInAir;
	--arrowsLeft;
	// The pointer goes and input is blocked only with the last arrow; until then the player can
	// aim again while the first is in flight.
	if (arrowsLeft <= 0 && GameScreen) GameScreen->ClearHUDPointer(0);
	const int ms = MarkLength(x, y);
	CreatePowerupActivateEffect(x, y, ms);
	CreateRemoveCardActivateEffect(card, x, y, ms, AbilityImage());
	PlayNamedSound("stake");
	PlayNamedSound("active_skull_whoosh");
	if (GameScreen) {
		GameScreen->SetUndoButtonState(0);
		if (arrowsLeft <= 0) GameScreen->HUDPowerupBlockInput = 1;
	}
	if (Player) Player->UsedPowerup(Self());
	return 1;
}

int TRemoveCardHUD::ParticleHitCard(const std::shared_ptr<TCard>& card) {
	card->targeted = 0;
	TakeOffCard(card, 1);
	if (Game) Game->SetScreenShake(10, -0.1f, 0);
	--arrowsInAir;
	// The power-up ends once no arrow is flying or left. If the first of two arrows takes the last
	// target, one is left with nothing to hit, and WasteArrow ends the power-up instead.
	if (arrowsInAir <= 0 && arrowsLeft <= 0)
		Finish();
	else if (!HasValidMoveCore(0))
		WasteArrow();
	CheckLevelEnd();
	return 1;
}

int TRemoveCardHUD::DropArrow() {
	// At level 2 with one arrow left the first has already been thrown, so the charge counts as
	// spent and is not given back.
	if (GetPowerLevel() == 2 && arrowsLeft == 1) return WasteArrow();
	return RevertArrow();
}

// Cancelling the armed arrow gives the charge back to the ability that armed it, through the link: a search of the
// inventory by item number may find nothing, and the charge would be lost.
int TRemoveCardHUD::RevertArrow() {
	isActive = 0;
	if (GameScreen) GameScreen->ClearHUDPointer(1);
	if (LinkedAbility) LinkedAbility->FullyCharge();
	// With the link dropped, a second cancel cannot charge the ability again.
	LinkedAbility = nullptr;
	return 1;
}

// Gives up the unthrown arrows only. One still in the air lands as usual, and its ParticleHitCard
// then calls Finish.
int TRemoveCardHUD::WasteArrow() {
	arrowsLeft = 0;
	arrowWasWasted = 1;
	if (GameScreen) GameScreen->ClearHUDPointer(0);
	if (arrowsInAir <= 0) Finish();
	return 1;
}

int TRemoveCardHUD::Finish() {
	arrowWasWasted = 0;
	return THUDPowerup::Finish();
}

// Remove stack: the card clicked, then up to two more drawn from the cards each removal uncovers.

int TRemoveStackHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	BeginActivate(x, y, 400);
	m_Active = 1;
	m_StageCount = 3;
	m_Stage = 0;
	m_StageTimer = 0;
	targets.clear();
	StartStage(card);
	EndActivate();
	return 1;
}

// The first stage gets the clicked card; later ones pass null and draw from the cards uncovered so
// far.
int TRemoveStackHUD::StartStage(const std::shared_ptr<TCard>& given) {
	auto card = given ? given : TakeRandom(targets);
	if (!card) {
		Finish();
		return 0;
	}
	CreateRemoveStackActivateEffect(card, AbilityImage());
	PlayPitched("active_falling_rocks", card);
	return 1;
}

int TRemoveStackHUD::ParticleHitCard(const std::shared_ptr<TCard>& card) {
	auto& list = *Level->cardList;
	TakeOffCard(card, 1);
	if (Game) Game->SetScreenShake(10, -0.2f, 0);
	// A freed card is taken only if it is a normal, unlocked card. The search for duplicates
	// matters because a card may stand in both lists below, or be waiting from an earlier stage.
	auto add = [&](const std::list<std::shared_ptr<TCard>>& cards) {
		for (const auto& freed : cards)
			if (freed->normal && !freed->wildcard && freed->lockCounter <= 0 &&
			    std::find(targets.begin(), targets.end(), freed) == targets.end())
				targets.push_back(freed);
	};
	// Both lists are read after TakeOffCard, since they are to tell what this removal uncovered.
	add(list.lastMadeInPlay);
	add(list.lastFlipped);
	return 1;
}

int TRemoveStackHUD::Update(float delta) {
	if (!m_Active) return 0;
	if (!StageEnded(m_StageTimer, delta, STAGE_LENGTH)) return 0;
	++m_Stage;
	// The targets come only from ParticleHitCard, so the rocks must land before the stage ends;
	// otherwise the list is empty and the power-up stops early.
	if (m_Stage >= m_StageCount || targets.empty()) return Finish();
	return StartStage(nullptr);
}

int TRemoveStackHUD::FinishNoLevelEndCheck() {
	m_Active = 0;
	targets.clear();
	return THUDPowerup::Finish();
}

int TRemoveStackHUD::Finish() {
	FinishNoLevelEndCheck();
	CheckLevelEnd();
	return 1;
}

int TRemoveStackHUD::Reset() {
	m_Active = 0;
	targets.clear();
	return THUDPowerup::Reset();
}

// Remove random (two cards) and remove random 2 (four cards): lightning burns the cards one stage after another.

int TRemoveRandomBase::OnClicked() {
	m_PowerSize = 1;
	m_StageCount = StageCountOnClick();
	return Activate(nullptr, 0, 0);
}

int TRemoveRandomBase::HasValidMove() {
	return THUDPowerup::HasValidMove() && Level->cardList->CountInPlay(1, 0, 0) > 0 ? 1 : 0;
}

int TRemoveRandomBase::CalcTargets() {
	std::list<std::shared_ptr<TCard>> candidates;
	for (const auto& card : *Level->cardList)
		if (card->tableau && card->inPlay && card->specialType == 0) candidates.push_back(card);
	targets.clear();
	while (static_cast<int>(targets.size()) < m_StageCount && !candidates.empty())
		targets.push_back(TakeRandom(candidates));
	// The stage count shrinks to the cards found: with four wanted and three on the table, three
	// stages run.
	m_StageCount = static_cast<int>(targets.size());
	return m_StageCount;
}

int TRemoveRandomBase::Activate(const std::shared_ptr<TCard>&, int, int) {
	isActive = 1;
	m_Active = 1;
	m_Stage = 0;
	m_StageTimer = 0;
	CalcTargets();
	m_delay = Ticks(StartDelayMs());
	PlayActivation();
	EndActivate();
	// The first bolt falls here only without a delay; otherwise Update starts it when the delay
	// runs out, so it falls once either way.
	if (m_delay <= 0) StartStage();
	return 1;
}

void TRemoveRandomHUD::PlayActivation() {
	PlayNamedSound("active_northern_gale");
	CreateRemoveRandomActivateEffect(AbilityImage());
}

void TRemoveRandom2HUD::PlayActivation() {
	PlayNamedSound("active_thecastle");
	CreateRemoveRandom2ActivateEffect(AbilityImage());
}

int TRemoveRandomBase::StartStage() {
	if (m_Stage >= static_cast<int>(targets.size())) return 0;
	auto card = *std::next(targets.begin(), m_Stage);
	const int x = static_cast<int>(card->x), y = static_cast<int>(card->y);
	CreateLightningEffect(x, y);
	PlayPitched("active_thunderblast", card);
	card->burnCounter = card->burnCounterMax = Ticks(420);
	if (card->bow) {
		card->RemoveBow();
		ThrowMask(card);
		Level->cardList->lastBowCard = nullptr;
		CreateBurningCardEffect(card, 1);
	} else {
		CreateBurningCardEffect(card, 0);
	}
	card->IncreaseChargeFunc();
	if (Game) Game->SetScreenShake(10, -0.1f, 0);
	return 1;
}

int TRemoveRandomBase::RemoveBurnedCard(const std::shared_ptr<TCard>& card, const std::shared_ptr<TParticle>& particle) {
	const int bowOff = particle && particle->Data1 ? 0 : 1;
	auto& list = *Level->cardList;
	card->StartTableauToFoundationAnim(0, 0, bowOff, 1, 0, 1);
	card->tableauToFoundationCounter = 0;
	if (GameScreen) GameScreen->BlockStockInput = 0;
	// Cards beneath are unblocked while this one is still in the list; the removal follows.
	list.UnblockCards(card);
	CreateCardDropOffEffect(card, 0);
	list.remove(card);
	list.ClearUndoVariables();
	return 1;
}

int TRemoveRandomBase::Update(float delta) {
	if (!m_Active) return 0;
	// The stage timer stands still during the delay, so the first stage gets its full length.
	if (m_delay > 0) {
		m_delay -= delta;
		if (m_delay <= 0) StartStage();
		return 0;
	}
	if (!StageEnded(m_StageTimer, delta, STAGE_LENGTH)) return 0;
	++m_Stage;
	if (m_Stage >= m_StageCount) return Finish();
	return StartStage();
}

int TRemoveRandomBase::FinishNoLevelEndCheck() {
	m_Active = 0;
	targets.clear();
	return THUDPowerup::Finish();
}

int TRemoveRandomBase::Finish() {
	FinishNoLevelEndCheck();
	CheckLevelEnd();
	return 1;
}

int TRemoveRandomBase::Reset() {
	m_Active = 0;
	m_delay = 0;
	targets.clear();
	return THUDPowerup::Reset();
}

// Remove suit: every playable card of the clicked card's suit.

int TRemoveSuitHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	BeginActivate(x, y, 1000);
	CreateRemoveSuitActivateEffect(card, AbilityImage());
	PlayNamedSound("active_tree");
	if (Game) Game->SetScreenShake(2.0f, 0.02f, Ticks(1000));
	EndActivate();
	return 1;
}

int TRemoveSuitHUD::ParticleDone(const std::shared_ptr<TCard>& card) {
	// The suit is copied first, because the clicked card can be among those taken off in the loop.
	const int suit = card->suit;
	auto playable = Level->cardList->GetPlayableCardsList(nullptr);
	int largest = -1;
	for (const auto& target : *playable) {
		if (target->suit != suit) continue;
		if (!target->bow) SoundTriggers->TriggerCardDropOff = 1;
		largest = std::max(largest, target->value);
		TakeOffCard(target, 1);
	}
	// The last played value keeps the largest value the removals played.
	if (largest >= 0) TLevel::SetPlayedCardValue(largest);
	if (Game) Game->SetScreenShake(10, -0.1f, 0);
	Finish();
	CheckLevelEnd();
	return 1;
}

// Hammer: the clicked card and the cards within reach of the blow.

int THammerHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	BeginActivate(x, y, 300);
	CreateHammerActivateEffect(card, x, y, AbilityImage());
	PlayNamedSound("active_hammer");
	EndActivate();
	return 1;
}

int THammerHUD::ParticleHitCard(const std::shared_ptr<TCard>& card) {
	// The blow is centred on the clicked card's position, so the cards around it go before the
	// card itself is taken off.
	Level->cardList->DropCardsOffInRadius(card->x, card->y, RADIUS, 2, card);
	TakeOffCard(card, 1);
	if (Game) Game->SetScreenShake(10, -0.1f, 0);
	Finish();
	CheckLevelEnd();
	return 1;
}
