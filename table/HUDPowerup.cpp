// The common behaviour of the HUD power-ups: starting, arming with the crosshair, cancelling (which returns the
// ability's charge), finishing, and the steps every targeted power-up shares.

#include "table/HUDPowerup.h"

#include "duel/Ability.h"
#include "effects/CardEffects.h"
#include "effects/PowerupEffects.h"
#include "platform/Random.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"

int THUDPowerup::HUDPowerupIsActive() {
	for (const auto& power : HUDPowerups)
		if (power && power->isActive) return 1;
	return 0;
}

// Clears only the flags: links to abilities stay, and no charge is given back.
int THUDPowerup::DeactivateAll() {
	for (const auto& power : HUDPowerups)
		if (power) power->isActive = 0;
	return 0;
}

// A click on a power-up that is already active counts as invalid; it neither restarts nor cancels
// it.
int THUDPowerup::CheckIsClicked(int, int) {
	if (!isActive && HasValidMove()) {
		if (Tutorial) Tutorial->FadeTips(0);
		OnClicked();
		return 1;
	}
	PlayNamedSound("InvalidClick");
	return 0;
}

int THUDPowerup::Activate(const std::shared_ptr<TCard>&, int, int) {
	return 0;
}

int THUDPowerup::Deselect() {
	isActive = 0;
	if (GameScreen) GameScreen->ClearHUDPointer(1);
	// Recharge before unlinking, as the link is the only way to the ability here. Finish drops the
	// link without this step, so the charge stays spent.
	if (LinkedAbility) LinkedAbility->FullyCharge();
	LinkedAbility = nullptr;
	return 0;
}

int THUDPowerup::Finish() {
	CurrentCharge = 0;
	isActive = 0;
	// Lifts all three blocks, though EndActivate sets only HUDPowerupBlockInput. An override of
	// Finish has to keep this step, or input stays blocked.
	if (GameScreen) GameScreen->HUDPowerupBlockInput = GameScreen->BlockStockInput = GameScreen->BlockTableauInput = 0;
	LinkedAbility = nullptr;
	return 0;
}

// HUDPowerupBlockInput is not looked at here. Without a level or card list the answer is 0.
int THUDPowerup::InputIsFree() {
	if (GameScreen && (GameScreen->BlockStockInput || GameScreen->BlockTableauInput)) return 0;
	return Level && Level->cardList && Level->cardList->CountMoving(1, 1) == 0 ? 1 : 0;
}

int THUDPowerup::HasValidMove() {
	return InputIsFree();
}

// With checkBlocks 0 nothing tests Level or its card list, so both must exist; otherwise
// InputIsFree has vouched for them.
int TTargetedPowerup::HasValidMoveCore(int checkBlocks) {
	if (checkBlocks && !InputIsFree()) return 0;
	return Level->cardList->CountInPlay(1, 1, 1) > 0 ? 1 : 0;
}

// Back to idle without recharging the ability; CurrentCharge, CursorImage and offsetY keep their
// values.
int THUDPowerup::Reset() {
	HintWobble = 0;
	HUDGlowFactor = 0;
	isActive = 0;
	mouseOver = 0;
	LinkedAbility = nullptr;
	return 0;
}

int THUDPowerup::SetHintWobble(int flag) {
	HintWobble = flag;
	return 0;
}

int THUDPowerup::SetIntroY(float y) {
	offsetY = y;
	return 0;
}

int THUDPowerup::Update(float) {
	return 0;
}

int THUDPowerup::UpdateGlow(float delta) {
	// Loses 4.5% of the glow per unit of delta: 1 falls to 0.955 after a delta of 1. A delta above
	// about 22 would overshoot below zero, hence the clamp.
	HUDGlowFactor -= delta * (HUDGlowFactor * 0.9f) * 0.05f;
	if (HUDGlowFactor < 0) HUDGlowFactor = 0;
	return 0;
}

int THUDPowerup::ArmTargeted() {
	// Must come before isActive is set, since it clears this power-up's flag too; it leaves one
	// power-up armed at a time.
	DeactivateAll();
	isActive = 1;
	CursorImage = ImageBank->Find("crosshair", 0);
	if (GameScreen) GameScreen->SetPointerImage(nullptr, Self(), 1, 0);
	return 1;
}

void THUDPowerup::BeginActivate(int x, int y, int markMs) {
	if (GameScreen) GameScreen->ClearHUDPointer(0);
	CreatePowerupActivateEffect(x, y, markMs);
	PlayNamedSound("stake");
}

void THUDPowerup::EndActivate() {
	if (GameScreen) {
		GameScreen->SetUndoButtonState(0);
		GameScreen->HUDPowerupBlockInput = 1;
	}
	if (Player) Player->UsedPowerup(Self());
}

// Ask for it while the ability is still linked: after Finish, Deselect or Reset it yields the
// crosshair.
std::shared_ptr<TGameImage> THUDPowerup::AbilityImage() const {
	if (LinkedAbility && LinkedAbility->ParticleImage) return LinkedAbility->ParticleImage;
	return ImageBank->Find("crosshair", 0);
}

void THUDPowerup::TakeOffCard(const std::shared_ptr<TCard>& card, int recordValue) {
	auto& list = *Level->cardList;
	card->StartTableauToFoundationAnim(0, 0, 1, 1, 1, recordValue);
	card->tableauToFoundationCounter = 0;
	// Unblocking and the drop-off effect come while the card is still in the list. The undo state
	// is cleared last, so no undo refers to a card that has gone.
	list.UnblockCards(card);
	CreateCardDropOffEffect(card, 0);
	list.remove(card);
	list.ClearUndoVariables();
}

void THUDPowerup::PlayPitched(const char* name, const std::shared_ptr<TCard>& card) {
	TSoundTriggers::Play(name, 1.0f, card ? card->CalcPan() : 0.0f, plat::RndFloat(0.9f, 1.1f));
}

void THUDPowerup::ThrowMask(const std::shared_ptr<TCard>& card) {
	const int x = static_cast<int>(card->x);
	CreateCardMaskBurstEffect(x, static_cast<int>(card->y), card->Rotation, x < VirtualWidth / 2 ? -2.0f : 2.0f, -5.0f,
	                          card->suit);
}

void THUDPowerup::CheckLevelEnd() {
	if (Level) Level->CheckLevelEnd();
}

// The caller owns the timer, one per running stage. Time beyond the end is dropped, not carried
// over: at a length of 400, a timer of 390 plus a delta of 20 returns true and restarts from 0,
// not 10.
bool THUDPowerup::StageEnded(float& timer, float delta, int lengthMs) {
	timer += delta;
	if (timer < Game->CalcAnimLength(lengthMs)) return false;
	timer = 0;
	return true;
}

std::shared_ptr<THUDPowerInfo> CreateHUDPowerInfo(int x, int y, int valid) {
	auto info = std::make_shared<THUDPowerInfo>();
	info->pos.Set(x, y);
	info->valid = valid;
	return info;
}

// Only a valid of exactly 1 counts; null entries are passed over and an empty list gives 0.
int AnyHUDPowerInfoValid(const std::list<std::shared_ptr<THUDPowerInfo>>& list) {
	for (const auto& info : list)
		if (info && info->valid == 1) return 1;
	return 0;
}
