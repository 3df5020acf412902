/*
 * Pays out a card's gold, builds its multiplier and lock number labels, and passes its play on to
 * the combo, the powerups and the duel weapons. Whose turn it is decides who gains: on the enemy's
 * turn in a duel Player gets no gold and the powerups no charge, while weapons charge for
 * whichever side GetCurrentCombatStats returns.
 */
#include "table/Card.h"

#include "campaign/GameState.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "effects/CardEffects.h"
#include "effects/CombatTexts.h"
#include "effects/DuelStateEffects.h"
#include "shell/ChannelArray.h"
#include "platform/Random.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/NumberHelpers.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/HUDPowerup.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/Color.h"
#include "toolkit/GameText.h"
#include "toolkit/Label.h"

#include <string>

namespace {

} // namespace

// Each call rolls anew, so a caller must take the amount once and reuse it. With a prosperity of
// 25, a roll of 25 or less turns an award of 10 into 20.
int TCard::GetGoldAward() const {
	if (RandomInt(1, 100) <= SaveData->GetPercentProsperity(-1)) return goldAward * 2;
	return goldAward;
}

int TCard::AwardGoldCoin() {
	if (!IsBottomOfStack() || goldAward <= 0) return 0;
	// On the enemy's turn the coin only flies towards the enemy; nothing is logged for Player and
	// no text rises.
	if (GameScreen && GameScreen->duelMode && !GameScreen->IsPlayersTurn()) {
		const float enemyX = GameScreen->enemy ? GameScreen->enemy->x : 0;
		const float enemyY = GameScreen->enemy ? GameScreen->enemy->y : 0;
		CreateGoldCoinEffect(x, y, enemyX + 200, enemyY + 35, 0, 0);
		return 0;
	}
	const int amount = GetGoldAward();
	Player->LogCoinCollected(amount, 1);
	CreateGoldCoinEffect(x, y, PURSE_X, PURSE_Y, 0, 1);
	CreateRisingTextParticleMedium(x, y, "+" + std::to_string(amount) + " " + GameText->FindString("Gold"));
	FloatingTextCounter++;
	// goldAward is above zero here, so a larger amount can only come from the doubling roll. The
	// counter has already gone up for the amount's own text, which keeps the two texts apart.
	if (amount > goldAward) {
		CreateTextParticle(x, y - static_cast<float>(FLOATING_TEXT_GAP * FloatingTextCounter),
		                   GameText->FindString("Doubled"));
		FloatingTextCounter++;
	}
	return 0;
}

// The buffs are percentages: 50 becomes 0.5 before GetRoundedBuff works out what is added to
// value. Other card types keep a buff of zero.
int TCard::GetMultiplierValue() const {
	float buff = 0;
	if (specialType == SPECIAL_SHIELD)
		buff = static_cast<float>(Player->combatStats->GetDefenseBuff()) / 100.0f;
	else if (specialType == SPECIAL_SKULL)
		buff = static_cast<float>(Player->combatStats->GetDamageBuff()) / 100.0f;
	return value + TCombatStats::GetRoundedBuff(value, buff);
}

// A value of 3 shown as 4 is green, as 3 white, and as 2 pale red on a skull or strong red on
// another card.
std::shared_ptr<TColor> TCard::GetMultiplierLabelColour() const {
	const int shown = GetMultiplierValue();
	if (shown > value) return TColor::Create(75, 250, 75, 1.0f);
	if (shown == value) return TColor::Create(255, 255, 255, 1.0f);
	if (specialType == SPECIAL_SKULL) return TColor::Create(250, 150, 150, 1.0f);
	return TColor::Create(250, 50, 0, 1.0f);
}

std::shared_ptr<TLabel> TCard::GetMultiplierNumberLabel(float lx, float ly) const {
	std::shared_ptr<TLabel> label = TLabel::CreateSpecial("x" + std::to_string(GetMultiplierValue()), lx, ly, 3, 0, 0);
	label->BitmapFont = FontHeader;
	if (Rotation != 0) label->Rotation = Rotation;
	label->Color = GetMultiplierLabelColour();
	return label;
}

std::shared_ptr<TLabel> TCard::GetSuitLockNumberLabel(float lx, float ly) const {
	std::shared_ptr<TLabel> label = TLabel::CreateSpecial(std::to_string(lockCounter), lx, ly, 3, 0, 0);
	label->BitmapFont = FontMediumStat;
	label->SetBitmapFontHandle(SUIT_LOCK_NUMBER_OFFSET_X, SUIT_LOCK_NUMBER_OFFSET_Y);
	label->Rotation = Rotation;
	return label;
}

int TCard::IncreaseComboFunc(int playSound) {
	if (playSound) {
		// The arc's pitch varies with each play; the sound keeps its own pitch afterwards.
		const std::shared_ptr<TGameSound> sound = SoundBank->Find(RandomInt(0, 100) < 50 ? "arc1" : "arc2");
		const float pitch = sound->pitch;
		sound->pitch = pitch * plat::RndFloat(0.9f, 1.1f);
		Game->Channels->PlayGameSound(sound, nullptr, plat::RndFloat(0.9f, 1.0f), CalcPan());
		// The sound belongs to the bank, so without this the random factors would pile up from
		// play to play.
		sound->pitch = pitch;
	}
	Player->IncreaseCombo();
	return 0;
}

int TCard::IncreaseChargeFunc() {
	if (!GameScreen || GameScreen->IsPlayersTurn()) THUDPowerup::ChargeAllPowerups();
	if (GameScreen && GameScreen->duelMode) {
		DuelModeCardPickedUp();
		if (const std::shared_ptr<TCombatStats> side = GameScreen->GetCurrentCombatStats())
			side->CheckTableauCardProperty(value);
	}
	return 0;
}

// Uses GameScreen unchecked; IncreaseChargeFunc tests it before calling.
int TCard::DuelModeCardPickedUp() {
	CreateWeaponChargeEffect(Self());
	if (const std::shared_ptr<TCombatStats> side = GameScreen->GetCurrentCombatStats())
		side->ChargeWeaponsWithSuit(suit, 1, 0);
	return 0;
}

float TCard::CalcPan() const {
	return ScreenXToPan(x);
}

// Frees the card whatever the counter stood at; a card already face up is not flipped again.
int TCard::RemoveLockCounter() {
	lockCounter = 0;
	CreateSuitLockEffect(Self());
	PlayNamedSound("suit_lock", 1.0f, CalcPan());
	if (!faceUp) StartFlipAnim(1);
	inPlay = 1;
	return 0;
}
