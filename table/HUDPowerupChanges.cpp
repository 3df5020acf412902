// The power-ups that change a card in place: a new number that plays, a new suit for the playable cards, a joker,
// and a card turned into gold.

#include "table/HUDPowerup.h"

#include "effects/CardEffects.h"
#include "effects/PowerupEffects.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

// A new value for a card: different from its old one and playing on the foundation card.
int NewPlayableValue(int old) {
	const auto& top = Level->topFoundationCard;
	const bool joker = Level->cardList->FoundationIsJoker();
	std::vector<int> values;
	// With a joker on the foundation, any other value from 1 to 10 qualifies; otherwise the value
	// must also be adjacent to the foundation card's. The old value is left out even when it would
	// play.
	for (int v = 1; v <= 10; ++v)
		if (v != old && (joker || (top && ValuesAreAdjacent(v, top->value)))) values.push_back(v);
	// Without a foundation card or a joker nothing qualifies, and the card keeps its number.
	if (values.empty()) return old;
	return values[static_cast<size_t>(RandomInt(0, static_cast<int>(values.size()) - 1))];
}

} // namespace

// Change number.

int TChangeNumberHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	BeginActivate(x, y, 200);
	CreateChangeNumberActivateEffect(card, AbilityImage());
	PlayNamedSound("active_druidic");
	if (Game) Game->SetScreenShake(10, -0.2f, 0);
	m_Stage = 0;
	m_StageTimer = 0;
	selectedCard = card;
	EndActivate();
	return 1;
}

// Runs two stages of 700 scaled ms. The first ends by putting the new value on the card; the
// second lets the effect run out before the power-up finishes.
int TChangeNumberHUD::Update(float delta) {
	if (!isActive || !selectedCard) return 0;
	m_StageTimer += delta;
	const float p = static_cast<float>(Game->Particles) / 100.0f;
	// Sparkles run through the whole first stage and the first 200 ms of the second. The odds
	// scale with Particles: at 100 the digit test passes for 249 of 1000 rolls, at 50 for 124.
	if (m_Stage == 0 || m_StageTimer <= Ticks(200)) {
		if (static_cast<float>(RandomInt(1, 1000)) < 250 * p) CreateChangeNumberDigitParticle(selectedCard);
		if (static_cast<float>(RandomInt(1, 1000)) < 750 * p) CreateConvergingSparkle(selectedCard, 350, 300, -0.02f);
	}
	if (m_StageTimer < Ticks(700)) return 0;
	if (m_Stage == 1) {
		selectedCard = nullptr;
		return Finish();
	}
	m_Stage = 1;
	m_StageTimer = 0;
	// The value is chosen here and not in Activate, so it fits the foundation card as it lies when
	// the stage ends.
	selectedCard->value = NewPlayableValue(selectedCard->value);
	invalidPlayCount = 0;
	selectedCard->CalcImage();
	return 1;
}

// Change suit.

int TChangeSuitHUD::CalcTargets() {
	std::vector<std::shared_ptr<TCard>> cards;
	const auto playable = Level->cardList->GetPlayableCardsList(nullptr);
	for (const auto& card : *playable)
		if (card->suit != targetSuit) cards.push_back(card);
	targets.clear();
	while (!cards.empty()) {
		// Each draw takes its card out of the pool, so the stages run in random order and no entry
		// comes up twice.
		const auto pick = static_cast<size_t>(RandomInt(0, static_cast<int>(cards.size()) - 1));
		targets.push_back(cards[pick]);
		cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(pick));
	}
	return static_cast<int>(targets.size());
}

int TChangeSuitHUD::HasValidMoveCore(int checkBlocks) {
	if (!TTargetedPowerup::HasValidMoveCore(checkBlocks)) return 0;
	// Refused when every playable card already has one suit: whichever is clicked, nothing would change.
	const int saved = targetSuit;
	int valid = 1;
	// Each suit is tried as the target. With playable suits 0 and 1 every try finds a card to
	// change; with suit 1 alone the try for suit 1 finds none and the move is refused.
	for (int suit = 0; suit <= 2 && valid; ++suit) {
		targetSuit = suit;
		if (CalcTargets() == 0) valid = 0;
	}
	// CalcTargets works on the members themselves, so the trial must put the suit back and leave
	// no targets behind.
	targetSuit = saved;
	targets.clear();
	return valid;
}

// The clicked card only lends its suit. A click on suit 1 among playable suits 0, 1, 2 and 0 gives
// three targets, hence three stages.
int TChangeSuitHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	targetSuit = card->suit;
	CalcTargets();
	m_StageCount = static_cast<int>(targets.size());
	BeginActivate(x, y, m_StageCount * STAGE_LENGTH);
	m_Active = 1;
	m_Stage = 0;
	m_StageTimer = 0;
	StartStage();
	EndActivate();
	return 1;
}

// Only the effect starts here; the suit changes later, in ParticleHitCard.
int TChangeSuitHUD::StartStage() {
	if (m_Stage >= static_cast<int>(targets.size())) return 0;
	auto card = *std::next(targets.begin(), m_Stage);
	CreateChangeSuitActivateEffect(card, AbilityImage());
	PlayPitched("active_pillar", card);
	return 1;
}

int TChangeSuitHUD::ParticleHitCard(const std::shared_ptr<TCard>& card) {
	// The locks count down for the old suit, so this must run before the suit is overwritten.
	Level->cardList->ReduceLockCounters(card->suit);
	card->suit = targetSuit;
	card->CalcImage();
	if (Game) Game->SetScreenShake(10, -0.2f, 0);
	return 1;
}

int TChangeSuitHUD::Update(float delta) {
	if (!m_Active) return 0;
	if (!StageEnded(m_StageTimer, delta, STAGE_LENGTH)) return 0;
	++m_Stage;
	if (m_Stage >= m_StageCount) return Finish();
	return StartStage();
}

int TChangeSuitHUD::Finish() {
	m_Active = 0;
	targets.clear();
	return THUDPowerup::Finish();
}

int TChangeSuitHUD::Reset() {
	m_Active = 0;
	targets.clear();
	return THUDPowerup::Reset();
}

// Create joker.

int TCreateJokerHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	BeginActivate(x, y, 300);
	CreateJokerActivateEffect(card, AbilityImage());
	PlayNamedSound("active_glowingeyes");
	EndActivate();
	return 1;
}

int TCreateJokerHUD::ParticleHitCard(const std::shared_ptr<TCard>& card) {
	auto& list = *Level->cardList;
	// The bow comes off together with originalBow and the list's last bow card, so none of the
	// three still marks the new joker as one.
	if (card->bow) {
		card->bow = card->originalBow = 0;
		ThrowMask(card);
		list.lastBowCard = nullptr;
	}
	// The card counts towards the locks of its suit as a played card would.
	list.ReduceLockCounters(card->suit);
	card->normal = 0;
	card->wildcard = 1;
	card->value = 0;
	card->CalcImage();
	if (Game) Game->SetScreenShake(10, -0.2f, 0);
	list.ClearUndoVariables();
	Finish();
	return 1;
}

// Create gold.

int TCreateGoldHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
	BeginActivate(x, y, 200);
	CreateCreateGoldActivateEffect(card, AbilityImage());
	PlayNamedSound("active_handofpower");
	if (Game) Game->SetScreenShake(2.0f, 0.015f, Ticks(1600));
	m_Stage = 0;
	m_StageTimer = 0;
	selectedCard = card;
	EndActivate();
	return 1;
}

// Stages 0, 1 and 2 last 700 scaled ms each: sparkles, then the coin at about 1400, then the card
// is hidden at about 2100. Stage 3 has no wait and removes the card on the next update.
int TCreateGoldHUD::Update(float delta) {
	if (!isActive || !selectedCard) return 0;
	m_StageTimer += delta;
	const float p = static_cast<float>(Game->Particles) / 100.0f;
	if (m_Stage == 0 || (m_Stage == 1 && m_StageTimer <= Ticks(350))) {
		if (static_cast<float>(RandomInt(1, 1000)) < 500 * p) CreateGoldSparkleToCard(selectedCard);
		CreateConvergingSparkle(selectedCard, 450, 400, -0.015f);
	}
	if (m_Stage == 3) {
		// The local pointer keeps the card alive once selectedCard is cleared and the list has
		// dropped it.
		auto card = selectedCard;
		selectedCard = nullptr;
		card->StartTableauToFoundationAnim(0, 0, 1, 1, 1, 0);
		card->tableauToFoundationCounter = 0;
		if (GameScreen) GameScreen->BlockStockInput = 0;
		Level->cardList->UnblockCards(card);
		Level->cardList->remove(card);
		Level->cardList->ClearUndoVariables();
		Finish();
		// The level end is checked last, when the card has left the list and the power-up has
		// finished.
		CheckLevelEnd();
		return 1;
	}
	if (m_StageTimer < Ticks(700)) return 0;
	m_StageTimer = 0;
	++m_Stage;
	if (m_Stage == 2) {
		// The card turns into its coin, which grows out of it and pays 25 gold for the hand as it fades.
		CreateCardRevealEffect(static_cast<int>(selectedCard->x), static_cast<int>(selectedCard->y), 0, 1000,
		                       ImageBank->Find("StoryItem1000large", 0), 0);
		if (Game) Game->SetScreenShake(10, -0.2f, 0);
	} else if (m_Stage == 3) {
		selectedCard->visible = 0;
	}
	return 1;
}
