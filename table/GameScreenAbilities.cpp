// The worn active abilities on the HUD: which are worn, where they stand, how they are drawn (dimmed while they
// charge, enlarged under the pointer) and how a click on a charged one arms its power-up; the power-ups' per-tick
// updates and the dropping of an armed power-up.

#include "table/GameScreen.h"

#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/SoundBank.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Animation.h"
#include "toolkit/MousePointer.h"

#include <vector>

namespace {

float CardWidth(const TAbility& ability) {
	return ability.image ? static_cast<float>(ability.image->w) : static_cast<float>(TCollectibleCard::SMALL_WIDTH);
}

float CardHeight(const TAbility& ability) {
	return ability.image ? static_cast<float>(ability.image->h) : static_cast<float>(TCollectibleCard::SMALL_HEIGHT);
}

} // namespace

int TGameScreen::CalcCurrentAbilities() {
	ClearCurrentAbilities();
	if (!SaveData || !SaveData->inventory) return 0;
	// The abilities worn in slots 1, 2 and 3, in that order, skipping empty slots.
	for (int slot = 1; slot <= 3; ++slot) {
		auto ability = std::dynamic_pointer_cast<TAbility>(SaveData->inventory->GetAbilityInSlot(slot));
		if (!ability || ability->AbilityType != TAbility::TYPE_ACTIVE) continue;
		// The HUD cards are clicked, never dragged, whatever the shop left set on them.
		ability->Draggable = 0;
		// Each hand starts with every worn ability ready, whatever the last hand (or a Retry's snapshot) left spent.
		ability->FullyCharge();
		currentAbilities[static_cast<size_t>(totalAbilities++)] = ability;
	}
	return totalAbilities;
}

int TGameScreen::ClearCurrentAbilities() {
	currentAbilities = {};
	totalAbilities = 0;
	expandedAbilityCard = nullptr;
	return 1;
}

// The inventory lines the worn abilities up on the bottom panel, below the table, and the HUD's slide carries them.
int TGameScreen::PositionCurrentAbilities() {
	if (SaveData && SaveData->inventory) {
		SaveData->inventory->ChangeDraggable(0);
		SaveData->inventory->PositionActiveAbilities();
		SaveData->inventory->SetActiveAbilitiesOffsetY(GetPowerupIntroY());
	}
	return CalcCurrentAbilities();
}

int TGameScreen::RechargeRandomAbility() {
	std::vector<std::shared_ptr<TAbility>> waiting;
	for (const auto& ability : currentAbilities)
		if (ability && !ability->IsCharged()) waiting.push_back(ability);
	if (waiting.empty()) return 0;
	const auto& chosen = waiting[static_cast<size_t>(RandomInt(0, static_cast<int>(waiting.size()) - 1))];
	chosen->FullyCharge();
	chosen->ShowFullyChargedEffect();
	return 1;
}

int TGameScreen::AbilityCardAt(float x, float y) {
	const float offset = GetPowerupIntroY();
	for (int slot = 0; slot < totalAbilities; ++slot) {
		const auto& ability = *currentAbilities[static_cast<size_t>(slot)];
		const float top = ability.y + offset;
		if (x >= ability.x && x < ability.x + CardWidth(ability) && y >= top && y < top + CardHeight(ability))
			return slot;
	}
	return -1;
}

// The tableau is drawn before the HUD, so a worn ability lies over its cards; the piles and the fan are drawn after
// it and lie over it, unless it has grown under the pointer, which puts it over everything.
int TGameScreen::AbilityCovers(const TCard& card, float x, float y) {
	const int slot = AbilityCardAt(x, y);
	if (slot < 0) return 0;
	return card.tableau || currentAbilities[static_cast<size_t>(slot)]->ScaleOnMO > 1.0f ? 1 : 0;
}

int TGameScreen::AbilitySlotAt(float x, float y) {
	const int slot = AbilityCardAt(x, y);
	if (slot < 0 || !Level || !Level->cardList) return slot;
	for (const auto& card : *Level->cardList)
		if (card->MouseOverFunc(x, y, 0) && !AbilityCovers(*card, x, y)) return -1;
	return slot;
}

int TGameScreen::AbilityTakesClick(float x, float y) {
	// With a key or an armed power-up on the pointer the abilities take no clicks; the table's own rules answer it.
	if (PointerIsKey || PointerPowerupType) return 0;
	return AbilitySlotAt(x, y) >= 0 ? 1 : 0;
}

int TGameScreen::DrawHUDPowers(float y) {
	expandedAbilityCard = nullptr;
	if (EditorMode) return 0;
	const int hovered =
	    Game->Mouse ? AbilitySlotAt(static_cast<float>(Game->Mouse->x), static_cast<float>(Game->Mouse->y)) : -1;
	for (int slot = 0; slot < totalAbilities; ++slot) {
		const auto& ability = currentAbilities[static_cast<size_t>(slot)];
		ability->offy = y;
		ability->UseOffset = 1;
		// A card grown under the pointer is drawn later, over everything on the table.
		if (ability->ScaleOnMO > 1.0f) {
			expandedAbilityCard = ability;
			continue;
		}
		ability->Draw();
		// The card under the pointer, and the one whose power-up is armed, glow.
		const bool armed = ability->HUDPower && ability->HUDPower->isActive;
		if ((slot == hovered || armed) && ability->image) {
			plat::SetBlend(plat::LIGHTBLEND);
			plat::SetAlpha(armed ? 0.45f : 0.25f);
			ability->image->Draw(ability->x, ability->y + y, 0, nullptr);
			plat::SetAlpha(1);
			plat::SetBlend(plat::ALPHABLEND);
		}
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
		// The cards grow under the pointer as buttons do; a click here is the ability's own, with its own sound.
		for (int slot = 0; slot < totalAbilities; ++slot) {
			const auto& ability = currentAbilities[static_cast<size_t>(slot)];
			const auto click = ability->SoundClick;
			ability->SoundClick = nullptr;
			ability->Manage();
			ability->SoundClick = click;
		}
		const int slot =
		    Game->Mouse ? AbilitySlotAt(static_cast<float>(Game->Mouse->x), static_cast<float>(Game->Mouse->y)) : -1;
		// A press and release that both came before this tick leave the button up but the click counted (its button
		// logic above took it): the ability answers the click itself, as the table's cards do, and a held press only
		// on its first tick.
		const bool clicked = slot >= 0 && currentAbilities[static_cast<size_t>(slot)]->Clicked;
		if (slot >= 0 && (clicked || (down && MouseUpFlag))) {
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

int TGameScreen::ShrinkLargeCards() {
	if (duelMode) {
		if (Player && Player->combatStats) Player->combatStats->ShrinkLargeCards();
		if (enemy && enemy->combatStats) enemy->combatStats->ShrinkLargeCards();
	}
	for (const auto& ability : currentAbilities)
		if (ability) ability->ResetScaleOnMO();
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
