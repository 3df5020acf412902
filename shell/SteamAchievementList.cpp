#include "shell/SteamAchievementList.h"

#include "platform/Files.h"
#include "shell/Achievements.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

#include <exception>
#include <vector>

std::shared_ptr<TSteamAchievement> TSteamAchievement::Create(const std::string& name) {
	auto achievement = std::make_shared<TSteamAchievement>();
	achievement->name = name;
	return achievement;
}

int TSteamAchievementList::AddAchievement(const std::string& name) {
	entries.push_back(TSteamAchievement::Create(name));
	return 0;
}

int TSteamAchievementList::ClearAllStates() {
	for (const TSteamAchievementPtr& entry : entries)
		entry->state = 0;
	return 0;
}

TSteamAchievementPtr TSteamAchievementList::Find(const std::string& name) const {
	for (const TSteamAchievementPtr& entry : entries)
		if (entry->name == name) return entry;
	return nullptr;
}

int TSteamAchievementList::GetAchievement(const std::string& name) const {
	TSteamAchievementPtr entry = Find(name);
	return entry ? entry->state : 0;
}

std::string TSteamAchievementList::FilePath() {
	return Game && Game->UseCorrectPath ? Game->SubPath + "steam.ini" : "steam.ini";
}

int TSteamAchievementList::LoadAchievements() {
	ReadFailed = 0;
	const bool loaded = RetryAttempts([this] {
		try {
			return LoadAttempt();
		} catch (const std::exception&) {
			return 0;
		}
	});
	// A record that is there but could not be read still holds what the player earned: it is left as it is, and
	// what is earned in this run stays in memory, rather than every state being written back as 0.
	if (!loaded && plat::FileType(plat::ResolvePath(FilePath())) != plat::FILETYPE_NONE) {
		ReadFailed = 1;
		AppendErrorLog("Could not read " + FilePath() + "; it is left as it is and not saved over");
	}
	SaveAchievements();
	return 0;
}

int TSteamAchievementList::LoadAttempt() {
	// No record yet is a first start with nothing earned; only a record that exists but cannot be read is worth
	// trying again (each try waits).
	if (plat::FileType(plat::ResolvePath(FilePath())) == plat::FILETYPE_NONE) return 1;
	std::vector<std::string> lines;
	if (!plat::LoadTextLines(FilePath(), lines)) return 0;
	for (const std::string& line : lines) {
		std::string name = TextBefore(line, "=");
		int value = StringToInt(TextAfter(line, "="));
		for (const TSteamAchievementPtr& entry : entries)
			if (entry->name == name) entry->state = value;
	}
	return 1;
}

int TSteamAchievementList::SaveAchievements() {
	// Only a record that is gone since may be written again.
	if (ReadFailed && plat::FileType(plat::ResolvePath(FilePath())) != plat::FILETYPE_NONE) return 0;
	ReadFailed = 0;
	bool saved = RetryAttempts([this] {
		try {
			return SaveAttempt();
		} catch (const std::exception&) {
			return 0;
		}
	});
	// A record that cannot be written costs this save, not the game: the states stay in memory for the next save.
	if (!saved) AppendErrorLog("Failed to save file " + FilePath());
	return 0;
}

int TSteamAchievementList::SaveAttempt() {
	std::string path = FilePath();
	plat::WriteStream out(path);
	for (const TSteamAchievementPtr& entry : entries)
		out.WriteLine(entry->name + "=" + std::to_string(entry->state));
	if (!out.Commit()) return 0;
	AfterFileWrite(path);
	return 1;
}

int TSteamAchievementList::SetAchievement(const std::string& name, int save, int saveOnlyIfNew, int store) {
	TSteamAchievementPtr entry = Find(name);
	if (!entry) return 0;
	int previous = entry->state;
	entry->state = 1;
	if (save && (!saveOnlyIfNew || previous == 0)) SaveAchievements();
	if (previous != 0) return 0;
	SteamSetAchievement(name, store);
	return 1;
}
