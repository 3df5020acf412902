#pragma once
// The achievement-service library, loaded at run time from beside the executable. When the library is missing the
// calls answer as a library that finds no client would (OpenSteam -1, everything else empty).

#include <string>

namespace plat {

bool LoadSteamLibrary(const std::string& folder); // false when not found; the calls below still work
int OpenSteam(int appId);
std::string ReadSteam();
int GetSteamAchievement(const std::string& name);
void SetSteamAchievement(const std::string& name);
void StoreSteamStats();
void CloseSteam();

} // namespace plat
