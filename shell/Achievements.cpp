/*
 * Connects the game's achievement list to the service. SteamOpen sets SteamActive, which gates the
 * other service wrappers; SteamUpdate then polls for the report that statistics arrived and
 * answers it with a push. RegisterAchievements builds the shared list, and until it has run a push
 * does nothing.
 */
#include "shell/Achievements.h"

#include "platform/Desktop.h"
#include "platform/Input.h"
#include "platform/SteamService.h"
#include "shell/FileHelpers.h"
#include "shell/InputHelpers.h"
#include "shell/SteamAchievementList.h"

#include <memory>

// Opening goes ahead even when the connection fails: the game then simply runs with the service off.
int SteamOpen(int appId) {
	// The load's result can be ignored, because OpenSteam answers -1 without a library.
	plat::LoadSteamLibrary(plat::AppFolder());
	int result = plat::OpenSteam(appId);
	// Both -1 (failed) and 0 (offline) end as 0, so one test for non-zero covers them.
	SteamActive = result == -1 ? 0 : result;
	PrintDebugLine("Steam Status: " + std::to_string(SteamActive));
	return 0;
}

int SteamUpdate() {
	if (!SteamActive) return 0;
	std::string report = plat::ReadSteam();
	if (!report.empty()) PrintDebugLine("<ReadSteam>:" + report);
	if (!report.empty() && report.find("stats received") != std::string::npos) SteamPushAchievements();
	// F8 is the service overlay's key; its hit must not reach the game.
	GameKeyHit(plat::VK_F8);
	return 0;
}

int SteamPushAchievements() {
	if (!SteamActive || !SteamAchievements) return 0;
	PrintDebugLine("Updating Steam Achievements...");
	int pushed = 0;
	for (const TSteamAchievementPtr& entry : SteamAchievements->entries) {
		// Skips entries not earned here (state other than 1) and those the service already has.
		// The state is tested first, which saves a service query for unearned ones.
		if (entry->state != 1 || SteamGetAchievement(entry->name) != 0) continue;
		PrintDebugLine("Updating Steam Achievement:" + entry->name);
		// Passing 0 puts off the store: three new achievements make three set calls and a single
		// store after the loop.
		SteamSetAchievement(entry->name, 0);
		pushed++;
	}
	if (pushed > 0) SteamStoreStats();
	PrintDebugLine("Updating Steam Achievements DONE");
	return 0;
}

int SteamGetAchievement(const std::string& name) {
	if (!SteamActive) return 0;
	int result = plat::GetSteamAchievement(name);
	PrintDebugLine("GET Steam Achievement:" + name + "=" + std::to_string(result));
	return result;
}

int SteamSetAchievement(const std::string& name, int store) {
	if (!SteamActive) return 0;
	PrintDebugLine("SET Steam Achievement:" + name);
	plat::SetSteamAchievement(name);
	if (store) plat::StoreSteamStats();
	return 0;
}

int SteamStoreStats() {
	if (!SteamActive) return 0;
	plat::StoreSteamStats();
	PrintDebugLine("Called StoreSteamStats()");
	return 0;
}

int SteamClose() {
	if (!SteamActive) return 0;
	plat::CloseSteam();
	PrintDebugLine("Steam Closed");
	return 0;
}

int RegisterAchievements() {
	SteamAchievements = std::make_shared<TSteamAchievementList>();
	for (const char* name : AchievementNames)
		SteamAchievements->AddAchievement(name);
	// Loading comes last, since the names must be in the list before the file is read into it.
	SteamAchievements->LoadAchievements();
	return 0;
}
