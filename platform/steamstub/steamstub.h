#pragma once
// The achievement-service wrapper library's six entry points. This stand-in finds no service client on Linux, so
// OpenSteam answers -1 and the game keeps its achievements in its own file.

#ifdef __cplusplus
extern "C" {
#endif

int OpenSteam(int appId);               // -1 failed, 0 offline, otherwise usable
const char* ReadSteam(void);            // "" when nothing happened; "stats received" once stats arrived
int GetSteamAchievement(const char* name);
void SetSteamAchievement(const char* name);
void StoreSteamStats(void);
void CloseSteam(void);

#ifdef __cplusplus
}
#endif
