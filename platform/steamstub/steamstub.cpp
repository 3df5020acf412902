#include "platform/steamstub/steamstub.h"

// There is no service client on Linux: the connection always fails, so the game keeps its achievements in its own
// file and never calls the rest while it runs. They still answer sensibly if called.
extern "C" {

STEAMSTUB_API int OpenSteam(int) {
	return -1;
}

STEAMSTUB_API const char* ReadSteam(void) {
	return "";
}

STEAMSTUB_API int GetSteamAchievement(const char*) {
	return 0;
}

STEAMSTUB_API void SetSteamAchievement(const char*) {}

STEAMSTUB_API void StoreSteamStats(void) {}

STEAMSTUB_API void CloseSteam(void) {}
}
