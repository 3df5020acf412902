#include "shell/Achievements.h"

#include "platform/Desktop.h"
#include "platform/Input.h"
#include "platform/SteamService.h"
#include "shell/InputHelpers.h"

int SteamOpen(int appId) {
	plat::LoadSteamLibrary(plat::AppFolder());
	int result = plat::OpenSteam(appId);
	SteamActive = result == -1 ? 0 : result;
	return 0;
}

int SteamUpdate() {
	std::string report = plat::ReadSteam();
	if (!report.empty() && report.find("stats received") != std::string::npos) SteamPushAchievements();
	// F8 is the service overlay's key; its hit must not reach the game.
	GameKeyHit(plat::VK_F8);
	return 0;
}

// Pushing the list comes with the achievement list.
int SteamPushAchievements() {
	return 0;
}

int SteamClose() {
	plat::CloseSteam();
	return 0;
}

// The list of achievements and "steam.ini" come with the achievements.
int RegisterAchievements() {
	return 0;
}
