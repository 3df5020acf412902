#pragma once
// TStoryMode: reads the story script and keeps its commands; a scene is the run of commands with one chapter and
// hand (0 for the chapter's end), found by the existence tests the play screen and the results overlay ask.

#include <memory>
#include <string>
#include <vector>

#include "campaign/StoryData.h"

class TStoryMode final {
public:
	int chapterStart = 0;
	int chapter = 0;
	int enabled = 0;
	std::vector<std::shared_ptr<TStoryData>> storyDataList;

	// Reads DataPrefix + "data/text/story.txt"; no file means no scenes.
	int Load();
	// Reads the given script; every error is fatal and names the file and its line.
	int LoadFrom(const std::string& path);
	int StoryExistsForHand(int chapter, int hand) const;
	int StoryExistsForChapterEnd(int chapter) const;
	// The commands of the scene (chapter, chapterStart): the first run of that key in the script.
	std::vector<std::shared_ptr<TStoryData>> SceneCommands(int chapter, int chapterStart) const;

private:
	int AddCommand(const std::shared_ptr<TStoryData>& command, int chapter, int chapterStart, const std::string& text,
	               const std::string& music);
	void CheckScenes(const std::string& path) const;
};

inline std::shared_ptr<TStoryMode> StoryMode;
