// The worn active abilities on the HUD: which are worn, where they stand, how they are drawn (dimmed while they
// charge, enlarged under the pointer) and how a click on a charged one arms its power-up; the power-ups' per-tick
// updates and the dropping of an armed power-up.

#include "table/GameScreen.h"

#include "duel/CollectibleCard.h"
#include "duel/Inventory.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/HUDPowerup.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/MousePointer.h"

#include <vector>

namespace {

// The HUD places of the three ability slots: a row left of the stock, above the bottom panel.
constexpr float SlotStartX = 398, SlotSpacingX = 100, SlotY = 920;
constexpr float SlotScale = 0.7f, HoverScale = 1.15f;

std::shared_ptr<TGameImage> Art(const TAbility& ability) {
	return ability.smallImageName.empty() ? nullptr : ImageBank->Find(ability.smallImageName, 0);
}

} // namespace

float TGameScreen::AbilitySlotX(int slot) {
	return SlotStartX + SlotSpacingX * static_cast<float>(slot);
}

float TGameScreen::AbilitySlotY() {
	return SlotY;
}

int TGameScreen::CalcCurrentAbilities() {
	ClearCurrentAbilities();
	if (!SaveData || !SaveData->inventory) return 0;
	// The abilities worn in slots 1, 2 and 3, in that order, skipping empty slots.
	for (int slot = 1; slot <= 3; ++slot)
		for (const auto& item : *SaveData->inventory) {
			auto ability = std::dynamic_pointer_cast<TAbility>(item);
			if (!ability || ability->AbilityType != 1 || ability->wearing != slot) continue;
			THUDPowerup::PrepareAbility(*ability);
			currentAbilities[static_cast<size_t>(totalAbilities++)] = ability;
			break;
		}
	return totalAbilities;
}

int TGameScreen::ClearCurrentAbilities() {
	currentAbilities = {};
	totalAbilities = 0;
	expandedAbilityCard = nullptr;
	return 1;
}

int TGameScreen::PositionCurrentAbilities() {
	return CalcCurrentAbilities();
}

int TGameScreen::RechargeAbilities() {
	for (const auto& ability : currentAbilities)
		if (ability) ability->FullyCharge();
	return 1;
}

int TGameScreen::RechargeRandomAbility() {
	std::vector<std::shared_ptr<TAbility>> waiting;
	for (const auto& ability : currentAbilities)
		if (ability && !ability->IsCharged()) waiting.push_back(ability);
	if (waiting.empty()) return 0;
	waiting[static_cast<size_t>(RandomInt(0, static_cast<int>(waiting.size()) - 1))]->FullyCharge();
	return 1;
}

int TGameScreen::AbilitySlotAt(float x, float y) {
	for (int slot = 0; slot < totalAbilities; ++slot) {
		const auto& ability = currentAbilities[static_cast<size_t>(slot)];
		const auto art = ability ? Art(*ability) : nullptr;
		const float halfW = (art ? static_cast<float>(art->w) : 106) * SlotScale / 2;
		const float halfH = (art ? static_cast<float>(art->h) : 160) * SlotScale / 2;
		const float cy = SlotY + GetPowerupIntroY();
		if (x >= AbilitySlotX(slot) - halfW && x < AbilitySlotX(slot) + halfW && y >= cy - halfH && y < cy + halfH)
			return slot;
	}
	return -1;
}

int TGameScreen::DrawHUDPowers(float y) {
	expandedAbilityCard = nullptr;
	if (EditorMode) return 0;
	const int hovered = Game->Mouse ? AbilitySlotAt(static_cast<float>(Game->Mouse->x),
	                                               static_cast<float>(Game->Mouse->y))
	                                : -1;
	for (int slot = 0; slot < totalAbilities; ++slot) {
		const auto& ability = currentAbilities[static_cast<size_t>(slot)];
		const auto art = ability ? Art(*ability) : nullptr;
		if (!art) continue;
		const bool armed = ability->HUDPower && ability->HUDPower->isActive;
		const float scale = SlotScale * (slot == hovered ? HoverScale : 1.0f);
		// A charging ability is dimmed; an armed one glows.
		if (!ability->IsCharged() && !armed) plat::SetColor(110, 110, 110);
		// The art hangs from its top-left corner.
		const float left = AbilitySlotX(slot) - static_cast<float>(art->w) * scale / 2;
		const float top = SlotY + y - static_cast<float>(art->h) * scale / 2;
		plat::SetScale(scale, scale);
		art->Draw(left, top, 0, nullptr);
		if (armed) {
			plat::SetBlend(plat::LIGHTBLEND);
			plat::SetAlpha(0.35f);
			art->Draw(left, top, 0, nullptr);
			plat::SetAlpha(1);
			plat::SetBlend(plat::ALPHABLEND);
		}
		plat::SetScale(1, 1);
		plat::SetColor(255, 255, 255);
	}
	return 1;
}

int TGameScreen::ManageHUDClicks() {
	const bool outro = OutroAnim && OutroAnim->Active;
	if (BlockInput || outro || !IsPlayersTurn() || AttackOrHurtAnimRunning() || EditorMode) return 0;
	const float delta = LogicDelta;
	auto updateAll = [delta] {
		for (const auto& power : HUDPowerups)
			if (power) power->Update(delta);
	};
	if (HUDPowerupBlockInput) {
		updateAll();
		return 0;
	}
	const bool down = Game->Mouse && Game->Mouse->b1;
	if (!PointerIsKey && !PointerPowerupType) {
		updateAll();
		const int slot =
		    Game->Mouse ? AbilitySlotAt(static_cast<float>(Game->Mouse->x), static_cast<float>(Game->Mouse->y)) : -1;
		if (slot >= 0 && down && MouseUpFlag) {
			const auto& ability = currentAbilities[static_cast<size_t>(slot)];
			const bool firstHand = Player->Level == 1 && SaveData && SaveData->hand == 1;
			if (PreDuelDialogShowing || firstHand) {
				PlayNamedSound("InvalidClick");
			} else if (ability->IsCharged()) {
				if (ability->Use()) {
					MouseUpFlag = 0;
					HUDPowerDragging = -1;
					return 1;
				}
			} else {
				PlayNamedSound("buttonclick");
				PlayNamedSound("InvalidClick");
				ShowMessage("Ability Not Charged Header", "Ability Not Charged Body", "");
			}
		}
	}
	MouseUpFlag = down ? 0 : 1;
	return 1;
}

int TGameScreen::CancelArmedPowerup() {
	if (!PointerPowerupType) return 0;
	auto power = PointerPowerupType;
	if (auto arrow = std::dynamic_pointer_cast<TRemoveCardHUD>(power))
		arrow->DropArrow();
	else
		power->Deselect();
	return 1;
}
