#pragma once
// The achievement-service wrapper library's six entry points. Our own library: with no service client on Linux
// running, OpenSteam answers -1 and the game keeps its achievements in its own file.

// The library is built with hidden symbols; these six are the only ones it exports.
#define STEAMSTUB_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

STEAMSTUB_API int OpenSteam(int appId);    // -1 failed, 0 offline, otherwise usable
STEAMSTUB_API const char* ReadSteam(void); // "" when nothing happened; "stats received" once stats arrived
STEAMSTUB_API int GetSteamAchievement(const char* name);
STEAMSTUB_API void SetSteamAchievement(const char* name);
STEAMSTUB_API void StoreSteamStats(void);
STEAMSTUB_API void CloseSteam(void);

#ifdef __cplusplus
}
#endif
