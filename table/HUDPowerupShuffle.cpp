// The two power-ups that need no target: the shuffle, which spirals the free cards into the middle, exchanges them
// and spirals them out again, and the crystal ball, which shows the face-down cards for a moment.

#include "table/HUDPowerup.h"

#include "effects/PowerupEffects.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/SoundTriggers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr int MaxShuffleAttempts = 99;
constexpr int CrystalBallStageMs = 1500, CrystalBallFadeFromMs = 1000;

float Ticks(int ms) {
	return Game->CalcAnimLength(ms);
}

bool SpecialOrWild(const TCard& card) {
	return card.wildcard || card.specialType != 0;
}

} // namespace

int TShuffleHUD::OnClicked() {
	PlayNamedSound("active_willowisp");
	return Activate(nullptr, 0, 0);
}

int TShuffleHUD::HasValidMove() {
	return THUDPowerup::HasValidMove() && !Level->cardList->GetShuffleList()->empty() ? 1 : 0;
}

int TShuffleHUD::Activate(const std::shared_ptr<TCard>&, int, int) {
	isActive = 1;
	auto& list = *Level->cardList;
	auto shuffle = list.GetShuffleList();
	spinnable.assign(shuffle->begin(), shuffle->end());
	if (Level->topStockCard) list.MoveCardToTop(Level->topStockCard);
	m_CurrentCentX = 1920 / 2.0f;
	m_CurrentCentY = 1080 / 2.0f;
	m_SpinAngle = 0;
	m_SpiralDir = -1;
	m_Stage = 0;
	m_StageTimer = 0;
	m_Active = 1;
	CreateShuffleActivateEffect(AbilityImage());
	list.ClearWiggle();
	EndActivate();
	return 1;
}

int TShuffleHUD::SpinCards(float factor) {
	for (const auto& card : spinnable) {
		const float theta = m_SpinAngle * card->spinDir * 3.14159265f / 180.0f;
		const float dx = (card->x - m_CurrentCentX) * factor, dy = (card->y - m_CurrentCentY) * factor;
		const float rx = dx * std::cos(theta) - dy * std::sin(theta);
		const float ry = dx * std::sin(theta) + dy * std::cos(theta);
		card->offx = rx - (card->x - m_CurrentCentX);
		card->offy = ry - (card->y - m_CurrentCentY);
		card->UseOffset = 1;
		card->Rotation = card->originalRotation + m_SpinAngle * card->spinDir;
	}
	return 0;
}

int TShuffleHUD::Update(float delta) {
	if (!m_Active) return 0;
	m_StageTimer += delta;
	const float length = Ticks(STAGE_LENGTH);
	const float t = std::min(1.0f, m_StageTimer / length);
	const float f = m_SpiralDir < 0 ? 1 - t : m_SpiralDir > 0 ? t : 0;
	m_SpinAngle = 180 * t + 180 * static_cast<float>(m_Stage);
	SpinCards(f);
	if (m_StageTimer < length) return 0;
	++m_Stage;
	m_StageTimer = 0;
	if (m_Stage >= STAGE_COUNT) return Finish();
	// The cards are exchanged while they sit in the middle.
	m_SpiralDir = -m_SpiralDir;
	Randomize();
	if (Game) Game->SetScreenShake(10, -0.1f, 0);
	return 1;
}

int TShuffleHUD::RandomizeCore() {
	const bool duel = GameScreen && GameScreen->duelMode;
	std::vector<std::shared_ptr<TCard>> cards(spinnable.begin(), spinnable.end());
	if (cards.empty()) return 0;
	for (const auto& a : cards) {
		std::shared_ptr<TCard> b;
		for (int draw = 0; draw < 20; ++draw) {
			auto candidate = cards[static_cast<size_t>(RandomInt(0, static_cast<int>(cards.size()) - 1))];
			// In a duel the stock never trades a plain card for a wildcard or special.
			const bool refused =
			    duel && ((SpecialOrWild(*a) && candidate->stock) || (a->stock && SpecialOrWild(*candidate)));
			if (!refused) {
				b = candidate;
				break;
			}
		}
		if (!b || b == a) continue;
		auto copy = b->MakeCopy();
		a->CopyFields(*b, 0, 1, 1);
		copy->CopyFields(*a, 0, 1, 1);
	}
	return 1;
}

// Up to 99 attempts. When every one of them is refused, the cards go back to how they lay before the shuffle: a
// refused layout may hold suit locks that cannot be beaten, which would leave the hand unwinnable.
int TShuffleHUD::Randomize() {
	auto& list = *Level->cardList;
	std::vector<std::pair<std::shared_ptr<TCard>, std::shared_ptr<TCard>>> before;
	for (const auto& card : spinnable)
		before.emplace_back(card, card->MakeCopy());
	bool accepted = false;
	for (int attempt = 1; attempt <= MaxShuffleAttempts && !accepted; ++attempt) {
		RandomizeCore();
		bool refused = false;
		for (const auto& card : spinnable)
			if (card->bow && (card->wildcard || card->specialType == TCard::SPECIAL_SKULL ||
			                  card->specialType == TCard::SPECIAL_SHIELD ||
			                  card->specialType == TCard::SPECIAL_RECHARGE))
				refused = true;
		if (!refused) {
			const auto regal = list.GetRegalList();
			for (const auto& card : *regal)
				card->testLockCounter = card->lockCounter;
			refused = !Level->SuitLocksAreBeatable(0);
		}
		const bool noPlay = !refused && list.CountValidPlays(0, -1) == 0;
		if (!refused && noPlay && invalidPlayCount >= 1) refused = true;
		if (!refused && noPlay && RandomInt(1, 100) <= 50) refused = true;
		accepted = !refused;
	}
	if (!accepted)
		for (const auto& [card, copy] : before)
			copy->CopyFields(*card, 0, 1, 1);
	invalidPlayCount = list.CountValidPlays(0, -1) == 0 ? invalidPlayCount + 1 : 0;
	return accepted ? 1 : 0;
}

int TShuffleHUD::Finish() {
	for (const auto& card : spinnable) {
		card->offx = card->offy = 0;
		card->Rotation = card->tableau ? card->originalRotation : 0;
	}
	SoundTriggers->TriggerCardLand = 1;
	SoundTriggers->TriggerCardLandPan = 0;
	spinnable.clear();
	m_Active = 0;
	return THUDPowerup::Finish();
}

int TShuffleHUD::Reset() {
	m_Active = 0;
	spinnable.clear();
	return THUDPowerup::Reset();
}

// Crystal ball.

int TCrystalBallHUD::OnClicked() {
	// No ability of the catalogue arms the crystal ball, so the start-up leaves its sound out and the first use
	// loads it.
	if (!SoundBank->entries.count("SFX_ABILITY_CRYSTALBALL"))
		SoundBank->Load("Bonuses/sfx_ability_crystalball", 1.0f, 1.0f, "", 0);
	PlayNamedSound("sfx_ability_crystalball");
	return Activate(nullptr, 0, 0);
}

int TCrystalBallHUD::HasValidMoveCore(int checkBlocks) {
	return !checkBlocks || InputIsFree() ? 1 : 0;
}

int TCrystalBallHUD::HasValidMove() {
	return HasValidMoveCore(1);
}

int TCrystalBallHUD::Activate(const std::shared_ptr<TCard>&, int, int) {
	isActive = 1;
	if (GameScreen) GameScreen->ClearHUDPointer(0);
	Level->cardList->ClearReveal();
	m_Stage = 0;
	m_StageTimer = 0;
	EndActivate();
	return 1;
}

int TCrystalBallHUD::Update(float delta) {
	if (!isActive) return 0;
	m_StageTimer += delta;
	for (const auto& card : *Level->cardList) {
		if (!card->tableau) continue;
		if (m_Stage == 0) {
			card->revealAlphaDelay = 1.0f;
			card->BoostReveal(0.004f);
		} else if (m_StageTimer >= Ticks(CrystalBallFadeFromMs)) {
			card->FadeReveal(0.01f);
		}
	}
	if (m_StageTimer < Ticks(CrystalBallStageMs)) return 0;
	m_StageTimer = 0;
	if (++m_Stage < 2) return 0;
	Level->cardList->ClearReveal();
	return Finish();
}
