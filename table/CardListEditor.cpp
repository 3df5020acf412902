/*
 * Moves, mirrors and turns the cards of a table layout and clears their selection. Centre measures
 * the whole list and shifts it through MoveBy, while the mirrors and rotations touch only cards
 * with multiSelect set; MoveBy can do either, by its last argument. Results go straight into each
 * card's x, y and Rotation, and the old place is not kept here.
 */
#include "table/CardList.h"

#include "devtools/LevelEditor.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Centres the box around the cards' positions, 85 above mid-height. With x from 100 to 500, moveX
// is half the screen width minus 300.
int TCardList::Centre() {
	if (empty()) return 0;
	int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
	int minY = minX, maxY = maxX;
	for (const TCardPtr& card : *this) {
		const int cardX = static_cast<int>(card->x), cardY = static_cast<int>(card->y);
		minX = std::min(minX, cardX);
		maxX = std::max(maxX, cardX);
		minY = std::min(minY, cardY);
		maxY = std::max(maxY, cardY);
	}
	const int moveX = VirtualWidth / 2 - (maxX - minX) / 2 - minX;
	const int moveY = VirtualHeight / 2 - (maxY - minY) / 2 - minY - 85;
	return MoveBy(static_cast<float>(moveX), static_cast<float>(moveY), 0);
}

int TCardList::MoveBy(float moveX, float moveY, int onlySelected) {
	for (const TCardPtr& card : *this)
		if (!onlySelected || card->multiSelect) {
			card->x += moveX;
			card->y += moveY;
		}
	return 0;
}

int TCardList::MirrorHoriz(float axisX) {
	for (const TCardPtr& card : *this)
		if (card->multiSelect) {
			// A card at 300 mirrored at axis 400 lands at 500, and its tilt turns the other way.
			card->x = 2 * axisX - card->x;
			card->Rotation = -card->Rotation;
		}
	return 0;
}

int TCardList::MirrorVert(float axisY) {
	for (const TCardPtr& card : *this)
		if (card->multiSelect) {
			card->y = 2 * axisY - card->y;
			card->Rotation = -card->Rotation;
		}
	return 0;
}

int TCardList::Rotate(float degrees) {
	for (const TCardPtr& card : *this)
		if (card->multiSelect) card->Rotation += degrees;
	return 0;
}

int TCardList::SetRotation(float degrees) {
	for (const TCardPtr& card : *this)
		if (card->multiSelect) card->Rotation = degrees;
	return 0;
}

int TCardList::RotateAroundCentre(float degrees, float centreX, float centreY, int, int) {
	const double angle = degrees * 3.14159265358979323846 / 180.0;
	const double c = std::cos(angle), s = std::sin(angle);
	for (const TCardPtr& card : *this)
		if (card->multiSelect) {
			const double offX = card->x - centreX, offY = card->y - centreY;
			// Places round to whole numbers but Rotation does not, so repeated small turns can
			// shift the layout slightly.
			card->x = static_cast<float>(RoundToInt(centreX + offX * c - offY * s));
			card->y = static_cast<float>(RoundToInt(centreY + offX * s + offY * c));
			card->Rotation += degrees;
		}
	return 0;
}

int TCardList::ClearMultiSelect() {
	for (const TCardPtr& card : *this)
		card->multiSelect = 0;
	// The editor holds its own selection list, which has to empty together with the flags.
	if (LevelEditor) LevelEditor->EditorSelectionList.clear();
	return 0;
}
