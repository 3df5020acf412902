#pragma once
// The achievement service: thin wrappers over the service library loaded from beside the program, and the
// registration of the game's achievements. Every wrapper does nothing and answers 0 while no service is active;
// the achievements then live in the game's own file only (TSteamAchievementList) and reach the service when it
// reports the player's statistics in a later run.

#include <array>
#include <string>

// When set, the start-up opens the service, every frame polls it and the exit closes it.
constexpr int SteamEnabled = 1;
// The game's application id with the service.
constexpr int SteamAppId = 1;
// Non-zero while the library reports a usable connection.
inline int SteamActive = 0;

// The achievements in registration order, which is also the order of the file's lines.
inline constexpr std::array<const char*, 17> AchievementNames = {
    "BeatRelaxed", "BeatNormal", "BeatHard",     "ComboFirst", "Combo20", "Combo50",  "Gold1",    "Gold2",    "Stars20",
    "StarsMax",    "TopDeck",    "PowerupsUsed", "FanFull",    "Saver",   "Chapter3", "Chapter6", "Chapter10"};

int SteamOpen(int appId);
// Once per frame: pushes the earned achievements when the service reports that its statistics arrived.
int SteamUpdate();
// Tells the service of every achievement earned here that it does not have yet, then stores once.
int SteamPushAchievements();
// The service's answer for the achievement; 0 while no service is active.
int SteamGetAchievement(const std::string& name);
// Sets the achievement with the service, storing at once when `store` is set.
int SteamSetAchievement(const std::string& name, int store);
int SteamStoreStats();
int SteamClose();
// Makes the achievement list with every achievement and reads "steam.ini" into it (creating the file).
int RegisterAchievements();
