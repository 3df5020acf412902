#pragma once
// TLevelEditor: the layout editor of one hand, run inside the play screen on the hand that is loaded. With keys and
// the mouse the developer places, drags, turns, mirrors, stacks and re-orders cards, gives them their special
// features and writes the layout back to the hand's layout file. Every way in is behind a build switch that is off
// in the shipped game, so the editor is built but never entered there. Split by theme: starting, counting, the group
// and the layout files (LevelEditor.cpp), keys and the pointer (LevelEditorKeys.cpp) and the overlay
// (LevelEditorDraw.cpp).

#include "shell/DeveloperSwitches.h"

#include <list>
#include <memory>
#include <string>

class TCard;

// The E key starts the editor on the play screen: on in a designer's build, off in the game (tests turn it on).
inline int EnableLevelEditor = DeveloperTools;

class TLevelEditor final {
public:
	int EditorBackground = 0;
	// Angle in degrees that a new card gets.
	int EditorDefaultRotation = 0;
	// Grid step in logical pixels; 1 means the grid is off.
	float EditorGridSize = 15.0f;
	// The step that G switches back to.
	float EditorOldGridSize = 15.0f;
	// The card under the pointer at the last key check, and its place in the drawing order.
	std::shared_ptr<TCard> EditorCard;
	int EditorCardIndex = 0;
	int EditorCrates = 0;
	std::shared_ptr<TCard> EditorGrabbedCard;
	int EditorKeys = 0;
	// The pointer position the drag is measured from.
	int EditorLastmx = 0, EditorLastmy = 0;
	// 1 when the button was up at the last grabbing check, so that a press is seen once.
	int EditorMouseUp = 0;
	int EditorShowHitBoxes = 0;
	// The group, in the order the cards joined it; a card is in it exactly when its multiSelect is 1.
	std::list<std::shared_ptr<TCard>> EditorSelectionList;
	int EditorTotalStacks = 0;
	int EditorTotalInPlay = 0;
	// Pivot of group rotation and mirror line, marked by a crosshair.
	int EditorGroupCentreX = 0, EditorGroupCentreY = 0;
	int EditorGroupSmallestX = 0, EditorGroupSmallestY = 0;

	int CalcGroupCentre();
	// The x offset that puts a vertical grid line on the screen's centre line.
	int CalcGridOffsetX() const;
	// 0 when not in editor mode, else 1.
	int CheckKeys();
	// The topmost card under the pointer, or the dragged card while dragging; with grab a press grabs it.
	std::shared_ptr<TCard> CheckMouse(int grab);
	int CountStacks();
	int DrawEditorMode();
	// Sets the current chapter and hand from a layout file name; both 0 when the name gives none.
	int ExtractChapterHand(const std::string& name);
	int LoadNextFile(int steps);
	int LoadPrevFile(int steps);
	int SortEditorSelectionList();
	int StartEditorMode();
	int TestBackground(int number);

	// The next story value of the O key; jump goes to the start of the next block (Shift held).
	static int NextStoryValue(int value, int jump);
	// Writes the layout to the hand's layout file and leaves the editor; the hand then restarts from it.
	int SaveAndTest();
	// Leaves the editor without saving; the hand restarts from its layout file as it was.
	int ExitWithoutSaving();

private:
	int StepToFile(int steps);
	int CopyGroupTo(int x, int y);
	// Key handling by theme (LevelEditorKeys.cpp).
	int CheckSelectionMouse();
	// New cards, deleting, normalising, copying, flipping, the drawing order and moving.
	int CheckOrderKeys(const std::shared_ptr<TCard>& card, int selection);
	// The grid, turning, mirroring, centring and the hit-box view.
	int CheckTurnKeys(const std::shared_ptr<TCard>& card, int selection);
	// Bows, suit locks, keys, locks, story cards, card backs and the backgrounds.
	int CheckFeatureKeys(const std::shared_ptr<TCard>& card);
};

inline std::shared_ptr<TLevelEditor> LevelEditor;
