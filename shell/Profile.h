#pragma once
// TProfile: a player profile file, named after the player in the per-user "profiles" folder (Game.CurrentProfile
// is the one in use). So far no profile is ever made; the fields and operations the shell touches are declared,
// and loading, saving and the profile manager come with the profiles. The profile name becomes a file name only
// after IsSafeFileName has accepted it.

#include <memory>
#include <string>

class TProfile final {
public:
	std::string Name;
	int CurrentLevel = 0;

	int Save();
};

// Called for every new TProfile object; the start-up installs the campaign reset.
using TProfileHook = int (*)(TProfile& profile);
inline TProfileHook ProfileCreatedHook = nullptr;
// The extension of profile files, without the dot.
inline const std::string ProfileExtension = "dat";
