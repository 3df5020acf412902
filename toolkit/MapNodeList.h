#pragma once
// TMapNodeList: a node map, numbered points on a picture that are each locked (0), unlocked (1) or completed (2),
// where completing a node unlocks the locked nodes that name it as an unlocker. The chapter map ("Chapters.txt"),
// the hands of each chapter ("Chapter<n>.txt") and the skill tree ("skillnodes.txt") are node maps. The list loads
// a map, draws each node with the picture of its state, follows the pointer and reports the node the player picks
// with the mouse or with Space or Enter. The states themselves live in the campaign progress; the list only holds
// and changes them. The in-map editor is built in and switched on by MapEditorEnabled only in a designer's build.
//
// A map file has one node a line: ID, x, y, Data1 and then the IDs of the unlocking nodes, separated by single
// commas. The links end at the end of the line or at the first empty field; the map ends at the first empty line.

#include "shell/DeveloperSwitches.h"
#include "toolkit/Vector.h"

#include <list>
#include <memory>
#include <string>

class TGameImage;
class TGameSound;
class TColor;
class TLabel;
class TPoint;
class TIntObject;

// The node editor's keys (X switches it on and off) and drawing: on in a designer's build, off in the game (tests turn
// it on).
inline int MapEditorEnabled = DeveloperTools;

class TMapNode final {
public:
	int ID = 0;
	std::shared_ptr<TAccuratePoint> coords;
	std::list<std::shared_ptr<TIntObject>> unlockedBy;
	// 0 locked, 1 unlocked, 2 completed.
	int unlocked = 0;
	// A number carried for the caller (a hand map keeps the hand's background number here).
	int Data1 = 0;
	// Pictures that replace the list's default picture for that state.
	std::shared_ptr<TGameImage> lockedNode, unlockedNode, unlockedNodeCurrent, completedNode, completedNodeCurrent;

	static std::shared_ptr<TMapNode> Create();
	int Kill();
	// Removes the first link with that ID.
	int RemoveUnlockedBy(int id);
	int UnlockedByExists(int id) const;
};
using TMapNodePtr = std::shared_ptr<TMapNode>;

class TMapNodeList final : public std::list<TMapNodePtr> {
public:
	// The highest ID the editor hands out.
	int maxNodes = 20;
	std::string path;
	std::string fileName;
	float offsetX = 0, offsetY = 0;
	float scale = 1.0f;
	// IDs of the node under the pointer, the current node and the node last picked; -1 for none.
	int MOIndex = 0;
	int currentNodeIndex = 0;
	int clickedNodeIndex = 0;
	// Phase of the current node's pulse in degrees, and degrees per tick.
	float glowAngle = 0;
	float glowSpeed = 2.0f;
	// Alpha of the additive highlight over the hovered or picked node.
	float MOBrightness = 0.2f;
	// 0: a click on a completed node is refused.
	int canClickCompleted = 1;
	int showLockedNodes = 1;
	// 1: a pick also sets clickedNodeIndex.
	int setClickedNodeIndex = 1;
	// 1: the current node pulses and uses the "current" pictures.
	int highlightCurrentNode = 1;
	// When set, each node drawn with a default picture gets its ID written with this label at this offset.
	std::shared_ptr<TLabel> drawNodeIDLabel;
	std::shared_ptr<TPoint> drawNodeIDOffset;
	int editorMode = 0;
	std::shared_ptr<TGameSound> soundMouseOver, soundClick, soundInvalid;
	std::shared_ptr<TGameImage> lockedNode, unlockedNode, unlockedNodeCurrent, completedNode, completedNodeCurrent;
	std::shared_ptr<TColor> unlockedNodeColour, completedNodeColour;

	// Map data (MapNodeList.cpp).
	// The two arguments are not used.
	int Init(float unusedX, float unusedY);
	// Appends the nodes of path + name (name "" keeps fileName). A missing file loads nothing and says nothing;
	// a file that exists but cannot be read is fatal.
	int Load(const std::string& name);
	// Load for a node map the game cannot go on without: a missing file is a fatal error naming it.
	int LoadRequired(const std::string& name);
	TMapNodePtr FindNodeByID(int id) const;
	TMapNodePtr GetCurrentNode() const;
	int CountUnlocked() const;
	// The node becomes completed and the locked nodes it unlocks become unlocked; returns how many were unlocked.
	int MarkNodeAsComplete(int id);
	// The IDs of the locked nodes that completing id would unlock, in list order.
	std::list<std::shared_ptr<TIntObject>> GetUnlockedByIDList(int id) const;
	int UnlockAllNodes();
	int IncrementNodeData(int id);
	int DecrementNodeData(int id);
	int SetOffset(float x, float y);
	int Kill();

	// Pointer, keys and sounds (MapNodeListInput.cpp).
	// One tick of input: the ID of the node picked this tick, else 0.
	int Manage();
	int MouseOverNode(int id) const;
	int PlayMouseOverSound();
	int PlayClickSound();

	// Drawing (MapNodeListDraw.cpp).
	int Draw();
	int DrawNode(const TMapNodePtr& node);
	int DrawNodeLabel(const TMapNodePtr& node, float x, float y);

	// The node editor (MapNodeListEditor.cpp); nothing reaches it while MapEditorEnabled is 0.
	int CheckEditorKeys();
	int AddNode();
	int AddUnlockedBy();
	int DeleteNode();
	int DeleteUnlockedBy();
	int DeleteUnlockedByList();
	int DrawControls();
	// Writes the map back to path + fileName in the form it was read in.
	int Save();

private:
	// The node under the pointer (first in list order), or null.
	TMapNodePtr NodeUnderPointer() const;
	int DrawEditorLinks();
};
