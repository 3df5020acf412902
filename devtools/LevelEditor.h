#pragma once
// TLevelEditor: The layout editor of one hand, run inside the play screen behind a build switch that is off. So far
// only made at start-up.

#include <memory>

class TLevelEditor final {};

inline std::shared_ptr<TLevelEditor> LevelEditor;
