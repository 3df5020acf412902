/*
 * Draws the nodes in list order, later ones over earlier ones, with picture and colour chosen by
 * state. Draw sends a hovered or picked node through DrawNode a second time with additive blending
 * to brighten it. The indices and the pulse angle are shared with Manage, which advances them
 * between frames. Blend, alpha and scale are global drawing state and are put back after use.
 */
#include "toolkit/MapNodeList.h"

#include "platform/Graphics.h"
#include "shell/GameImage.h"
#include "shell/Records.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"

#include <cmath>
#include <string>

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

} // namespace

int TMapNodeList::Draw() {
	for (const TMapNodePtr& node : *this) {
		DrawNode(node);
		if (node->ID == MOIndex || node->ID == clickedNodeIndex) {
			plat::SetBlend(plat::LIGHTBLEND);
			plat::SetAlpha(MOBrightness);
			DrawNode(node);
			plat::SetBlend(plat::ALPHABLEND);
			plat::SetAlpha(1);
		}
	}
	if (MapEditorEnabled && editorMode) DrawEditorLinks();
	return 0;
}

int TMapNodeList::DrawNode(const TMapNodePtr& node) {
	// Scale applies to the map position before the offset: x 100 at scale 0.5 with offset 10 lands
	// at 60.
	const float x = node->coords->X * scale + offsetX;
	const float y = node->coords->Y * scale + offsetY;
	// Draws the node's own picture, or the list's followed by the node's number.
	auto drawPicture = [&](const std::shared_ptr<TGameImage>& own, const std::shared_ptr<TGameImage>& listDefault) {
		// A node with its own picture gets no number; only the list's default picture is followed
		// by the label.
		if (own) {
			own->Draw(x, y, 0, nullptr);
		} else if (listDefault) {
			listDefault->Draw(x, y, 0, nullptr);
			DrawNodeLabel(node, x, y);
		}
	};
	auto drawInColour = [&](const std::shared_ptr<TColor>& colour, const std::shared_ptr<TGameImage>& own,
	                        const std::shared_ptr<TGameImage>& listDefault) {
		if (colour) colour->ApplyNoAlpha();
		drawPicture(own, listDefault);
		if (colour) TColor::Restore();
	};
	// Tested before the state, so a current node that is still locked is drawn with the unlocked
	// picture.
	if (node->ID == currentNodeIndex && highlightCurrentNode == 1) {
		// Sine is 1 at 90 degrees, which holds the node at its largest, 1.05, while hovered or
		// picked. Otherwise it swings between 0.95 and 1.05.
		if (node->ID == MOIndex || node->ID == clickedNodeIndex) glowAngle = 90;
		const float pulse = 1 + 0.05f * static_cast<float>(std::sin(glowAngle * DegreesToRadians));
		plat::SetScale(pulse * scale, pulse * scale);
		if (node->unlocked == 2)
			drawInColour(completedNodeColour, node->completedNodeCurrent, completedNodeCurrent);
		else
			drawInColour(unlockedNodeColour, node->unlockedNodeCurrent, unlockedNodeCurrent);
	} else if (node->unlocked == 1 || node->unlocked == 2) {
		const float pulse = node->ID == MOIndex ? 1.05f : 1.0f;
		plat::SetScale(pulse * scale, pulse * scale);
		if (node->unlocked == 2)
			drawInColour(completedNodeColour, node->completedNode, completedNode);
		else
			drawInColour(unlockedNodeColour, node->unlockedNode, unlockedNode);
	} else if (showLockedNodes == 1) {
		plat::SetScale(scale, scale);
		drawPicture(node->lockedNode, lockedNode);
	}
	plat::SetScale(1, 1);
	return 0;
}

int TMapNodeList::DrawNodeLabel(const TMapNodePtr& node, float x, float y) {
	// The editor writes its own numbers over the nodes, so the label is left out in editor mode.
	if (!drawNodeIDLabel || editorMode != 0) return 0;
	drawNodeIDLabel->X = x;
	drawNodeIDLabel->Y = y;
	drawNodeIDLabel->Text = std::to_string(node->ID);
	if (drawNodeIDOffset)
		drawNodeIDLabel->Draw(static_cast<float>(drawNodeIDOffset->X), static_cast<float>(drawNodeIDOffset->Y), 1);
	else
		drawNodeIDLabel->Draw(0, 0, 1);
	return 0;
}
