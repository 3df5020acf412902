/*
 * Lets a designer change the node map in place. CheckEditorKeys, called at the start of Manage,
 * turns keys and clicks into edits of the node under the pointer, the current node or the links
 * between them. Edits change only the list in memory until Save writes the file. DrawEditorLinks
 * shows the links and data values on top of the map, followed by the key help.
 */
#include "toolkit/MapNodeList.h"

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/InputHelpers.h"
#include "shell/NumberHelpers.h"
#include "shell/Records.h"
#include "toolkit/MousePointer.h"

#include <string>

namespace {

constexpr int KeyX = 88, KeyS = 83, KeyDelete = 46, KeyInsert = 45, KeyU = 85, KeyPageUp = 33, KeyPageDown = 34;

} // namespace

TMapNodePtr TMapNodeList::NodeUnderPointer() const {
	for (const TMapNodePtr& node : *this)
		if (MouseOverNode(node->ID)) return node;
	return nullptr;
}

int TMapNodeList::CheckEditorKeys() {
	if (!MapEditorEnabled) return 0;
	if (GameKeyHit(KeyX)) editorMode = editorMode ? 0 : 1;
	if (!editorMode) return 0;
	// Looked up once for the whole call; the shared pointer keeps the node alive even if Delete
	// takes it off the list below.
	const TMapNodePtr under = NodeUnderPointer();
	if (GameKeyHit(KeyS)) Save();
	if (GameKeyHit(KeyDelete)) {
		if (ShiftDown())
			DeleteUnlockedByList();
		else
			DeleteNode();
	}
	if (GameKeyHit(KeyInsert)) AddNode();
	if (CtrlDown() && Game->Mouse->GetMh(2)) DeleteUnlockedBy();
	if (CtrlDown() && Game->Mouse->GetMh(1)) AddUnlockedBy();
	if (GameKeyHit(KeyU)) {
		if (under)
			MarkNodeAsComplete(under->ID);
		else
			UnlockAllNodes();
	}
	if (under && GameKeyHit(KeyPageUp)) IncrementNodeData(under->ID);
	if (under && GameKeyHit(KeyPageDown)) DecrementNodeData(under->ID);
	return 0;
}

int TMapNodeList::AddNode() {
	int id = 1;
	// Finds the lowest free ID: with 1, 2 and 4 in use the new node gets 3.
	while (id <= maxNodes && FindNodeByID(id))
		id++;
	if (id > maxNodes) id = 1;
	TMapNodePtr node = TMapNode::Create();
	node->ID = id;
	// The offset is taken off because hit testing adds it again, which puts the new node right
	// under the pointer.
	node->coords->Set(static_cast<float>(Game->Mouse->x) - offsetX, static_cast<float>(Game->Mouse->y) - offsetY);
	push_back(node);
	// Being current, the new node can be given unlockers by CTRL clicks at once. MOIndex is set
	// too, so Manage does not treat it as newly hovered.
	currentNodeIndex = MOIndex = id;
	return 0;
}

int TMapNodeList::AddUnlockedBy() {
	const TMapNodePtr under = NodeUnderPointer();
	const TMapNodePtr current = GetCurrentNode();
	// The pointed node becomes an unlocker of the current one, not the other way round. Repeated
	// clicks add the link again, and DeleteUnlockedBy takes away one copy at a time.
	if (under && current && under != current) current->unlockedBy.push_back(TIntObject::Create(under->ID));
	return 0;
}

int TMapNodeList::DeleteUnlockedBy() {
	const TMapNodePtr under = NodeUnderPointer();
	const TMapNodePtr current = GetCurrentNode();
	if (under && current && under != current) current->RemoveUnlockedBy(under->ID);
	return 0;
}

int TMapNodeList::DeleteUnlockedByList() {
	if (const TMapNodePtr under = NodeUnderPointer()) under->unlockedBy.clear();
	return 0;
}

int TMapNodeList::DeleteNode() {
	const TMapNodePtr under = NodeUnderPointer();
	if (!under) return 0;
	// Every link to the node goes too, since AddNode can hand out its ID again and the new node
	// would inherit them.
	for (const TMapNodePtr& node : *this)
		node->unlockedBy.remove_if([&](const std::shared_ptr<TIntObject>& link) { return link->value == under->ID; });
	if (currentNodeIndex == under->ID) currentNodeIndex = -1;
	remove(under);
	return 0;
}

// Positions are rounded because the loader reads whole numbers: 120.6 is stored as 121. Lock
// states are not written.
int TMapNodeList::Save() {
	plat::WriteStream out(path + fileName);
	for (const TMapNodePtr& node : *this) {
		std::string line = std::to_string(node->ID) + "," + std::to_string(RoundToInt(node->coords->X)) + "," +
		                   std::to_string(RoundToInt(node->coords->Y)) + "," + std::to_string(node->Data1);
		for (const auto& link : node->unlockedBy)
			line += "," + std::to_string(link->value);
		out.WriteLine(line);
	}
	return SaveDesignerFile(path + fileName, out.Bytes());
}

// Each line runs from a node to one of its unlockers, in red for the hovered node and blue for the
// others. Links to IDs that are not on the map are skipped. The text "3=5" means node 3 with Data1
// 5.
int TMapNodeList::DrawEditorLinks() {
	for (const TMapNodePtr& node : *this) {
		const float x = node->coords->X + offsetX, y = node->coords->Y + offsetY;
		if (MouseOverNode(node->ID))
			plat::SetColor(255, 50, 50);
		else
			plat::SetColor(50, 50, 255);
		for (const auto& link : node->unlockedBy)
			if (const TMapNodePtr unlocker = FindNodeByID(link->value))
				plat::DrawLine(x, y, unlocker->coords->X + offsetX, unlocker->coords->Y + offsetY);
		plat::SetColor(255, 255, 255);
		plat::SetScale(2, 2);
		plat::DrawText(std::to_string(node->ID) + "=" + std::to_string(node->Data1), x - 10, y - 12);
		plat::SetScale(1, 1);
	}
	return DrawControls();
}

int TMapNodeList::DrawControls() {
	const float left = static_cast<float>(VirtualWidth) - 320;
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(0.5f);
	plat::DrawRect(left, 0, 320, 280);
	// Only the panel is half transparent; the text needs full alpha again.
	plat::SetAlpha(1);
	float y = 10;
	plat::SetColor(255, 255, 255);
	for (const char* line : {"Mouse over nothing:", "S = Save", "U = Unlock all nodes", "INS = Create node"}) {
		plat::DrawText(line, left + 10, y);
		y += 20;
	}
	// The second block starts at 110, and its eight lines of 20 end at 270, just inside the
	// panel's 280. Another line needs a taller panel.
	y += 20;
	plat::SetColor(255, 255, 0);
	for (const char* line :
	     {"Mouse over Node:", "U = Unlock node", "DEL = Delete Node", "SHIFT + LEFT DRAG = move node",
	      "SHIFT + DEL = Delete unlocked by list", "CTRL + LMB = Add unlocked by this node",
	      "CTRL + RMB = Del unlocked by this node", "PAGE UP/DOWN = Change data value"}) {
		plat::DrawText(line, left + 10, y);
		y += 20;
	}
	plat::SetColor(255, 255, 255);
	return 0;
}
