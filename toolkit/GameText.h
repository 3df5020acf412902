#pragma once
// TGameText: the text table (global GameText). Every message and caption the player reads is looked up by key in
// the table read from "gametext.txt" at start-up; a key that is not there reads as nothing.
//
// The file is a run of blocks, each opened by a "[TEXT]" header line (any case): the block's first line is the key
// (upper-cased, spaces kept), the rest up to the next line starting with "[" are its text lines, blank ones
// included. A later block with the same key replaces the earlier one.

#include <map>
#include <memory>
#include <string>
#include <vector>

class TGameText final : public std::map<std::string, std::vector<std::string>> {
public:
	static std::shared_ptr<TGameText> Create(const std::string& name);
	// Empties the table and reads Game.TextPath + name; a missing file or a misplaced header is fatal.
	void Read(const std::string& name);
	// Reads the lines of a table file.
	void ReadLines(const std::vector<std::string>& lines);
	// The lines under the key, none when it is absent.
	std::vector<std::string> Find(const std::string& key) const;
	// The lines joined with CR LF; "" when the key is absent.
	std::string FindString(const std::string& key) const;
};

inline std::shared_ptr<TGameText> GameText;
