#pragma once
// TSteamAchievementList: the game's own record of the achievements the player has earned (global
// SteamAchievements), kept in "steam.ini" in the per-user folder, one line per achievement ("name=state"). The
// record is the authority: the service is told of each newly earned achievement, and of any it lacks whenever it
// reports the player's statistics. Per installation and user, not per profile.

#include <list>
#include <memory>
#include <string>

class TSteamAchievement final {
public:
	// Compared exactly, case and all.
	std::string name;
	// 1 is earned; the file may hold any number, and only 1 counts when pushing to the service.
	int state = 0;

	static std::shared_ptr<TSteamAchievement> Create(const std::string& name);
};
using TSteamAchievementPtr = std::shared_ptr<TSteamAchievement>;

class TSteamAchievementList final {
public:
	// In registration order, which is also the order of the file's lines.
	std::list<TSteamAchievementPtr> entries;
	// Set when the record exists but could not be read: it is never written over, only made anew once it is gone.
	int ReadFailed = 0;

	int AddAchievement(const std::string& name);
	int ClearAllStates();
	// The state of the first entry of that name; 0 when there is none.
	int GetAchievement(const std::string& name) const;
	// Up to five reads 200 ms apart, then the file is written back, so that it always holds exactly the
	// registered names in order; a record that is there but cannot be read is logged and never written over.
	int LoadAchievements();
	int LoadAttempt();
	// Up to five atomic writes 200 ms apart. A folder that stays unwritable is noted in the error log and the
	// game goes on: the earned states stay in memory and are written with the next save.
	int SaveAchievements();
	int SaveAttempt();
	// Marks the achievement earned; 1 when it was newly earned (and then tells the service, storing at once when
	// `store` is set), else 0. With `save` set the file is written, and with `saveOnlyIfNew` only for a new one.
	int SetAchievement(const std::string& name, int save, int saveOnlyIfNew, int store);
	// "steam.ini" in the per-user folder (the current folder when the game does not use it).
	static std::string FilePath();

private:
	TSteamAchievementPtr Find(const std::string& name) const;
};

inline std::shared_ptr<TSteamAchievementList> SteamAchievements;
