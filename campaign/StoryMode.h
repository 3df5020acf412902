#pragma once
// TStoryMode: reads the story script and keeps its commands; a scene is the run of commands with one chapter and
// hand (0 for the chapter's end), found by the existence tests the play screen and the results overlay ask.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/StoryData.h"

class TGameImage;
class TParticle;
class TStoryCharacter;

class TStoryMode final {
public:
	static constexpr int BAR_HEIGHT = 65;
	static constexpr int FADE_TIME = 500;
	static constexpr int CHARACTER_SLIDE_ON = 500;
	static constexpr int CHARACTER_FADE = 300;
	static constexpr int CHARACTER_LEFT_X = 350;
	static constexpr int CHARACTER_RIGHT_X = 1570;
	static constexpr int CHARACTER_TOP_Y = 180;
	static constexpr int DIALOG_FADE = 150;
	static constexpr int DIALOG_X_OFFSET = 25;
	static constexpr int DIALOG_Y = 877;
	static constexpr int NAME_LABEL_OFFSET = 102;

	float fadeCounter = 0;
	float fadeLength = 0;
	int fadeDirection = 0;
	int gameScreenFadingOut = 0;
	int chapterStart = 0;
	int chapter = 0;
	int enabled = 0;
	std::vector<std::shared_ptr<TStoryData>> storyDataList;
	int currentCommandCount = 0;
	std::shared_ptr<TStoryData> currentCommand;
	std::shared_ptr<TStoryCharacter> leftCharacter, rightCharacter;
	std::shared_ptr<TGameImage> dialogLeft, dialogRight;
	int ShowClickToContinue = 1;
	// What a chapter-end scene without story items moves on to: the results overlay's next screen.
	std::function<int()> ChapterEndFinished;

	// Reads DataPrefix + "data/text/story.txt"; no file means no scenes.
	int Load();
	// Reads the given script; every error is fatal and names the file and its line.
	int LoadFrom(const std::string& path);
	int StoryExistsForHand(int chapter, int hand) const;
	int StoryExistsForChapterEnd(int chapter) const;
	// The commands of the scene (chapter, chapterStart): the first run of that key in the script.
	std::vector<std::shared_ptr<TStoryData>> SceneCommands(int chapter, int chapterStart) const;

	// Playing a scene.
	int Show(int chapter, int chapterStart);
	int Manage();
	int Draw();
	int Hide(int skipped);
	int Close();
	int Clear();
	static float TweakAlpha(float x);

private:
	int InitCharacters();
	int ManageCharacters(int waitForTransitions);
	int GetNextCommand();
	int ShowCharacter();
	int ShowText();
	int HideCharacter();
	int HideText();
	int DropStoryItems();
	int PlayStoryMusic();
	int LoadDialogs();
	int KillDialogs();
	int BlackScreen();
	int DrawCharacters(float alpha);
	int DrawCharacterDialog(float alpha);
	std::shared_ptr<TStoryCharacter> GetCurrentCharacter() const;
	int TextWasKilled(const std::shared_ptr<TParticle>& particle);
	int CharacterWasKilled(const std::shared_ptr<TParticle>& particle);
	size_t currentIndex_ = 0;

	int AddCommand(const std::shared_ptr<TStoryData>& command, int chapter, int chapterStart, const std::string& text,
	               const std::string& music);
	void CheckScenes(const std::string& path) const;
};

inline std::shared_ptr<TStoryMode> StoryMode;
