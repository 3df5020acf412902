#pragma once
// The achievement service: thin wrappers over the service library loaded from beside the program. Without a
// running client every wrapper does nothing and the achievements stay in the game's own file. The achievement list
// and its file come with the achievements; so far RegisterAchievements and SteamPushAchievements do nothing.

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
