/*
 * Turns key presses and the mouse into edits of the level's card list, whose order is the drawing
 * order with the last card on top. CheckKeys runs one tick: it handles entering, saving and
 * leaving, then lets the mouse step settle EditorCard and the group, and then passes that card to
 * the three key steps. Many keys act on the card under the pointer first, then on the group, then
 * on the whole table or the defaults for new cards. Edits that can change the overlay's figures
 * finish with CountStacks.
 */
#include "devtools/LevelEditor.h"

#include "platform/Input.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "table/Card.h"
#include "table/GameScreen.h"
#include "table/Level.h"
#include "toolkit/MousePointer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int RotationStep = 5;
constexpr int GridStepChange = 5;
// F5 and F6 cycle through 1 to 16 only, although TestBackground accepts numbers up to 22.
constexpr int LastCycledBackground = 16;
constexpr float SpreadFactor = 1.05f;

// Takes capital letters only and relies on the letter key codes being consecutive: 'C' gives VK_A
// + 2.
constexpr int Letter(char c) {
	return plat::VK_A + (c - 'A');
}

bool Hit(int key) {
	return GameKeyHit(key) != 0;
}

int MouseX() {
	return Game && Game->Mouse ? Game->Mouse->x : 0;
}
int MouseY() {
	return Game && Game->Mouse ? Game->Mouse->y : 0;
}
bool ButtonHeld() {
	return Game && Game->Mouse && Game->Mouse->GetMb();
}

// Moves the card to the given place of the drawing order (0 is the back).
void MoveInList(TCardList& cards, const TCardPtr& card, int place) {
	// The card is taken out before the place is clamped, so the list's full size is a valid way to
	// ask for the front: with 5 cards, place 5 becomes 4, the end of the remaining four. The
	// pointer passed in must be held outside this list, because remove destroys the list's own
	// entry and insert still needs the card.
	cards.remove(card);
	auto at = cards.begin();
	std::advance(at, std::clamp(place, 0, static_cast<int>(cards.size())));
	cards.insert(at, card);
}

} // namespace

TCardPtr TLevelEditor::CheckMouse(int grab) {
	const int x = MouseX(), y = MouseY();
	const bool held = ButtonHeld();
	TCardList& cards = *Level->cardList;
	// Alt with the button held only moves the pivot. Returning here keeps the click from grabbing
	// a card or dropping the group.
	if (AltDown() && held && !EditorSelectionList.empty()) {
		EditorGroupCentreX = x;
		EditorGroupCentreY = y;
		return nullptr;
	}
	// While the button stays down the grabbed card remains the target, even when the pointer
	// slides off it or over another card.
	if (grab && held && EditorGrabbedCard) {
		const TCardPtr card = EditorGrabbedCard;
		const int dx = x - EditorLastmx, dy = y - EditorLastmy;
		const int oldX = static_cast<int>(card->x), oldY = static_cast<int>(card->y);
		card->SnapToEditorGridPosition(card->x + static_cast<float>(dx), card->y + static_cast<float>(dy));
		const int movedX = static_cast<int>(card->x) - oldX, movedY = static_cast<int>(card->y) - oldY;
		// The drag origin follows only what the card moved, so small motions add up until it jumps a grid line.
		if (movedX != 0 || movedY != 0) {
			// If a pull of 9 pixels makes the card jump 15, the origin advances by 15 and the next
			// motion is measured from there, starting at -6.
			EditorLastmx += movedX;
			EditorLastmy += movedY;
		}
		card->mouseOverCard = 1;
		card->SetMouseOverGlow();
		if (!EditorSelectionList.empty()) {
			// The others get the whole-pixel shift of the grabbed card instead of snapping on
			// their own, which would change the spacing within the group.
			for (const TCardPtr& other : EditorSelectionList)
				if (other != card) {
					other->x += static_cast<float>(movedX);
					other->y += static_cast<float>(movedY);
				}
			EditorGroupCentreX += movedX;
			EditorGroupCentreY += movedY;
		}
		return card;
	}
	EditorGrabbedCard = nullptr;
	TCardPtr found;
	// The list runs from back to front, so the last card that reports a hit is the topmost. Going
	// through all of them also clears the old hover marks.
	for (const TCardPtr& card : cards) {
		card->mouseOverCard = 0;
		if (card->MouseOverFunc(static_cast<float>(x), static_cast<float>(y), 0)) found = card;
	}
	if (found) {
		found->mouseOverCard = 1;
		found->SetMouseOverGlow();
		// A press counts only if the button was up at the last check, so a button held down
		// elsewhere and dragged onto a card does not grab it.
		if (grab && held && EditorMouseUp) {
			EditorLastmx = x;
			EditorLastmy = y;
			EditorGrabbedCard = found;
			// A plain click on an unselected card drops the group; on a selected card it drags the whole group.
			if (!found->multiSelect) cards.ClearMultiSelect();
		}
	} else if (grab && held) {
		cards.ClearMultiSelect();
	}
	// A call without grab leaves this at 0 even when the button is up. CheckSelectionMouse relies
	// on that to see a Ctrl press once.
	EditorMouseUp = grab && !held ? 1 : 0;
	return found;
}

int TLevelEditor::CheckKeys() {
	// StartEditorMode flushes the keys, so the same press of E does not go on to change a card's
	// back in CheckFeatureKeys.
	if (EnableLevelEditor && !GameScreen->EditorMode && Hit(Letter('E'))) StartEditorMode();
	if (!GameScreen->EditorMode) return 0;
	// Taken once, before the mouse step: a group made or dropped by a click on this tick changes
	// what the keys act on from the next tick.
	const int selection = EditorSelectionList.empty() ? 0 : 1;
	// Saving or leaving clears the key tables and deals the hand afresh; the rest of the tick's keys and the pointer
	// are still walked, on the table as it now stands.
	if (Hit(Letter('S'))) SaveAndTest();
	if (Hit(plat::VK_ESCAPE)) {
		// Leaving is all this Esc does: held on, the repeats the system sends for it would reach the hand dealt afresh
		// and open its pause menu.
		GameHoldKeyUntilReleased(plat::VK_ESCAPE);
		GameFlushKeys();
		ExitWithoutSaving();
	}
	// Has to come before the key steps, which work on the EditorCard it finds.
	CheckSelectionMouse();
	CheckOrderKeys(EditorCard, selection);
	CheckTurnKeys(EditorCard, selection);
	CheckFeatureKeys(EditorCard);
	return 1;
}

int TLevelEditor::CheckSelectionMouse() {
	TCardList& cards = *Level->cardList;
	if (CtrlDown() && ButtonHeld()) {
		// Read before CheckMouse(0), which sets it to 0. While the button stays down it is then 0,
		// so one press toggles a card once instead of on each tick.
		const int pressBegan = EditorMouseUp;
		const TCardPtr card = CheckMouse(0);
		if (card && pressBegan) {
			if (card->multiSelect) {
				card->multiSelect = 0;
				EditorSelectionList.remove(card);
			} else {
				card->multiSelect = 1;
				EditorSelectionList.push_back(card);
			}
			// Changing the group puts the pivot back in its middle, replacing one placed with Alt.
			CalcGroupCentre();
		} else if (!card) {
			cards.ClearMultiSelect();
		}
	}
	// Painting with Ctrl and Shift adds every card under the pointer, covered ones included. The
	// multiSelect test keeps a card from joining twice.
	if (CtrlDown() && ShiftDown() && !ButtonHeld()) {
		for (const TCardPtr& card : cards)
			if (!card->multiSelect &&
			    card->MouseOverFunc(static_cast<float>(MouseX()), static_cast<float>(MouseY()), 0)) {
				card->multiSelect = 1;
				EditorSelectionList.push_back(card);
				CalcGroupCentre();
			}
	}
	// With Ctrl down EditorCard is not looked up again, so Ctrl key combinations act on the card
	// found before Ctrl was pressed.
	if (!CtrlDown()) {
		EditorCard = CheckMouse(1);
		EditorCardIndex = EditorCard ? cards.GetCardIndex(EditorCard) : 0;
	} else if (!ButtonHeld()) {
		// CheckMouse(1) does not run while Ctrl is down, so the release is noted here. Without it
		// a second Ctrl click would not count as a new press.
		EditorMouseUp = 1;
	}
	return 0;
}

int TLevelEditor::CheckOrderKeys(const TCardPtr& card, int selection) {
	TCardList& cards = *Level->cardList;
	if (Hit(plat::VK_SPACE)) {
		TCardPtr made = TCard::CreateNormal(RandomInt(1, 10), RandomInt(0, 2));
		made->tableau = 1;
		made->Rotation = static_cast<float>(EditorDefaultRotation);
		// With Shift the new card lies exactly on the card under the pointer, at the same angle
		// and without snapping to the grid.
		if (ShiftDown() && card) {
			made->x = card->x;
			made->y = card->y;
			made->Rotation = card->Rotation;
		} else if (!ShiftDown()) {
			made->SnapToEditorGridPosition(static_cast<float>(MouseX()), static_cast<float>(MouseY()));
		}
		made->SetFaceDown();
		cards.push_back(made);
		CountStacks();
	}
	// Shift clears the table whatever is under the pointer. Otherwise a card under the pointer
	// goes alone, and the group is deleted only when the pointer is over no card.
	if (Hit(plat::VK_DELETE) || Hit(plat::VK_BACK)) {
		if (ShiftDown()) {
			cards.clear();
			EditorSelectionList.clear();
		} else if (card) {
			cards.remove(card);
			EditorSelectionList.remove(card);
		} else if (selection) {
			for (const TCardPtr& selected : EditorSelectionList) cards.remove(selected);
			EditorSelectionList.clear();
		}
		// The card parameter refers to this same field, so the rest of this method and the two key
		// steps after it also see no card and leave the deleted one alone.
		EditorCard = nullptr;
		CountStacks();
	}
	if (Hit(Letter('N')) && (ShiftDown() || card)) {
		for (const TCardPtr& plain : cards)
			if (ShiftDown() || plain == card) {
				plain->ClearSpecialFeatures();
				if (plain->faceUp) plain->SetFaceUpImage(1);
			}
		CountStacks();
	}
	// CopyGroupTo leaves the copies selected in place of the originals, so a second M copies the
	// copies.
	if (Hit(Letter('M')) && selection) {
		CopyGroupTo(MouseX(), MouseY());
		CountStacks();
	}
	if (Hit(Letter('F'))) {
		if (ShiftDown()) {
			cards.FlipUpAllCards();
		} else if (card && card->faceUp) {
			// Cards with a bow, locks and story cards stay face up. In the other direction, a
			// face-down card under a suit lock turns up only if it is a key.
			if (!card->bow && card->specialType != TCard::SPECIAL_LOCK && card->specialType != TCard::SPECIAL_STORY)
				card->SetFaceDown();
		} else if (card && (card->lockCounter == 0 || card->specialType == TCard::SPECIAL_KEY)) {
			card->SetFaceUp(0);
		}
	}
	for (const int direction : {-1, 1}) {
		if (!Hit(direction < 0 ? plat::VK_OEM_MINUS : plat::VK_OEM_PLUS)) continue;
		if (card) {
			// Minus on the backmost card does nothing, since place -1 is refused. Plus on the
			// front card asks for one place too many, which MoveInList clamps back to the front.
			const int place = cards.GetCardIndex(card);
			if (ShiftDown())
				MoveInList(cards, card, direction < 0 ? 0 : static_cast<int>(cards.size()));
			else if (place + direction >= 0)
				MoveInList(cards, card, place + direction);
		} else if (selection && ShiftDown()) {
			// Cards are moved one at a time, so the group must be in drawing order first to keep
			// its own stacking.
			SortEditorSelectionList();
			// Going to the back, the topmost moves first: from places 2, 5 and 7, card 7 goes to
			// place 0, then 5 and then 2 push in below it, ending as 2, 5, 7 at places 0 to 2.
			if (direction < 0)
				for (auto it = EditorSelectionList.rbegin(); it != EditorSelectionList.rend(); ++it)
					MoveInList(cards, *it, 0);
			else
				for (const TCardPtr& selected : EditorSelectionList)
					MoveInList(cards, selected, static_cast<int>(cards.size()));
		}
		CountStacks();
	}
	struct TArrow {
		int key, dx, dy;
	};
	for (const TArrow& arrow : {TArrow{plat::VK_LEFT, -1, 0}, TArrow{plat::VK_RIGHT, 1, 0}, TArrow{plat::VK_UP, 0, -1},
	                            TArrow{plat::VK_DOWN, 0, 1}}) {
		if (!Hit(arrow.key)) continue;
		// A single card moves only when there is no group. With a group the arrows move the group
		// even if the pointer is over a card, and with neither they move the whole table.
		if (card && !selection) {
			card->x += static_cast<float>(arrow.dx) * EditorGridSize;
			card->y += static_cast<float>(arrow.dy) * EditorGridSize;
			continue;
		}
		const int step = static_cast<int>(EditorGridSize);
		cards.MoveBy(static_cast<float>(arrow.dx * step), static_cast<float>(arrow.dy * step), selection);
		// The pivot travels with the cards, so a later turn or mirror still uses the same point of
		// the layout.
		EditorGroupCentreX += arrow.dx * step;
		EditorGroupCentreY += arrow.dy * step;
	}
	return 0;
}

int TLevelEditor::CheckTurnKeys(const TCardPtr& card, int selection) {
	TCardList& cards = *Level->cardList;
	if (Hit(Letter('G'))) {
		// Size 1 stands for off, and the size in use before is kept for switching back.
		if (EditorGridSize == 1.0f) {
			EditorGridSize = EditorOldGridSize;
		} else {
			EditorOldGridSize = EditorGridSize;
			EditorGridSize = 1.0f;
		}
	}
	// The size stays above 0, which the overlay's loops need to advance: 10 goes to 5 and stops
	// there. From off, J gives 6 and H returns to 1, which is off again.
	if (Hit(Letter('H')) && EditorGridSize > GridStepChange) EditorGridSize -= GridStepChange;
	if (Hit(Letter('J'))) EditorGridSize += GridStepChange;
	// The card under the pointer turns alone. Otherwise R and T turn the group around its pivot,
	// or with Shift each of its cards by itself, and without a group they set the angle of the
	// next new card.
	for (const int direction : {-1, 1}) {
		if (!Hit(direction < 0 ? Letter('R') : Letter('T'))) continue;
		const float angle = static_cast<float>(direction * RotationStep);
		if (card)
			card->Rotation += angle;
		else if (selection && ShiftDown())
			cards.Rotate(angle);
		else if (selection)
			cards.RotateAroundCentre(angle, static_cast<float>(EditorGroupCentreX),
			                         static_cast<float>(EditorGroupCentreY), 0, 0);
		else
			EditorDefaultRotation += direction * RotationStep;
	}
	if (Hit(Letter('Y'))) {
		if (card)
			card->Rotation = 0;
		else if (selection)
			cards.SetRotation(0);
		else
			EditorDefaultRotation = 0;
	}
	// The sign is chosen so that the angle stays small: 30 becomes -150, and the next press brings
	// it back to 30.
	if (Hit(Letter('U'))) {
		if (ShiftDown())
			GameScreen->duelModeDisplayInEditor = 1 - GameScreen->duelModeDisplayInEditor;
		else if (card)
			card->Rotation += card->Rotation <= 0 ? 180.0f : -180.0f;
	}
	if (Hit(Letter('V')) && selection) {
		if (ShiftDown())
			cards.MirrorHoriz(static_cast<float>(EditorGroupCentreX));
		else
			cards.MirrorVert(static_cast<float>(EditorGroupCentreY));
	}
	if (Hit(plat::VK_HOME) || Hit(Letter('A'))) {
		if (ShiftDown())
			for (const TCardPtr& spread : cards)
				if (spread->tableau) {
					// Scaling from the top left corner spreads the cards but also shifts them
					// right and down, which Centre then makes up for. Rounding up keeps whole
					// pixels: 210 becomes 221.
					spread->x = std::ceil(spread->x * SpreadFactor);
					spread->y = std::ceil(spread->y * SpreadFactor);
				}
		cards.Centre();
	}
	if (Hit(Letter('X'))) EditorShowHitBoxes = 1 - EditorShowHitBoxes;
	return 0;
}

int TLevelEditor::CheckFeatureKeys(const TCardPtr& card) {
	TCardList& cards = *Level->cardList;
	const auto toFront = [&](const TCardPtr& moved) { MoveInList(cards, moved, static_cast<int>(cards.size())); };
	if (Hit(Letter('B')) && card) {
		// Read before the features are cleared, so that B on a card with a bow only takes the bow
		// off.
		const int hadBow = card->bow;
		card->ClearSpecialFeatures();
		if (!hadBow) {
			card->bow = 1;
			card->SetFaceUp(0);
			toFront(card);
			CountStacks();
		}
	}
	if (Hit(Letter('C')) && card) {
		// Shift steps the suit through 0, 1 and 2, Ctrl takes one off a count above 1, and C alone
		// adds one up to MAX_LOCK_COUNTER.
		if (ShiftDown()) {
			card->lockSuit = (card->lockSuit + 1) % 3;
		} else if (CtrlDown() && card->lockCounter > 1) {
			card->lockCounter--;
		} else if (card->lockCounter < TCard::MAX_LOCK_COUNTER) {
			// The first suit lock removes a bow, lock or story feature. A key keeps its face and
			// value; other cards are turned down and get a value from 1 to 10, so a former story
			// card with value 107 becomes a 10.
			if (card->lockCounter == 0) {
				card->bow = 0;
				if (card->specialType == TCard::SPECIAL_LOCK || card->specialType == TCard::SPECIAL_STORY)
					card->specialType = 0;
				if (card->specialType != TCard::SPECIAL_KEY) {
					card->value = std::clamp(card->value, 1, 10);
					card->SetFaceDown();
				}
			}
			card->lockCounter++;
			toFront(card);
			CountStacks();
		}
	}
	for (const int kind : {TCard::SPECIAL_KEY, TCard::SPECIAL_LOCK}) {
		if (!Hit(Letter(kind == TCard::SPECIAL_KEY ? 'K' : 'L')) || !card) continue;
		// Further presses raise the subtype, and the step from 2 to 3 clears the features, which
		// ends the cycle.
		if (card->specialType == kind) {
			if (++card->specialSubType >= 3) card->ClearSpecialFeatures();
		} else {
			card->ClearSpecialFeatures();
			card->specialType = kind;
			card->normal = 0;
		}
		card->SetFaceUp(0);
		// Only locks are brought to the front; a key keeps its place in the order.
		if (kind == TCard::SPECIAL_LOCK) toFront(card);
		CountStacks();
	}
	if (Hit(Letter('O')) && card) {
		if (card->specialType != TCard::SPECIAL_STORY) {
			card->ClearSpecialFeatures();
			card->specialType = TCard::SPECIAL_STORY;
			card->normal = 0;
			card->value = 1;
			card->LoadStoryImage();
			card->SetFaceUp(0);
		} else {
			// From 3, O gives 4 and Shift+O gives 100; 6 goes on to 100 either way, and 1000
			// starts over at 1.
			card->value = NextStoryValue(card->value, ShiftDown());
			card->LoadStoryImage();
			card->SetFaceUpImage(1);
		}
		CountStacks();
	}
	if (Hit(Letter('E')) && card && (card->normal || card->specialType == TCard::SPECIAL_KEY)) {
		card->cardBack = 1 - card->cardBack;
		// A face-up card is turned over so that the changed back can be seen.
		if (card->faceUp) card->SetFaceDown();
		card->SetFaceDownImage();
	}
	// F5 steps down and F6 steps up, wrapping between 1 and 16. From a background above that
	// range, such as 20, F5 goes to 19 but F6 goes to 1.
	if (Hit(plat::VK_F1 + 4)) {
		if (--EditorBackground <= 0) EditorBackground = LastCycledBackground;
		TestBackground(EditorBackground);
	}
	if (Hit(plat::VK_F1 + 5)) {
		if (++EditorBackground > LastCycledBackground) EditorBackground = 1;
		TestBackground(EditorBackground);
	}
	return 0;
}
