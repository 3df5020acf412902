/*
 * Ability templates are made from an ID, an art name, a type, a charge limit and a power-up
 * number, and the cards in play are copied from them. A copy shares its template's HUDPower, so
 * several cards can point at one power-up, and LinkedAbility tells it which card is firing.
 * Wearing an active card loads its particle picture, and taking a card off drops it.
 */
#include "duel/Ability.h"

#include "shell/Game.h"
#include "shell/GameImage.h"
#include "table/HUDPowerup.h"

std::shared_ptr<TAbility> TAbility::CreateTemplate(int id, const std::string& art, int type, int chargeMax, int hud) {
	auto ability = std::make_shared<TAbility>();
	ability->isTemplate = 1;
	ability->ID = id;
	ability->sortID = id;
	ability->smallImageName = art;
	ability->AbilityType = type;
	ability->chargeMax = chargeMax;
	// A passive ability passes -1 and keeps a null HUDPower, which makes Use return 0. HUDPowerups
	// has to be filled before the templates are built, or active ones stay null as well.
	if (hud >= 0 && hud < static_cast<int>(HUDPowerups.size())) ability->HUDPower = HUDPowerups[hud];
	return ability;
}

std::shared_ptr<TAbility> TAbility::CreateAbility(const TAbility& from, int parentIsPlayer, int shopItem) {
	auto ability = std::make_shared<TAbility>();
	ability->shopItem = shopItem;
	ability->parentIsPlayer = parentIsPlayer;
	ability->CopyFromTemplate(from, "");
	ability->InitCollectibleCard();
	ability->drawChargeState = 1;
	return ability;
}

int TAbility::CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) {
	TCollectibleCard::CopyFromTemplate(from, "");
	if (const auto* ability = dynamic_cast<const TAbility*>(&from)) {
		AbilityType = ability->AbilityType;
		HUDPower = ability->HUDPower;
	}
	// The base call got an empty label and so took over the template's own; a label passed in
	// replaces it here, before SetText builds the text key from it.
	if (!textLabel.empty()) textLabelOverride = textLabel;
	SetText();
	WordWrapText();
	FullyCharge();
	SetAllImages();
	return 0;
}

int TAbility::InsertTextValues() {
	return 0;
}

int TAbility::Wear(int slot) {
	TCollectibleCard::Wear(slot);
	return LoadDynamicImages();
}

int TAbility::Unwear() {
	TCollectibleCard::Unwear();
	return UnloadImages();
}

int TAbility::LoadDynamicImages() {
	if (AbilityType != TYPE_ACTIVE || ParticleImage || !Game) return 0;
	// The art name activeAbilityArt_castle is trimmed to castle, so the file loaded is castle.png.
	ParticleImage = TGameImage::Create(
	    Game->ImagePath + "Particles/AbilityParticles/" + GetTrimmedName(GetLargeImageName()) + ".png", -1, 1);
	return 0;
}

int TAbility::Use() {
	if (!HUDPower) return 0;
	// The power-up reads its ability while it starts; a refused start leaves the link of whatever holds it.
	auto previous = HUDPower->LinkedAbility;
	HUDPower->LinkedAbility = std::static_pointer_cast<TAbility>(shared_from_this());
	if (!HUDPower->CheckIsClicked(0, 0)) {
		HUDPower->LinkedAbility = previous;
		return 0;
	}
	Click(0);
	ClearCharge();
	ResetScaleOnMO();
	return 1;
}

int TAbility::UnloadImages() {
	ParticleImage = nullptr;
	return 0;
}

std::string TAbility::GetFrameImageName() const {
	return AbilityType == TYPE_PASSIVE ? "PassiveAbilityBase" : "ActiveAbilityBase";
}

std::string TAbility::GetCardTypeKey() const {
	return AbilityType == TYPE_PASSIVE ? "Passive Ability Label" : "Active Ability Label";
}
