// Clicks on a side's cards, once per tick, and the hooks through which the duel asks for the side's pose, sounds
// and panels. The poses, impacts and panels themselves come with the duel's stances and combat panels; so far the
// hooks keep the state the arithmetic needs (the mode, the hurt countdown, the point of impact) and draw the cards.

#include "duel/CombatStats.h"

#include "campaign/ShopScreen.h"
#include "duel/Weapon.h"
#include "shell/Game.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Button.h"
#include "toolkit/MousePointer.h"

namespace {

// A card's own press is silent: its click sound is the play screen's undo button's, played only on a use.
int ManageSilently(TWeapon& card) {
	card.SoundClick = nullptr;
	card.Manage();
	card.SoundClick = GameScreen && GameScreen->UndoButton ? GameScreen->UndoButton->SoundClick : nullptr;
	return card.Clicked;
}

// While the cards take no clicks (another side's turn, a blow in flight) a card that grew under the pointer still
// shrinks back once the pointer has left it, so that it does not cover the hero's health panel meanwhile.
void ShrinkOnceLeft(TWeapon& card) {
	if (card.ScaleOnMO <= 1.0f) return;
	const auto px = static_cast<float>(Game->Mouse->x), py = static_cast<float>(Game->Mouse->y);
	const float left = card.x + card.offx, top = card.y + card.offy;
	if (left <= px && px < left + static_cast<float>(card.w) && top <= py && py < top + static_cast<float>(card.h))
		return;
	card.ClearMouseOver();
	card.ManageScaleOnMO();
}

int RefuseClick() {
	PlayNamedSound("InvalidClick", 1.0f, 0.0f);
	return 0;
}

} // namespace

int TCombatStats::Update(int checkClicks) {
	const int safe = checkClicks && (!GameScreen || GameScreen->IsSafeToCheckButtons());
	if (!safe) {
		if (infoButton) infoButton->ManageGlow();
		for (const TWeaponSlots* slots : {&weapons, &consumable})
			for (const std::shared_ptr<TWeapon>& card : *slots)
				if (card) {
					card->ManageGlow();
					ShrinkOnceLeft(*card);
				}
	} else {
		if (infoButton) {
			infoButton->Manage();
			if (infoButton->Clicked) {
				if (ShopScreen && Game && Game->CurrentTScreen == ShopScreen) {
					ShopScreen->ManageToolTip(0);
				} else {
					if (GameScreen) GameScreen->ManageToolTip(0);
					// The hands that teach the enemy's panel point on to the Equip button once it is open.
					const int chapter = Player ? Player->Level : 0;
					const int hand = SaveData ? SaveData->hand : 0;
					if (Tutorial && ((chapter == 2 && hand == 6) || (chapter == 3 && (hand == 4 || hand == 8)))) {
						Tutorial->FadeTips(1);
						Tutorial->ShowEquipButtonTip(0, 0, 0, 0, 1);
					}
				}
				characterInfoPanelVisible ? InfoPanelHide() : InfoPanelShow();
			}
		}
		const int preDuel = GameScreen && GameScreen->PreDuelDialogShowing;
		for (int slot = 0; slot < MAX_WEAPONS; ++slot) {
			const std::shared_ptr<TWeapon> card = weapons[slot];
			if (!card) continue;
			if (ManageSilently(*card)) {
				if (preDuel || !card->parentIsPlayer)
					RefuseClick();
				else if (!card->IsCharged())
					card->UseWithNoCharge();
				else if (card->IsGun() && Player && Player->Level == 16)
					card->UseInRain();
				else {
					currentWeapon = card;
					card->PlayClick();
					card->Use();
				}
				break;
			}
			if (card->MouseOver) {
				for (int later = slot + 1; later < MAX_WEAPONS; ++later)
					if (const std::shared_ptr<TWeapon> other = weapons[later]) {
						other->ClearMouseOver();
						other->ManageGlow();
						other->ManageScaleOnMO();
					}
				break;
			}
		}
		for (int slot = MAX_CONSUMABLES - 1; slot >= 0; --slot) {
			const std::shared_ptr<TWeapon> card = consumable[slot];
			if (!card) continue;
			if (ManageSilently(*card)) {
				if (preDuel || !card->parentIsPlayer || (card->ID == TWeapon::ID_HASTE && hasted > 0) ||
				    (card->ID == TWeapon::ID_CLARITY && usedClarity == 1)) {
					RefuseClick();
				} else {
					currentWeapon = card;
					card->PlayClick();
					card->Use();
					consumable[slot] = nullptr;
					PositionCurrentConsumables();
				}
				break;
			}
			if (card->MouseOver) {
				for (int lower = slot - 1; lower >= 0; --lower)
					if (const std::shared_ptr<TWeapon> other = consumable[lower]) {
						other->ClearMouseOver();
						other->ManageGlow();
						other->ManageScaleOnMO();
					}
				break;
			}
		}
	}
	if (health > 0 && hurtDuration > 0) {
		hurtDuration--;
		if (hurtDuration < 1) {
			hurtDuration = 0;
			ResetToCombatStance();
		}
	}
	return 0;
}

int TCombatStats::ResetToCombatStance() {
	currentMode = MODE_COMBAT_STANCE;
	return 0;
}

int TCombatStats::SetOffsetCoords(float ox, float oy) {
	xOff = ox;
	yOff = oy;
	return 0;
}
