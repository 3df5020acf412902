#pragma once
// The build's developer switch. A designer's build (the KARNWYTH_DEVTOOLS build option) turns on the layout editor,
// the play screen's developer keys, the editor on a hand that cannot be dealt and the map editor; the game as shipped
// has it off. The tools behind it are compiled either way.

#include <cstdint>
#include <string>
#include <vector>

#ifndef KARNWYTH_DEVTOOLS
#define KARNWYTH_DEVTOOLS 0
#endif

constexpr int DeveloperTools = KARNWYTH_DEVTOOLS;

// The source tree's folder holding "data/" in a designer's build, "" otherwise. Files saved from the editors go there
// as well as into the game's own data folder, which every build regenerates from the source tree.
#ifdef KARNWYTH_DESIGNER_DATA_DIR
inline std::string DesignerDataFolder = KARNWYTH_DESIGNER_DATA_DIR;
#else
inline std::string DesignerDataFolder;
#endif

// Writes a file the designer saved from one of the editors, to its path and, in a designer's build, when the path
// lies in the game's data folder, to the same place in the source tree's data folder. A failed write is reported as
// every failed save is. 1 when every copy was written.
int SaveDesignerFile(const std::string& path, const std::vector<uint8_t>& bytes);
