#pragma once
// TStoryMode: The player of the story scenes shown over the play screen. So far only made at start-up.

#include <memory>

class TStoryMode final {};

inline std::shared_ptr<TStoryMode> StoryMode;
