#pragma once
// The achievement service: thin wrappers over the service library loaded from beside the program. Without a
// running client every wrapper does nothing and the achievements stay in the game's own file. The achievement list
// and its file come with the achievements; so far RegisterAchievements and SteamPushAchievements do nothing.

#include <memory>
#include <set>
#include <string>

// When set, the start-up opens the service, every frame polls it and the exit closes it.
constexpr int SteamEnabled = 1;
// The game's application id with the service.
constexpr int SteamAppId = 1;
// Non-zero while the library reports a usable connection.
inline int SteamActive = 0;

int SteamOpen(int appId);
// Once per frame: pushes the earned achievements when the service reports that its statistics arrived.
int SteamUpdate();
int SteamPushAchievements();
int SteamClose();
int RegisterAchievements();

// The earned achievements. A stand-in until the achievement list with its file and the service mirror lands: it
// only remembers which names were earned.
class TSteamAchievementList final {
public:
	std::set<std::string> earned;

	// Marks the achievement earned; 1 when it was newly earned, else 0. The flags are for the achievement file.
	int SetAchievement(const std::string& name, int save, int saveOnlyIfNew, int store) {
		(void)save, (void)saveOnlyIfNew, (void)store;
		return earned.insert(name).second ? 1 : 0;
	}
};

inline std::shared_ptr<TSteamAchievementList> SteamAchievements;
