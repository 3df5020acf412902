#pragma once
// TMapScreen: the chapter map between hands. The eleven chapters are dots on one picture; a click on an open
// chapter opens its mini-map of hands, a hand chosen there zooms the map into the chapter and leads to the play
// screen. The difficulty boxes change the campaign's difficulty, "back" and Esc save and return to the title.

#include "shell/Screen.h"

#include <memory>

class TAnimation;
class TCheckBox;
class TDialogMiniMap;
class TDialogYesNo;
class TGameImage;
class TGameSound;
class TMapNodeList;
class TToolTip;

// Set when a hand of a chapter that goes on was completed: the map reopens that chapter's hands on arrival.
inline int reopenMiniMap = 0;

class TMapScreen final : public TScreen {
public:
	static constexpr int CHECKBOX0_X = 725, CHECKBOX1_X = 883, CHECKBOX2_X = 1041, CHECKBOX_Y = 1027;
	// The room between a difficulty box's tool tip and the row of boxes under it.
	static constexpr int MODE_TIP_GAP = 8;

	TMapScreen() { name = "map"; }

	std::shared_ptr<TGameImage> Background, GoldBox, BottomPanel, TopPanel;
	std::shared_ptr<TGameSound> Invalid, ZoomInSound, GoalDone, SlideDownSound;
	std::shared_ptr<TCheckBox> RelaxedCheckBox, NormalCheckBox, HardCheckBox;
	std::shared_ptr<TAnimation> Zoom;
	std::shared_ptr<TDialogMiniMap> miniMapDialog;
	std::shared_ptr<TDialogYesNo> AbortChapterDialog;
	std::shared_ptr<TToolTip> toolTip;
	std::shared_ptr<TMapNodeList> mapNodes;
	int fadeOutUI = 0;
	int LastMOIndex = 0;
	int LastX = 0, LastY = 0;
	int Level = 1;
	float Scale = 1;
	float ScrollX = 0, ScrollY = 0;
	// Where the opening slide takes the map's top edge; a slide further than 300 pixels down plays "SlideDown".
	float SlideInYDist = 0;
	int ZoomIn = 1;
	int selectedNodeID = -1;

	int Load() override;
	int Start() override;
	int PostFadeIn() override;
	int Kill() override;
	int Logic() override;
	int Draw() override;
	int SetEscDestination() override;

	// Opens the mini-map of the chapter, which becomes the hero's chapter.
	int LevelSelected(int chapter);
	// Stores the chosen hand, saves the player and zooms into the chapter on the way to the play screen.
	int SubLevelSelected(int hand);
	// Both undo the chapter in progress; abort then opens the newly chosen chapter, restart the same one.
	int AbortChapter();
	int RestartChapter();
	// Saves the player and returns to the title screen.
	int Close();
	float GetUIAlpha() const;
	int FixPlayerLevel();
	// Opens the map for the hero's chapter; 0 when the chapter names no chapter of the map (a damaged profile).
	int SetClampAndPosition();
	int SetCheckboxDisabledState();
	int LoadMapNodes();
	int CheckMapNodes();
	// 1 when the mini-map took the tick.
	int ManageMiniMap();
	int ManageToolTip(int show);
	int ManageCheckBoxes();
	int CalcScrollCoords();
	int AnimateUnlockedNodes();

private:
	// The screen the player came from, read by Load and used by Start.
	std::shared_ptr<TScreen> CameFrom;

	int RollBackChapter(const char* what);
	// Difficulty boxes, chapter and chapter dots as the campaign progress has them.
	int ShowProgress();
	int ChapterOnMap(int chapter) const;
	// Tells the player and puts the profile's backup in place of the damaged profile.
	int RecoverDamagedProfile();
};

inline std::shared_ptr<TMapScreen> MapScreen;
