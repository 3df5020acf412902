#pragma once
// The game starting anew on the current profile: the campaign and the hero forgotten, then read back from the file
// the way the title screen loads a player.

#include "shell/Game.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "table/Snapshot.h"

#include <memory>

inline void RestartGameWithProfile() {
	Game->CurrentProfile = nullptr;
	SaveData->Init();
	Player = std::make_shared<TPlayer>();
	LoadCurrentProfile();
	Player->ReadProfile(Game->CurrentProfile, 0);
	SaveData->handSnapshot->ApplyToCurrentState();
}
