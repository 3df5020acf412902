#pragma once
// THighScoreList: a sorted table of named scores kept in a small binary file (Game.HighScores). The game object
// owns an empty one; the game keeps its records in the profiles, so nothing fills it in play.
//
// The file is a sequence of records: the name's bytes each shifted down by NAME_SHIFT (modulo 256), then a 0
// byte, then the score and the level as 4-byte little-endian ints. Names are stored as their UTF-8 bytes, so a
// name keeps every character typed; the shift is a byte value that UTF-8 never uses, so no byte of a name can turn
// into the 0 that ends it.

#include <list>
#include <memory>
#include <string>

class THighScore final {
public:
	std::string name;
	int score = 0;
	int level = 0;
};
using THighScorePtr = std::shared_ptr<THighScore>;

class THighScoreList final {
public:
	static constexpr int NAME_SHIFT = 0xC1;

	// Best first when filled through Insert.
	std::list<THighScorePtr> entries;
	std::string filepath;
	// The longest name an entry form should accept; recorded only.
	int MaxNameLength = 10;

	// Empties the table and names its file name + ".dat".
	int Create(const std::string& name, int maxNameLength);
	// Appends at the end.
	int Add(const std::string& name, int score, int level);
	// Before the first entry whose score is at most the new one, so a tie goes in front of the older entry.
	int Insert(const std::string& name, int score, int level);
	// Reads the file; a missing file gives the default table, which is then written. A record cut short by the end
	// of the file is dropped.
	int Load();
	// A file that cannot be written is a fatal, logged error.
	int Save();
	// Appends the ten default entries (10000 down to 1000, levels 10 down to 1) and saves.
	int CreateDefault();
	// Empties the table, adds `count` entries named "Empty" with score and level 0 and saves.
	int Zero(int count);
};
