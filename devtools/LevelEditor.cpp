#include "devtools/LevelEditor.h"

#include "shell/Game.h"

#include <cmath>

int TLevelEditor::CalcGridOffsetX() const {
	const float half = static_cast<float>(VirtualWidth / 2);
	return static_cast<int>(half - std::floor(half / EditorGridSize) * EditorGridSize);
}
