// The tutorial's tips, each with the situation it waits for, its texts and where its box and arrow stand.

#include "table/Tutorial.h"

#include "campaign/MapScreen.h"
#include "campaign/ShopScreen.h"
#include "duel/CollectibleCard.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/Profile.h"
#include "table/Card.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "toolkit/Button.h"
#include "toolkit/DynamicTip.h"
#include "toolkit/GameText.h"
#include "toolkit/MapNodeList.h"

#include <cstdlib>

namespace {

constexpr int VW = 1920, VH = 1080;
// The play screen's button row (its y) and the HUD band's height.
constexpr int ButtonRowY = VH - 162, HUDBand = 156;
// The centre of hand 3-2's tip box.
constexpr int SuitLockTipX = 300, SuitLockTipY = 300;
// The places of the joker's tip, best first: with its box's foot just above the bottom panel, clear of the pile, the
// foundation and the fan under it, beside the fan or on the left of the table between the duel's panels; else under
// the top of the screen. It takes the first that covers no card the player can play, or the one that covers fewest.
struct TipPlace {
	int x, y;
};
constexpr TipPlace JokerTipPlaces[] = {{1240, 785}, {680, 785}, {960, 230}};

bool TipsOn() {
	return SaveData && SaveData->showTips;
}

std::string Text(const std::string& key) {
	return GameText ? GameText->FindString(key) : "";
}

// The first face-up card of that value in the hand's card list.
TCardPtr FaceUpCardOfValue(int value) {
	if (!Level || !Level->cardList) return nullptr;
	for (const auto& card : *Level->cardList)
		if (card->faceUp && card->value == value && card->inPlay) return card;
	return nullptr;
}

int Truncated(float v) {
	return static_cast<int>(v);
}

// How many cards of the table that a click would play now a tip box of that size centred on the place would cover.
int PlayableCardsCovered(const TipPlace& place, int w, int h) {
	if (!Level || !Level->cardList) return 0;
	int covered = 0;
	for (const auto& card : *Level->cardList) {
		if (!card->tableau || !card->inPlay || !card->faceUp || !card->IsUnblocked(nullptr) || !Level->ValidPlay(*card))
			continue;
		if (std::abs(card->x + card->offx - static_cast<float>(place.x)) <
		        static_cast<float>(w / 2 + TCard::HALF_WIDTH) &&
		    std::abs(card->y + card->offy - static_cast<float>(place.y)) <
		        static_cast<float>(h / 2 + TCard::HALF_HEIGHT))
			++covered;
	}
	return covered;
}

} // namespace

int TTutorial::ShowArrowOnly(const std::shared_ptr<TGameImage>& image, int x, int y, int directionX, int directionY) {
	TTipData data;
	data.arrowType = image;
	data.arrowX = x;
	data.arrowY = y;
	data.arrowDirectionX = directionX;
	data.arrowDirectionY = directionY;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowLevelStartTip() {
	if (!TipsOn() || !Player) return 0;
	FadeTips(0);
	const int chapter = Player->Level, hand = SaveData->hand;
	const std::string key = "Hint " + std::to_string(chapter) + "-" + std::to_string(hand);
	TTipData data;
	data.theHeaderText = Text(key + " Header");
	data.theText = Text(key + " Body");
	if (chapter == 1 && hand == 1) {
		if (CardsWereRemovedAtStart()) return 0;
		data.tipX = VW / 2;
		data.tipY = VH - 350;
		data.closeable = 0;
		data.tag = "basics";
		// The arrow points at the middle one of the layout's valid plays; with none there is nothing to point at.
		auto plays = Level && Level->cardList ? Level->cardList->GetValidPlaysList() : nullptr;
		if (plays && !plays->empty()) {
			auto it = plays->begin();
			std::advance(it, static_cast<long>(plays->size() / 2));
			data.arrowType = ArrowUpImage;
			data.arrowX = Truncated((*it)->x);
			data.arrowY = Truncated((*it)->y) + 95;
			data.arrowDirectionY = -1;
		}
	} else if (chapter == 2 && hand == 1) {
		std::shared_ptr<TCollectibleCard> item;
		if (SaveData->inventory)
			for (const auto& owned : *SaveData->inventory)
				if (owned->ID == 402 && owned->wearing) item = owned;
		if (!item) return 0;
		item->FullyCharge();
		// Left of the card and above the combo line, in the corner that the hand's table leaves free: over the card
		// the box would cover the table's bottom row and the key's label.
		data.tipX = Truncated(item->x) - 346;
		data.tipY = Truncated(item->y) - 160;
		// Beside the card, pointing at its picture from the side: above it the arrow would stand on the combo line,
		// and its bounce would reach the card's name.
		data.arrowType = ArrowRightImage;
		data.arrowX = Truncated(item->x) - 45;
		data.arrowY = Truncated(item->y) + 80;
		data.arrowDirectionX = 1;
	} else if (chapter == 3 && (hand == 2 || hand == 7)) {
		if (CardsWereRemovedAtStart()) return 0;
		// Hand 3-2's box stands left of its layout, above the lower rows: over the middle it would cover the top
		// rows, whose free cards are the first plays of the hand.
		data.tipX = hand == 2 ? SuitLockTipX : VW / 2;
		data.tipY = hand == 2 ? SuitLockTipY : 337;
		data.arrowType = hand == 2 ? ArrowRightImage : ArrowLeftImage;
		data.arrowX = hand == 2 ? VW / 2 - 90 : VW / 2 + 72;
		data.arrowY = hand == 2 ? VH / 2 - 27 : VH / 2 - 5;
		data.arrowDirectionX = hand == 2 ? 1 : -1;
	} else {
		// Any other hand's tip has no place of its own: it stands in the middle of the screen.
		data.tipX = VW / 2;
		data.tipY = VH / 2;
	}
	if (!data.theText.empty()) ++CurrentTip;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowWeaponTip(const std::shared_ptr<TCollectibleCard>& card, int& shown, const std::string& keys,
                             const std::string& tag) {
	if (!TipsOn() || shown || !card) return 0;
	shown = 1;
	FadeTips(0);
	TTipData data;
	data.theHeaderText = Text("Hint " + keys + " Header");
	data.theText = Text("Hint " + keys + " Body");
	data.tipX = Truncated(card->x) + 420;
	data.tipY = Truncated(card->y) + 80;
	data.tag = tag;
	data.arrowType = ArrowLeftImage;
	data.arrowX = Truncated(card->x) + 130;
	data.arrowY = Truncated(card->y) + 80;
	data.arrowDirectionX = -1;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowAttackTip(const std::shared_ptr<TCollectibleCard>& card) {
	return ShowWeaponTip(card, AttackTipShown, "Attack", "attack card");
}

int TTutorial::ShowDefenseTip(const std::shared_ptr<TCollectibleCard>& card) {
	return ShowWeaponTip(card, DefendTipShown, "Defend", "defense card");
}

int TTutorial::ShowStockTip() {
	if (!TipsOn() || StockCardTipShown || (GameScreen && GameScreen->duelMode) || !Level || !Level->topStockCard) return 0;
	StockCardTipShown = 1;
	FadeTips(0);
	const auto& top = *Level->topStockCard;
	TTipData data;
	data.theHeaderText = Text("Hint Stock Header");
	data.theText = Text("Hint Stock Body");
	data.tipX = Truncated(top.x);
	data.tipY = Truncated(top.y) - 255;
	data.closeable = 0;
	data.tag = "stock";
	data.arrowType = ArrowDownImage;
	data.arrowX = Truncated(top.x);
	data.arrowY = Truncated(top.y) - 100;
	data.arrowDirectionY = 1;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowZeroTip() {
	if (!TipsOn() || ZeroTipShown || (GameScreen && !GameScreen->IsPlayersTurn())) return 0;
	ZeroTipShown = 1;
	FadeTips(0);
	TTipData data;
	data.theHeaderText = Text("Hint Zero Header");
	data.theText = Text("Hint Zero Body");
	data.tipX = VW / 2;
	data.tipY = VH - 350;
	data.closeable = 0;
	data.tag = "zero";
	if (auto ten = FaceUpCardOfValue(10)) {
		data.arrowType = ArrowUpImage;
		data.arrowX = Truncated(ten->x);
		data.arrowY = Truncated(ten->y) + 100;
		data.arrowDirectionY = -1;
	}
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowNineArrow() {
	if (!TipsOn() || NineArrowShown) return 0;
	auto nine = FaceUpCardOfValue(9);
	if (!nine) return 0;
	NineArrowShown = 1;
	return ShowArrowOnly(ArrowUpImage, Truncated(nine->x), Truncated(nine->y) + 100, 0, -1);
}

int TTutorial::ShowUndoTip() {
	if (!TipsOn() || !Player || Player->UndoTipShown || (GameScreen && GameScreen->duelMode)) return 0;
	Player->UndoTipShown = 1;
	FadeTips(0);
	TTipData data;
	data.theHeaderText = Text("Hint Undo Header");
	data.theText = Text("Hint Undo Body");
	data.tipX = 1164;
	data.tipY = 2 * HUDBand + 519;
	data.arrowType = ArrowRightImage;
	data.arrowX = 448 + 630;
	data.arrowY = 1047;
	data.arrowDirectionX = 1;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowKeyArrow(const std::shared_ptr<TCard>& card) {
	if (!TipsOn() || !card) return 0;
	FadeTips(0);
	return ShowArrowOnly(ArrowDownImage, Truncated(card->x) + 7, Truncated(card->y) - 110, 0, 1);
}

int TTutorial::ShowWildcardTip(int joker, int mouseOver, const std::shared_ptr<TCard>& card) {
	// The tip of a card under the pointer stands by that card; the one of a card landing on the fan stands alone.
	if (!Player || (mouseOver && !card) || !(TipsOn() || mouseOver)) return 0;
	if (GameScreen && !GameScreen->IsPlayersTurn()) return 0;
	if (!Level || !Level->cardList || Level->cardList->CountTableau() == 0) return 0;
	int& flag = joker ? Player->JokerTipShown : Player->WildcardTipShown;
	if (flag && !mouseOver) return 0;
	flag = 1;
	FadeTips(0);
	if (!joker) return 0;
	TTipData data;
	// Both tips are about a joker already in the fan, which a click lays on the pile; the mouse-over header is the
	// one of a joker still on the table.
	data.theHeaderText = Text("Hint Joker Header");
	data.theText = Text("Hint Joker Body");
	if (mouseOver) {
		// Above the fan's card under the pointer, clear of the pile and the foundation.
		data.tipX = Truncated(card->x);
		data.tipY = JokerTipPlaces[0].y;
	} else {
		const int w = TipWithCloseImage ? TipWithCloseImage->w : 0, h = TipWithCloseImage ? TipWithCloseImage->h : 0;
		const TipPlace* best = nullptr;
		int fewest = 0;
		for (const TipPlace& place : JokerTipPlaces) {
			const int covered = PlayableCardsCovered(place, w, h);
			if (!best || covered < fewest) best = &place, fewest = covered;
		}
		data.tipX = best->x;
		data.tipY = best->y;
	}
	data.closeable = mouseOver ? 0 : 1;
	// Tied to its card, the mouse-over tip is shown once while the pointer rests there and leaves with it.
	if (mouseOver) data.card = card;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowSpecialCardTip(const std::string& headerKey, const std::string& bodyKey, const std::shared_ptr<TCard>& card) {
	if (!card || (GameScreen && !GameScreen->IsPlayersTurn())) return 0;
	FadeTips(0);
	const int halfWidth = TipWithNoCloseImage ? TipWithNoCloseImage->w / 2 : 280;
	TTipData data;
	data.theHeaderText = Text(headerKey);
	data.theText = Text(bodyKey.empty() ? "Hint Pickup Special Card Body" : bodyKey);
	data.tipX = Truncated(card->x) + 52 + halfWidth;
	if (data.tipX + halfWidth > VW) data.tipX = Truncated(card->x) - 52 - halfWidth;
	data.tipY = Truncated(card->y);
	data.closeable = 0;
	data.card = card;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowDuelButtonTip() {
	if (!TipsOn() || !GameScreen || !GameScreen->DuelButton) return 0;
	FadeTips(0);
	const auto& button = *GameScreen->DuelButton;
	return ShowArrowOnly(ArrowRightImage, Truncated(button.x) - 40, ButtonRowY + button.h / 2 - 1, 1, 0);
}

int TTutorial::ShowEquipButtonTip(int withBody, int, int, int, int noHeader) {
	if (!TipsOn() || !GameScreen || !GameScreen->EquipButton || Game->LastTScreen == ShopScreen) return 0;
	FadeTips(0);
	const auto& button = *GameScreen->EquipButton;
	TTipData data;
	if (!noHeader) data.theHeaderText = Text("Hint Equip Header");
	if (withBody) data.theText = Text("Hint Equip Defense Body");
	data.tipX = VW / 2;
	data.tipY = VH / 2 + 200;
	data.arrowType = ArrowRightImage;
	data.arrowX = Truncated(button.x) - 40;
	data.arrowY = ButtonRowY + button.h / 2 + 75;
	data.arrowDirectionX = 1;
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowStatsPanelTip() {
	if (!TipsOn() || !GameScreen || Game->LastTScreen == ShopScreen) return 0;
	FadeTips(0);
	TTipData data;
	data.theHeaderText = Text("Hint Stats Header");
	data.theText = Text("Hint Stats Body");
	data.tipX = VW / 2 + 210;
	data.tipY = VH / 2 - 312;
	if (GameScreen->enemy) {
		data.arrowType = ArrowRightImage;
		data.arrowX = Truncated(GameScreen->enemy->x) - 58;
		data.arrowY = Truncated(GameScreen->enemy->y) + 38;
		data.arrowDirectionX = 1;
	}
	return CreateDynamicTipWrapper(data);
}

int TTutorial::ShowRefreshButtonTip() {
	if (!TipsOn() || !GameScreen || !GameScreen->RefreshButton) return 0;
	FadeTips(0);
	const auto& button = *GameScreen->RefreshButton;
	return ShowArrowOnly(ArrowRightImage, Truncated(button.x) - 52, Truncated(button.y) + button.h / 2 - 1, 1, 0);
}

int TTutorial::ShowChapter1Arrow() {
	if (!TipsOn() || !MapScreen || !MapScreen->mapNodes) return 0;
	auto node = MapScreen->mapNodes->FindNodeByID(1);
	if (!node || !node->coords) return 0;
	return ShowMapNodeArrow(Truncated(node->coords->X), Truncated(node->coords->Y));
}

int TTutorial::ShowMapNodeArrow(int x, int y) {
	if (!TipsOn()) return 0;
	FadeTips(0);
	return ShowArrowOnly(ArrowDownImage, x, y - 70, 0, 1);
}

int TTutorial::ShowItem1Tip() {
	if (!Player || Player->Level != 1 || Item1TipShown || !Game->CurrentProfile || !Game->CurrentProfile->ShowHint(51, 1)) return 0;
	Item1TipShown = 1;
	// Under the inventory's first card, where the chapter's new weapon lies, pointing up at it and bouncing clear of
	// its charge line: above the card it would stand on the Actions tab's caption.
	return ShowArrowOnly(ArrowSmallImage, 671, 316, 0, -1);
}

int TTutorial::ShowItem2Tip() {
	if (!Player || Player->Level != 2 || Item2TipShown || !Game->CurrentProfile || !Game->CurrentProfile->ShowHint(52, 1)) return 0;
	Item2TipShown = 1;
	return ShowArrowOnly(ArrowRightImage, 536, 936, 1, 0);
}

int TTutorial::ShowSkillNodeTip() {
	if (SkillNodeTipShown || !SaveData || SaveData->characterLevel == 1 || SaveData->attributePointsToSpend <= 0 ||
	    SaveData->SkillIsActive(1))
		return 0;
	SkillNodeTipShown = 1;
	FadeTips(0);
	return ShowArrowOnly(ArrowRightImage, 870, 308, 1, 0);
}
