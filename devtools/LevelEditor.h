#pragma once
// TLevelEditor: the layout editor of one hand, run inside the play screen behind a build switch that is off. So far
// only made at start-up, with the grid, the hit-box view and the selection that the cards read; editing comes with
// the developer tools.

#include <list>
#include <memory>

class TCard;

class TLevelEditor final {
public:
	// Grid step in logical pixels; 1 means the grid is off.
	float EditorGridSize = 15.0f;
	int EditorShowHitBoxes = 0;
	std::list<std::shared_ptr<TCard>> EditorSelectionList;

	// The x offset that puts a vertical grid line on the screen's centre line.
	int CalcGridOffsetX() const;
	int StartEditorMode() { return 0; }
};

inline std::shared_ptr<TLevelEditor> LevelEditor;
