/*
 * Lays out up to four item cards in a row and draws their live texts over the stored pictures.
 * SetImages must run after Create: it chooses the panel, fills the picture slots and keeps the
 * cards, which Draw then visits slot by slot. The pictures and the texts share the same slot
 * coordinates plus the dialog's offset, so they stay together while the dialog moves.
 */
#include "campaign/DialogLoot.h"

#include "duel/Ability.h"
#include "duel/CollectibleCard.h"
#include "duel/Inventory.h"
#include "duel/Weapon.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "table/SaveData.h"

#include <algorithm>

std::vector<std::shared_ptr<TCollectibleCard>> LastItemsAdded() {
	// Without save data or an inventory the list is empty, which SetImages reports as an error, so
	// a caller has to test for it first.
	if (!SaveData || !SaveData->inventory) return {};
	const auto& added = SaveData->inventory->lastItemsAdded;
	return {added.begin(), added.end()};
}

std::string LootCardImageName(const TCollectibleCard& card) { return card.smallImageName + "_large"; }

std::shared_ptr<TDialogLoot> TDialogLoot::Create(const std::string& text,
                                                 const std::shared_ptr<TGameImage>& background, int width, int height,
                                                 int left, const std::string& buttonName) {
	auto dialog = std::make_shared<TDialogLoot>();
	dialog->Init(text, background, width, height, left, 0);
	dialog->MenuCreate(buttonName);
	return dialog;
}

int TDialogLoot::CardTop(int n) { return VirtualHeight / 2 - (n == 3 ? 303 : 302); }

// Each distance is half the width of the whole row of 400-wide cards. Two cards take 400 + 64 +
// 400 = 864, half of which is 432; three take 1200 + 2 * 51 = 1302, half of which is 651. A change
// to CardGap or the card width needs new numbers here.
int TDialogLoot::FirstCardX(int n) {
	static constexpr int fromCentre[MAX_LOOT_SLOTS] = {200, 432, 651, 896};
	return VirtualWidth / 2 - fromCentre[std::clamp(n, 1, MAX_LOOT_SLOTS) - 1];
}

int TDialogLoot::CardGap(int n) { return n == 3 ? 51 : 64; }

int TDialogLoot::SetImages(const std::vector<std::shared_ptr<TCollectibleCard>>& added) {
	const int n = static_cast<int>(added.size());
	if (n < 1 || n > MAX_LOOT_SLOTS) {
		ShowError("Tried to add " + std::to_string(n) + " items to the Loot Dialog", 1, 1);
		return 0;
	}
	slots = n;
	Background = TGameImage::Create(Game->ImagePath + "Dialogs/Loot Dialog" + std::to_string(n) + ".png", -1, 0);
	cards.clear();
	const int top = CardTop(n);
	int cardX = FirstCardX(n);
	std::shared_ptr<TGameImage>* pictures[MAX_LOOT_SLOTS] = {&Picture, &Picture2, &Picture3, &Picture4};
	int* xs[MAX_LOOT_SLOTS] = {&PictureX, &Picture2X, &Picture3X, &Picture4X};
	int* ys[MAX_LOOT_SLOTS] = {&PictureY, &Picture2Y, &Picture3Y, &Picture4Y};
	for (const auto& card : added) {
		if (!card) continue;
		// The slot is the count of cards placed so far, so a null entry leaves no hole and the
		// next card moves up. The slots field still counts it, and the index check in
		// DrawDynamicCardText covers the difference.
		const size_t slot = cards.size();
		*pictures[slot] = ImageBank->Find(LootCardImageName(*card), 0);
		*xs[slot] = cardX;
		*ys[slot] = top;
		cards.push_back(card);
		cardX += 400 + CardGap(n);
	}
	return 1;
}

int TDialogLoot::DrawDynamicCardText(int index, int cardX, int cardY) {
	if (index < 0 || index >= static_cast<int>(cards.size())) return 0;
	auto& card = *cards[static_cast<size_t>(index)];
	// The card is drawn where the dialog shows it, then goes back to where it lives.
	const float oldX = card.x, oldY = card.y;
	// The card object is shared with the inventory, so its position is only borrowed and must be
	// restored before returning.
	card.x = static_cast<float>(cardX) + OffsetX;
	card.y = static_cast<float>(cardY) + OffsetY;
	if (auto* weapon = dynamic_cast<TWeapon*>(&card)) {
		if (weapon->consumable) {
			card.DrawCompositeConsumableFullSize();
		} else {
			card.DrawCompositeWeaponFullSize();
		}
	} else if (dynamic_cast<TAbility*>(&card)) {
		card.DrawCompositeAbilityFullSize();
	}
	// Runs for every kind of card; one that is neither weapon nor ability gets nothing but these
	// elements.
	TCollectibleCard::DrawScaledElements(card, 1.0f, 1);
	card.x = oldX;
	card.y = oldY;
	return 1;
}

int TDialogLoot::Draw() {
	if (TDialogOK::Draw() == 0) return 0;
	if (slots > 0) DrawDynamicCardText(0, PictureX, PictureY);
	if (slots > 1) DrawDynamicCardText(1, Picture2X, Picture2Y);
	// Picture and Picture2 are inherited, and Draw adds only their texts. The third and fourth
	// pictures belong to this class, so they are drawn here, each before its text so that the text
	// ends up on top.
	const std::shared_ptr<TGameImage>* more[2] = {&Picture3, &Picture4};
	const int mx[2] = {Picture3X, Picture4X}, my[2] = {Picture3Y, Picture4Y};
	for (int i = 0; i < 2 && i + 2 < slots; i++) {
		const auto& picture = *more[i];
		if (picture && picture->image) {
			plat::SetAlpha(Alpha);
			plat::DrawImage(*picture->image, static_cast<float>(mx[i]) + OffsetX, static_cast<float>(my[i]) + OffsetY,
			                0);
			// Back to full opacity, so the dialog's alpha does not carry over to what is drawn
			// next.
			plat::SetAlpha(1);
		}
		DrawDynamicCardText(i + 2, mx[i], my[i]);
	}
	return 1;
}

int TDialogLoot::Kill() {
	Picture3.reset();
	Picture4.reset();
	cards.clear();
	return TDialogOK::Kill();
}
