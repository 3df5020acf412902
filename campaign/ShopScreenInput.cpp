// The shop's input, one tick at a time: the open question or message first, then the tabs, the cards of the
// inventory (dragged or double-clicked), the items on sale, the skill tree, the tool tips and leaving with its
// reminders.

#include "campaign/ShopScreen.h"

#include "campaign/GameDialogLook.h"
#include "campaign/GameDialogs.h"
#include "duel/Ability.h"
#include "duel/CombatStats.h"
#include "duel/Enemy.h"
#include "duel/Inventory.h"
#include "effects/ParticleList.h"
#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/Geometry.h"
#include "shell/InputHelpers.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/Tutorial.h"
#include "toolkit/Box.h"
#include "toolkit/Button.h"
#include "toolkit/DialogOK.h"
#include "toolkit/DialogYesNo.h"
#include "toolkit/GameText.h"
#include "toolkit/MapNodeList.h"
#include "toolkit/Menu.h"
#include "toolkit/MousePointer.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/SineCounter.h"
#include "toolkit/ToolTip.h"
#include "toolkit/Vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Runs the shop one tick at a time, giving the tick to the first thing that claims it: an open
// message, an unanswered question, a held scroll bar slider, and then the cards, tabs and
// previews. Selling or buying a card takes two steps: the handler that sees the drop or click
// opens a tagged question, and a later tick reads the tag and acts on the answer. The card in
// question waits in a member between those ticks. Leaving works the same way, since each call of
// Close can stop at one message or reminder before CloseNow is reached.
constexpr int SHUFFLE_ID = 400, SHUFFLE_CHAPTER = 2;
constexpr int QUESTION_HEADER_WIDTH = 270, QUESTION_HEADER_Y = 395;
constexpr int SKILL_HIT_HALF = 30;
// The room between a skill's node and its tool tip.
constexpr float SKILL_TIP_GAP = 10;
// The enemy's preview stands up and left of its place on the table.
constexpr float ENEMY_PREVIEW_OFFSET = -90;

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty: an empty one is found at every position
// and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
		text.replace(at, what.size(), with);
	return text;
}

// The left and top edges count as inside, the right and bottom edges do not, so two areas that
// touch never both claim the same point.
bool Inside(float px, float py, float x, float y, float w, float h) {
	return px >= x && px < x + w && py >= y && py < y + h;
}

// A question with the shop's header above its text.
std::shared_ptr<TDialogYesNo> Question(const std::string& textKey, const std::string& headerKey,
                                       const std::string& price, const std::string& tag) {
	// The price takes the place of every "YYY" in the text: with a price of 50, "for YYY gold"
	// becomes "for 50 gold".
	auto dialog = CreateConfirmDialog(ReplaceAll(GameText->FindString(textKey), "YYY", price));
	if (!dialog) return nullptr;
	if (!headerKey.empty())
		SetupDialogHeader(*dialog, GameText->FindString(headerKey), QUESTION_HEADER_WIDTH, VirtualWidth / 2,
		                  QUESTION_HEADER_Y);
	// The tag is all that tells ManageYesNoDialog later which question was answered.
	dialog->Tag = tag;
	return dialog;
}

} // namespace

int TShopScreen::Logic() {
	if (MessageDialog) return ManageMessageDialog();
	// ManageYesNoDialog returns 1 while the question is unanswered, which ends the tick here. On
	// the tick of the answer it returns 0 and the rest of the shop runs on.
	if (YesNoDialog && ManageYesNoDialog()) return 0;
	if (EffectParticles) EffectParticles->Move();
	// While the slider is held the rest of the tick is skipped, so a mouse that strays over cards
	// or buttons does nothing to them.
	if (scrollBar && scrollBar->SliderSelected) return ManageScrollBar();
	TScreen::Logic();
	if (static_cast<int>(filteredList.size()) > ITEMS_SHOWN && ScrollMenu) ScrollMenu->Manage(0, 0);
	if (Tutorial) Tutorial->Manage();
	ManageToolTip(1);
	if (slotGlow) slotGlow->Manage();

	if (GameKeyHit(plat::VK_ESCAPE)) {
		if (auto close = Menu ? Menu->FindButton("close") : nullptr) close->SimulateClick();
		return Close();
	}
	if (Menu && Menu->Clicked("close")) return Close();
	ManageShopArrows();
	// The character sheet shows neither the inventory grid nor the sale row, so their cards are
	// not managed there.
	if (mode == MODE_CHARACTER_SHEET) {
		ManageSkillTree();
	} else {
		ManageInventory();
		ManageShopItemButtons();
	}
	ManageTabs();
	ManageEnemyCard();
	return 1;
}

int TShopScreen::ManageTabs() {
	if (!Menu) return 0;
	// This tab leads back from the character sheet to the inventory tab used last; on an inventory
	// tab a click on it changes nothing.
	if (Menu->Clicked("inventorytab") && mode == MODE_CHARACTER_SHEET) return SelectInventoryTab();
	if (Menu->Clicked("charactertab")) return SelectTab(MODE_CHARACTER_SHEET);
	if (Menu->Clicked("actionstab")) return SelectTab(MODE_WEAPONS);
	if (Menu->Clicked("geartab")) return SelectTab(MODE_GEAR);
	if (Menu->Clicked("abilitiestab")) return SelectTab(MODE_ABILITIES);
	return 0;
}

// Moves the sale row by one card per click. CurrentItem is the index of the leftmost card shown,
// held at 0 on the left and by ClampCurrentItem on the right, and PositionShopItems then places
// the cards anew.
int TShopScreen::ManageShopArrows() {
	if (!ScrollMenu || static_cast<int>(filteredList.size()) <= ITEMS_SHOWN) return 0;
	if (ScrollMenu->Clicked("left")) {
		CurrentItem = std::max(0, CurrentItem - 1);
	} else if (ScrollMenu->Clicked("right")) {
		++CurrentItem;
		ClampCurrentItem();
	} else {
		return 0;
	}
	return PositionShopItems(0);
}

int TShopScreen::ManageInventory() {
	if (!SaveData || !SaveData->inventory) return 0;
	draggingSomething = 0;
	// Picking a card up moves it to the end of the list: walk a copy.
	const std::vector<CardPtr> cards(SaveData->inventory->begin(), SaveData->inventory->end());
	for (const CardPtr& card : cards) {
		// Cards of other tabs, scrolled-out rows and repeated consumables were made inactive by
		// PositionInventory and must not react to the mouse.
		if (!card->Active) continue;
		// Manage can change Dragging, so the old value is kept first; comparing the two tells a
		// pick-up from a drop.
		const int wasDragging = card->Dragging;
		card->Manage();
		if (card->GetDoubleClicked()) {
			MoveDoubleClickedCard(card);
			// A double click takes the card's whole turn, so the same card is not also treated as
			// picked up or dropped.
			continue;
		}
		if (card->Dragging) {
			draggingSomething = 1;
			if (!wasDragging) PickUpCard(card);
		} else if (wasDragging) {
			// The drop place is noted before DropCard gets the card, so OfferSale tests where the
			// card was let go even if DropCard has moved it. A sale is considered only when
			// DropCard returns 0.
			const int dropX = static_cast<int>(std::lround(card->x + card->offx));
			const int dropY = static_cast<int>(std::lround(card->y + card->offy));
			if (!DropCard(card)) OfferSale(card, dropX, dropY);
		}
		// A card scaled above its normal size has been noticed, so it loses its new mark, and the
		// tab markers are counted again.
		if (card->ScaleOnMO > 1.0f && card->newItem) {
			card->newItem = 0;
			UpdateNewIcons();
		}
	}
	if (!draggingSomething && scrollBar && scrollBar->visible) ManageScrollBar();
	return 0;
}

int TShopScreen::ManageShopItemButtons() {
	// ManageInventory runs earlier in the same tick and may just have opened a sale question; a
	// purchase must not replace it.
	if (shopClosed || YesNoDialog) return 0;
	CardPtr chosen;
	int index = 0;
	const int end = GetShopItemsEndPoint();
	for (const CardPtr& card : filteredList) {
		// Only the cards in the visible window, from CurrentItem to the end point inclusive, are
		// managed. The index still counts the cards before it.
		if (index >= CurrentItem && index <= end) {
			card->Manage();
			if (card->ScaleOnMO > 1.0f && card->newItem) {
				card->newItem = 0;
				UpdateNewIcons();
			}
			// The first clicked card wins. The purchase waits until the loop is over, so
			// filteredList is not disturbed while it is being walked.
			if (card->Clicked && !chosen) {
				card->ClearClick();
				chosen = card;
			}
		}
		++index;
	}
	if (!chosen || !OfferPurchase(chosen)) return 0;
	YesNoDialog =
	    Question("purchase item text", "purchase item header", std::to_string(chosen->GetPrice()), "purchaseitem");
	return 1;
}

// Returns 1 if the drop led to a question or a refusal, and 0 if the card was not dropped on an
// open shop that buys. Touching the shop's area with any part of the card is enough.
int TShopScreen::OfferSale(const CardPtr& card, int dropX, int dropY) {
	if (!sellToShop || shopClosed || !card || YesNoDialog || MessageDialog) return 0;
	if (!RectsOverlap(dropX, dropY, card->w, card->h, SHOP_X, SHOP_Y, SHOP_W, SHOP_H)) return 0;
	// Set before the refusal below as well, because ManageMessageDialog needs the card to put it
	// back into the grid.
	cardToSell = card;
	if (card->ID == UNSELLABLE_ID) {
		MessageDialog = CreateMessageDialog(GameText->FindString("sell item header"),
		                                    GameText->FindString("Cannot Sell item text"), "", "");
		if (MessageDialog) MessageDialog->Tag = "cannotsell";
		return 1;
	}
	YesNoDialog = Question("sell item text", "sell item header", std::to_string(card->GetSellPrice()), "sellitem");
	return 1;
}

// Returns 1 while the question is open and 0 once it is gone. An answer of 1 is Yes; any other
// answer but 0 counts as No.
int TShopScreen::ManageYesNoDialog() {
	if (!YesNoDialog) return 0;
	ManageToolTip(0);
	const int answer = YesNoDialog->Manage();
	if (answer == 0) return 1;
	// The tag is copied because the dialog is let go before the tag is used.
	const std::string tag = YesNoDialog->Tag;
	YesNoDialog->Kill();
	YesNoDialog = nullptr;
	if (Menu) Menu->ClearStates();
	if (tag == "purchaseitem") {
		if (answer == 1 && cardToPurchase) PurchaseItem(cardToPurchase);
	} else if (tag == "sellitem") {
		if (answer == 1 && cardToSell) {
			SellItem(cardToSell);
		} else if (cardToSell) {
			// A refused sale leaves the card where it was dropped, so the grid is laid out again,
			// scrolling to the card's row if needed. A refused purchase has moved nothing and
			// needs no such step.
			PlayNamedSound("Land");
			PositionInventory(1, cardToSell);
		}
	} else if (answer == 1) {
		// A Yes to a closing reminder leaves at once.
		CloseNow();
	}
	cardToPurchase = cardToSell = nullptr;
	return 0;
}

int TShopScreen::ManageMessageDialog() {
	ManageToolTip(0);
	if (!MessageDialog || MessageDialog->Manage() == 0) return 0;
	if (MessageDialog->Tag == "shopstart" && Tutorial) {
		// The new chapter's first visit points at what the chapter brought.
		Tutorial->ShowItem1Tip();
		Tutorial->ShowItem2Tip();
	}
	// The refused card still lies over the shop, so it goes back to its place once the message is
	// closed.
	if (MessageDialog->Tag == "cannotsell" && cardToSell) {
		PlayNamedSound("Land");
		PositionInventory(1, cardToSell);
		cardToSell = nullptr;
	}
	MessageDialog->Kill();
	MessageDialog = nullptr;
	if (Menu) Menu->ClearStates();
	return 0;
}

int TShopScreen::ManageSkillTree() {
	if (!SaveData || !SaveData->skillNodes) return 0;
	const int picked = SaveData->skillNodes->Manage();
	// A skill the editor's keys learn or open counts in play and is saved at once, as a skill bought is; left on the
	// tree alone it would look learned and do nothing, until the next visit put the tree back.
	if (SaveData->skillNodes->editorMode && SaveData->UpdateFromSkillNodes() > 0) SaveProgress();
	// Manage reports that a node was picked; which one it was is asked of the list afterwards.
	if (picked > 0) return UseAttributePoint(SaveData->skillNodes->GetCurrentNode());
	return 0;
}

int TShopScreen::ManageToolTip(int show) {
	// Setting the last id to -1 makes the next area count as a new one, even if it is the one just
	// left.
	auto hide = [](const std::shared_ptr<TToolTip>& tip, int& last) {
		if (tip) tip->Collide(0, 0, 0);
		last = -1;
	};
	// A tutorial tip is not covered by a tool tip.
	if (!show || !Game || !Game->Mouse || (Tutorial && Tutorial->IsVisible())) {
		hide(toolTip, lastToolTip);
		hide(iconsToolTip, lastIconsToolTip);
		return 0;
	}
	const float mx = Game->Mouse->x, my = Game->Mouse->y;
	auto offer = [](const std::shared_ptr<TToolTip>& tip, int& last, const std::string& text, int id) {
		if (!tip) return;
		if (text.empty()) {
			tip->CollideWrapper("", 0, 0);
			last = -1;
			return;
		}
		// Moving straight from one area to another closes the old tip first, so its text does not
		// carry over.
		if (id != last) tip->Collide(0, 0, 0);
		tip->CollideWrapper(text, id, 0);
		last = id;
	};

	std::string skillText;
	int skillId = -1;
	float skillX = 0, skillY = 0;
	if (mode == MODE_CHARACTER_SHEET && SaveData && SaveData->skillNodes) {
		for (const auto& node : *SaveData->skillNodes) {
			if (!node->coords) continue;
			// The hit area is a square of 60 around the node: one at x 500 reacts from 470 up to,
			// but not including, 530.
			if (Inside(mx, my, node->coords->X - SKILL_HIT_HALF, node->coords->Y - SKILL_HIT_HALF, 2 * SKILL_HIT_HALF,
			           2 * SKILL_HIT_HALF)) {
				skillText = GameText->FindString("Tooltip Skill" + std::to_string(node->ID));
				skillId = node->ID;
				skillX = node->coords->X;
				skillY = node->coords->Y;
			}
		}
	}
	// Asked before the offer below, which may set the text and so change the answer.
	const bool skillTipMayMove = toolTip && toolTip->CanSetText();
	offer(toolTip, lastToolTip, skillText, skillId);
	// A skill's tip stands beside its node, towards the middle of the sheet, and never over the points to spend,
	// which a click on the node has just changed; once open it stays where it opened.
	if (skillId >= 0 && skillTipMayMove && toolTip->image) {
		// In the left half the tip starts 40 right of the node, so a node at 400 puts it at 440.
		// In the right half it ends 40 left: a node at 1500 with a tip 300 wide puts it at 1160.
		const auto w = static_cast<float>(toolTip->image->w), h = static_cast<float>(toolTip->image->h);
		toolTip->x = skillX <= static_cast<float>(VirtualWidth) / 2 ? skillX + SKILL_HIT_HALF + SKILL_TIP_GAP
		                                                             : skillX - SKILL_HIT_HALF - SKILL_TIP_GAP - w;
		toolTip->y = std::max(skillY - h / 2, static_cast<float>(GetLevelUpStatsY()));
	}

	std::string iconText;
	int iconId = -1;
	if (Inside(mx, my, 0, 0, 203, 68)) {
		iconText = GameText->FindString("Tooltip Total Gold");
		iconId = 1;
	} else if (Inside(mx, my, 0, 74, 86, 72)) {
		iconText = GameText->FindString("Tooltip Health");
		iconId = 3;
	}
	// The tests from here on come later and overwrite the text and id, so where areas overlap the
	// last match wins.
	if (auto close = Menu ? Menu->FindButton("close") : nullptr;
	    close && Inside(mx, my, close->x, close->y, static_cast<float>(close->w), static_cast<float>(close->h))) {
		iconText = GameText->FindString("Tooltip Close Inventory Button");
		iconId = 9;
	}
	if (GameScreen && GameScreen->duelMode && GameScreen->enemy && GameScreen->enemy->combatStats) {
		const auto& stats = *GameScreen->enemy->combatStats;
		// The enemy's panels move with their offset, so the areas tested below move with it too.
		const float ox = std::round(stats.xOff), oy = std::round(stats.yOff);
		if (stats.infoButton && stats.infoButton->MouseOver) {
			// Both texts share one id, so opening or closing the panel under the mouse swaps the
			// text without closing the tip first.
			iconText = GameText->FindString(stats.characterInfoPanelVisible == 1 ? "Tooltip Info Close Button"
			                                                                     : "Tooltip Info Button");
			iconId = 10;
		}
		if (Inside(mx, my, VirtualWidth - 390 + ox, oy + 722, 73, 66)) {
			iconText =
			    GameText->FindString("Tooltip Physical Defense") + ": " + std::to_string(stats.GetPhysicalDefense());
			iconId = 14;
		}
		if (Inside(mx, my, VirtualWidth - 317 + ox, oy + 722, 71, 66)) {
			iconText = GameText->FindString("Tooltip Magic Defense") + ": " + std::to_string(stats.GetMagicDefense());
			iconId = 15;
		}
		if (Inside(mx, my, VirtualWidth - 85 + ox, oy + 722, 74, 70)) {
			iconText = GameText->FindString("Tooltip Health") + ": " + std::to_string(stats.health) + "/" +
			           std::to_string(stats.maxHealth);
			iconId = 16;
		}
	}
	offer(iconsToolTip, lastIconsToolTip, iconText, iconId);
	return 0;
}

int TShopScreen::InitEnemyCard() {
	if (!GameScreen || !GameScreen->duelMode || !GameScreen->enemy || !GameScreen->enemy->combatStats) return 0;
	// The enemy draws its panels at its own offset, so the preview moves the enemy itself.
	TEnemy& enemy = *GameScreen->enemy;
	// The table's offsets must be saved before they are overwritten; PostFadeOut restores them. A
	// second call before that would save the preview's place as the table's.
	enemyTableOffX = enemy.offx;
	enemyTableOffY = enemy.offy;
	enemy.offx = enemy.offy = ENEMY_PREVIEW_OFFSET;
	auto& stats = *enemy.combatStats;
	stats.SetOffsetCoords(ENEMY_PREVIEW_OFFSET, ENEMY_PREVIEW_OFFSET);
	stats.ChargeAllWeaponsFully();
	stats.InfoPanelShow();
	return 1;
}

int TShopScreen::ManageEnemyCard() {
	if (!GameScreen || !GameScreen->duelMode || !GameScreen->enemy || !GameScreen->enemy->combatStats) return 0;
	return GameScreen->enemy->combatStats->Update(1);
}

// Checks run from the strictest to the mildest, and the first that applies keeps the shop open.
// Without a profile or a hero there is nothing to check.
int TShopScreen::Close() {
	if (!SaveData || !Player) return CloseNow();
	static const char* const armKeys[] = {"Arm Melee Text", "Arm Magic Text", "Arm Defense Text"};
	// An empty weapon slot brings a message, not a question, so there is no Yes that leaves
	// without a weapon for each of the three suits.
	for (int suit = 0; suit < 3; ++suit) {
		if (Player->IsArmed(suit)) continue;
		SelectTab(MODE_WEAPONS);
		MessageDialog = CreateMessageDialog(GameText->FindString("arm yourself"), GameText->FindString(armKeys[suit]),
		                                    "", "Confirm");
		if (MessageDialog) MessageDialog->Tag = "armyourself";
		return 0;
	}
	struct Reminder {
		bool applies;
		int tab;
		const char* key;
		const char* tag;
	};
	// The shuffle is offered only while it stands on sale: chapter 2 begins with it not yet in stock, and a question
	// about a card that cannot be bought would come back at every exit.
	std::shared_ptr<TCollectibleCard> shuffleOnSale;
	if (SaveData->shopItemList)
		for (const auto& card : *SaveData->shopItemList)
			if (card && card->ID == SHUFFLE_ID) shuffleOnSale = card;
	// The shuffle reminder needs all of this at once: the right chapter, no purchase yet, an exit
	// that does not lead back to the table, the card in stock and enough gold, where gold equal to
	// the price suffices.
	const bool shuffleDue = Player->Level == SHUFFLE_CHAPTER && !Player->HasBoughtShuffleAtEndOfChapter2() &&
	                        !(GameScreen && Destination == GameScreen) && shuffleOnSale &&
	                        SaveData->GoldAvailable() >= shuffleOnSale->GetPrice();
	const Reminder reminders[] = {
	    {newLevelUp == 1, MODE_CHARACTER_SHEET, "Level Up Confirmation Text", "levelup"},
	    {Player->CanEquipConsumable() != 0, MODE_GEAR, "Can Equip Consumable Text", "canequipconsumable"},
	    {Player->CanEquipAbility() != 0, MODE_ABILITIES, "Can Equip Ability Text", "canequipability"},
	    {shuffleDue, MODE_ABILITIES, "Buy Shuffle Text", "buyshuffle"}};
	// One reminder is asked per attempt, in the table's order. Yes leaves without asking the
	// others; No stays on the tab chosen here, and the same reminder returns at the next exit if
	// it still applies.
	for (const Reminder& reminder : reminders) {
		if (!reminder.applies) continue;
		SelectTab(reminder.tab);
		YesNoDialog = Question(reminder.key, "", "", reminder.tag);
		return 0;
	}
	return CloseNow();
}
