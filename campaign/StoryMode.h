#pragma once
// TStoryMode: The player of the story scenes shown over the play screen. So far only made at start-up, with a
// stand-in for reading the story script; the scenes come with the story screens.

#include <memory>

class TStoryMode final {
public:
	// A stand-in: reading "data/text/story.txt" into scenes comes with the story scenes.
	int Load() { return 0; }
};

inline std::shared_ptr<TStoryMode> StoryMode;
