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

// A service standing in for the library, so that tests can see every call the game makes. While one is set, the
// six calls above go to it instead of the library; setting null goes back to the library.
class SteamServiceDouble {
public:
	virtual ~SteamServiceDouble() = default;
	virtual int Open(int appId) = 0;
	virtual std::string Read() = 0;
	virtual int GetAchievement(const std::string& name) = 0;
	virtual void SetAchievement(const std::string& name) = 0;
	virtual void StoreStats() = 0;
	virtual void Close() = 0;
};
void SetSteamServiceDouble(SteamServiceDouble* service);

} // namespace plat
