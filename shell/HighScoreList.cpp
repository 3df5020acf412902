/*
 * Keeps named scores in memory and carries them to and from a binary file. Create sets the path
 * and has to come before anything that loads or saves. Add and Insert change only the memory,
 * while CreateDefault and Zero also write the file.
 */
#include "shell/HighScoreList.h"

#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"

#include <array>
#include <cstdint>

int THighScoreList::Create(const std::string& name, int maxNameLength) {
	entries.clear();
	filepath = name + ".dat";
	MaxNameLength = maxNameLength;
	return 0;
}

namespace {

THighScorePtr MakeEntry(const std::string& name, int score, int level) {
	auto entry = std::make_shared<THighScore>();
	entry->name = name;
	entry->score = score;
	entry->level = level;
	return entry;
}

} // namespace

int THighScoreList::Add(const std::string& name, int score, int level) {
	entries.push_back(MakeEntry(name, score, level));
	return 0;
}

int THighScoreList::Insert(const std::string& name, int score, int level) {
	THighScorePtr entry = MakeEntry(name, score, level);
	auto at = entries.begin();
	// Relies on the entries already running from high to low: with 900, 700, 500 a new 700 stops
	// at the old 700 and goes before it.
	while (at != entries.end() && (*at)->score > score)
		++at;
	entries.insert(at, entry);
	return 0;
}

int THighScoreList::Load() {
	entries.clear();
	std::unique_ptr<plat::ReadStream> in = plat::ReadStream::Open(filepath);
	// The table was emptied above, so exactly the ten default entries result.
	if (!in) return CreateDefault();
	while (!in->Eof()) {
		std::string name;
		// Undoes the shift of Save: 'A' (0x41) is stored as 0x80, and 0x80 + 0xC1 = 0x141 is cut
		// to 0x41.
		for (uint8_t byte = in->ReadByte(); !in->Failed() && byte != 0; byte = in->ReadByte())
			name += static_cast<char>(static_cast<uint8_t>(byte + NAME_SHIFT));
		int score = in->ReadInt();
		int level = in->ReadInt();
		// Checked before Add, so a half-read record never enters the table.
		if (in->Failed()) break;
		Add(name, score, level);
	}
	return 0;
}

int THighScoreList::Save() {
	plat::WriteStream out(filepath);
	for (const THighScorePtr& entry : entries) {
		for (char character : entry->name)
			out.WriteByte(static_cast<uint8_t>(static_cast<uint8_t>(character) - NAME_SHIFT));
		out.WriteByte(0);
		out.WriteInt(entry->score);
		out.WriteInt(entry->level);
	}
	if (!out.Commit()) {
		ShowError("Failed to save file " + filepath, 1, 1);
		return 0;
	}
	AfterFileWrite(filepath);
	return 0;
}

int THighScoreList::CreateDefault() {
	static const std::array<const char*, 10> names = {"Aldric",  "Brenna", "Corwin", "Dagny",  "Elowen",
	                                                  "Fennick", "Gwyn",   "Hale",   "Isolde", "Jory"};
	for (int i = 0; i < 10; i++)
		Add(names[i], 10000 - i * 1000, 10 - i);
	return Save();
}

int THighScoreList::Zero(int count) {
	entries.clear();
	for (int i = 0; i < count; i++)
		Add("Empty", 0, 0);
	return Save();
}
