/*
 * Builds gold and joker cards, first as templates and then as working copies, and draws the amount
 * on the gold ones. The card's ID alone tells the two kinds apart, so it must be set before IsGold
 * or IsWildCard is asked.
 */
#include "duel/Gold.h"

#include "platform/Graphics.h"
#include "shell/Fonts.h"
#include "toolkit/BitmapFont.h"
#include "toolkit/GameText.h"

std::shared_ptr<TGold> TGold::CreateTemplate(int id, const std::string& art, int amount) {
	auto card = std::make_shared<TGold>();
	card->isTemplate = 1;
	card->ID = id;
	card->sortID = id;
	card->smallImageName = art;
	card->gold = amount;
	return card;
}

std::shared_ptr<TGold> TGold::CreateGold(const TGold& from) {
	auto card = std::make_shared<TGold>();
	card->CopyFromTemplate(from, "");
	card->InitCollectibleCard();
	return card;
}

int TGold::CopyFromTemplate(const TCollectibleCard& from, const std::string& textLabel) {
	// The base copy runs first because IsWildCard below depends on the ID. A source that is not a
	// TGold leaves gold as it was.
	TCollectibleCard::CopyFromTemplate(from, textLabel);
	if (const auto* pile = dynamic_cast<const TGold*>(&from)) gold = pile->gold;
	// A won joker says in its text box what it does, as every item card does; a gold card's box holds its amount.
	if (IsWildCard()) {
		SetText();
		WordWrapText();
	}
	return 0;
}

int TGold::InsertTextValues() {
	return 0;
}

int TGold::DrawGold(int roundCoords) {
	if (!IsGold() || !FontLargeWhite) return 0;
	plat::SetColor(86, 237, 255);
	FontLargeWhite->DrawAligned(std::to_string(gold), x + 200, y + 484, 3, roundCoords, roundCoords, 0);
	FontLargeWhite->DrawAligned(GameText ? GameText->FindString("gold") : "", x + 200, y + 125, 3, roundCoords,
	                            roundCoords, 0);
	// Back to white, so that later drawing does not take on the tint.
	plat::SetColor(255, 255, 255);
	return 0;
}

int TGold::IsGold() const {
	return isGoldCardID(ID);
}

int TGold::IsWildCard() const {
	return ID == ID_JOKER ? 1 : 0;
}
