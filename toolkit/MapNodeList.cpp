/*
 * Holds the nodes of a map, reads them from a text file and applies the rules by which they unlock
 * each other. Links are kept on the receiving side: a node lists the IDs that open it, so finding
 * what a node opens means scanning the whole list. Init sets the folder and must come before Load.
 * Lookups go by ID, and the first match in list order wins.
 */
#include "toolkit/MapNodeList.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/Records.h"
#include "shell/TextHelpers.h"

std::shared_ptr<TMapNode> TMapNode::Create() {
	auto node = std::make_shared<TMapNode>();
	node->coords = std::make_shared<TAccuratePoint>();
	return node;
}

int TMapNode::Kill() {
	coords = nullptr;
	unlockedBy.clear();
	return 0;
}

int TMapNode::RemoveUnlockedBy(int id) {
	for (auto link = unlockedBy.begin(); link != unlockedBy.end(); ++link)
		if ((*link)->value == id) {
			unlockedBy.erase(link);
			break;
		}
	return 0;
}

int TMapNode::UnlockedByExists(int id) const {
	for (const auto& link : unlockedBy)
		if (link->value == id) return 1;
	return 0;
}

// Sets the three indices to -1 for none; it does not remove nodes already loaded.
int TMapNodeList::Init(float, float) {
	path = (Game ? Game->DataPrefix : std::string()) + "data/levels/";
	MOIndex = currentNodeIndex = clickedNodeIndex = -1;
	glowAngle = 0;
	editorMode = 0;
	return 0;
}

namespace {

// One line of a map file as a node: ID, x, y, Data1, then the links up to the end or the first empty field.
TMapNodePtr ParseNodeLine(std::string line) {
	// The line "3,120,80,5,1,2" gives node 3 at (120, 80) with Data1 5, opened by node 1 or 2. The
	// state is not in the file, so the node starts locked.
	TMapNodePtr node = TMapNode::Create();
	node->ID = StringToInt(SplitNext(line, ','));
	const int x = StringToInt(SplitNext(line, ','));
	const int y = StringToInt(SplitNext(line, ','));
	node->coords->Set(static_cast<float>(x), static_cast<float>(y));
	node->Data1 = StringToInt(SplitNext(line, ','));
	while (!line.empty()) {
		const std::string field = SplitNext(line, ',');
		if (field.empty()) break;
		node->unlockedBy.push_back(TIntObject::Create(StringToInt(field)));
	}
	return node;
}

} // namespace

// Nodes are added to those already present, so loading a second map needs the list emptied first.
int TMapNodeList::Load(const std::string& name) {
	if (!name.empty()) fileName = name;
	const std::string file = path + fileName;
	if (!FileExists(file)) return 0;
	std::unique_ptr<plat::ReadStream> stream = ReadFileOrFail(file);
	while (stream && !stream->Eof()) {
		const std::string line = stream->ReadLine();
		if (line.empty()) break;
		push_back(ParseNodeLine(line));
	}
	return 0;
}

int TMapNodeList::LoadRequired(const std::string& name) {
	if (!FileExists(path + name)) ShowError("Error loading file " + path + name, 1, 1);
	return Load(name);
}

TMapNodePtr TMapNodeList::FindNodeByID(int id) const {
	for (const TMapNodePtr& node : *this)
		if (node->ID == id) return node;
	return nullptr;
}

TMapNodePtr TMapNodeList::GetCurrentNode() const {
	return FindNodeByID(currentNodeIndex);
}

int TMapNodeList::CountUnlocked() const {
	int count = 0;
	for (const TMapNodePtr& node : *this)
		if (node->unlocked > 0) count++;
	return count;
}

int TMapNodeList::MarkNodeAsComplete(int id) {
	TMapNodePtr completed = FindNodeByID(id);
	if (!completed) return 0;
	// Set before the scan, so a node that names itself as unlocker is no longer locked and cannot
	// fall back to 1.
	completed->unlocked = 2;
	int newlyUnlocked = 0;
	for (const TMapNodePtr& node : *this)
		if (node->unlocked == 0 && node->UnlockedByExists(id)) {
			node->unlocked = 1;
			newlyUnlocked++;
		}
	return newlyUnlocked;
}

// Has to be asked before MarkNodeAsComplete, which opens these same nodes and so leaves none to
// report.
std::list<std::shared_ptr<TIntObject>> TMapNodeList::GetUnlockedByIDList(int id) const {
	std::list<std::shared_ptr<TIntObject>> ids;
	for (const TMapNodePtr& node : *this)
		if (node->unlocked == 0 && node->UnlockedByExists(id)) ids.push_back(TIntObject::Create(node->ID));
	return ids;
}

// Completed nodes go back to 1 as well.
int TMapNodeList::UnlockAllNodes() {
	for (const TMapNodePtr& node : *this)
		node->unlocked = 1;
	return 0;
}

int TMapNodeList::IncrementNodeData(int id) {
	if (TMapNodePtr node = FindNodeByID(id)) node->Data1++;
	return 0;
}

int TMapNodeList::DecrementNodeData(int id) {
	if (TMapNodePtr node = FindNodeByID(id)) node->Data1--;
	return 0;
}

int TMapNodeList::SetOffset(float x, float y) {
	offsetX = x;
	offsetY = y;
	return 0;
}

int TMapNodeList::Kill() {
	// Nodes are shared, so one still held elsewhere outlives the list, but without its coords and
	// links.
	for (const TMapNodePtr& node : *this)
		node->Kill();
	clear();
	soundMouseOver = soundClick = nullptr;
	lockedNode = unlockedNode = unlockedNodeCurrent = completedNode = completedNodeCurrent = nullptr;
	drawNodeIDLabel = nullptr;
	drawNodeIDOffset = nullptr;
	return 0;
}
