/*
 * Turns pointer and keys into at most one picked node per call. Manage runs the editor keys,
 * advances the pulse, finds the hovered node and tests for a click; if no click picked a node,
 * Space or Enter picks the current one. The result 0 means no pick, so usable node IDs start at 1.
 */
#include "toolkit/MapNodeList.h"

#include "shell/ChannelArray.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "toolkit/MousePointer.h"

namespace {

constexpr int KeySpace = 32;
constexpr int KeyEnter = 13;

void PlayListSound(const std::shared_ptr<TGameSound>& sound) {
	if (Game && Game->Channels && sound) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

} // namespace

// Every node has the hit area of the list's default unlocked picture, whatever picture it shows.
// With a half width of 20, a node at x 100 covers 80 up to but not including 120. Without that
// picture the area is empty and nothing is hit.
int TMapNodeList::MouseOverNode(int id) const {
	const TMapNodePtr node = FindNodeByID(id);
	if (!node || !Game || !Game->Mouse) return 0;
	const int halfW = unlockedNode ? RoundToInt(unlockedNode->w2) : 0;
	const int halfH = unlockedNode ? RoundToInt(unlockedNode->h2) : 0;
	const float nodeX = node->coords->X + offsetX, nodeY = node->coords->Y + offsetY;
	const float pointerX = static_cast<float>(Game->Mouse->x), pointerY = static_cast<float>(Game->Mouse->y);
	return nodeX - halfW <= pointerX && pointerX < nodeX + halfW && nodeY - halfH <= pointerY &&
	               pointerY < nodeY + halfH
	           ? 1
	           : 0;
}

int TMapNodeList::PlayMouseOverSound() {
	PlayListSound(soundMouseOver);
	return 0;
}

int TMapNodeList::PlayClickSound() {
	PlayListSound(soundClick);
	return 0;
}

int TMapNodeList::Manage() {
	CheckEditorKeys();
	glowAngle += glowSpeed * LogicDelta;
	if (glowAngle >= 360) glowAngle -= 360;
	const int previous = MOIndex;
	MOIndex = -1;
	for (const TMapNodePtr& node : *this) {
		if (!MouseOverNode(node->ID)) continue;
		// Plays on entering a node, not on each tick the pointer rests there.
		if (previous == -1 || previous != node->ID) PlayMouseOverSound();
		MOIndex = node->ID;
		if (Game->Mouse->GetMh(1)) {
			if (node->unlocked == 0 || (node->unlocked == 2 && canClickCompleted == 0)) {
				PlayListSound(soundInvalid);
				// A refused click leaves the current node unchanged, and the keys below are still
				// checked.
				break;
			}
			currentNodeIndex = node->ID;
			PlayClickSound();
			if (setClickedNodeIndex == 1) clickedNodeIndex = currentNodeIndex;
			return node->ID;
		}
		// Where nodes overlap, only the first in list order reacts.
		break;
	}
	if (currentNodeIndex > 0 && (GameKeyHit(KeySpace) || GameKeyHit(KeyEnter))) {
		PlayClickSound();
		if (setClickedNodeIndex == 1) clickedNodeIndex = currentNodeIndex;
		return currentNodeIndex;
	}
	return 0;
}
