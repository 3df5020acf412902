/*
 * Turns a text file into a table of upper-cased keys and their lines. Read loads and splits the
 * file and ReadLines stores the blocks; both finders upper-case the key they are given, so that it
 * matches the stored form.
 */
#include "toolkit/GameText.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

std::shared_ptr<TGameText> TGameText::Create(const std::string& name) {
	auto table = std::make_shared<TGameText>();
	table->Read(name);
	return table;
}

void TGameText::Read(const std::string& name) {
	clear();
	std::string path = Game->TextPath + name;
	std::string text;
	// The fail-loader reports a missing file; the text itself is read with its byte-order mark honoured.
	if (!plat::LoadText(path, text)) {
		ReadFileOrFail(path);
		return;
	}
	ReadLines(SplitLines(text));
}

void TGameText::ReadLines(const std::vector<std::string>& lines) {
	size_t index = 0;
	while (index < lines.size()) {
		CheckHeader("TEXT", lines[index++]);
		// Moves index on to the next header; a header with nothing under it adds no entry.
		std::vector<std::string> block = ReadSectionLines(lines, index);
		if (block.empty()) continue;
		// The lines OK, Yes, No become key OK with the lines Yes and No; the key is taken before
		// erase drops it.
		std::string key = UpperCase(block.front());
		block.erase(block.begin());
		(*this)[key] = std::move(block);
	}
}

std::vector<std::string> TGameText::Find(const std::string& key) const {
	auto found = find(UpperCase(key));
	return found == end() ? std::vector<std::string>() : found->second;
}

std::string TGameText::FindString(const std::string& key) const {
	std::string joined;
	auto found = find(UpperCase(key));
	if (found == end()) return joined;
	for (size_t i = 0; i < found->second.size(); i++) {
		if (i > 0) joined += "\r\n";
		joined += found->second[i];
	}
	return joined;
}
