#pragma once
// The profile hooks: the small functions that tie the profile file to the campaign progress. A new profile object,
// new or about to be loaded, starts from a freshly initialised campaign progress; the campaign block is written and
// read through the profile's save and load functions; and selecting, reloading and deleting a profile go through
// here so that the progress always matches the profile in use.

#include <string>

namespace plat {
class ReadStream;
class WriteStream;
} // namespace plat

class TProfile;

// The error check of the name prompt: -1 with the reason in `message` for a name that is too long, is taken
// (ignoring case) or cannot be a file name, else 1 and "".
int CheckNewProfileName(const std::string& name, std::string& message);
// Makes Game.CurrentProfile anew for Game.ProfileName with the campaign block hooks installed, and loads it.
int LoadCurrentProfile();
// Makes the named profile current, loads it and remembers it in the settings.
int SelectProfile(const std::string& name);
int ResetSaveDataForNewProfile(TProfile& profile);
int OnProfileDeleted(const std::string& name);
int SaveDataSaveHook(plat::WriteStream& stream);
int SaveDataLoadHook(plat::ReadStream& stream);
// Loads the current profile again over fresh progress and puts the hand snapshot back; the name has no effect.
int ReloadCurrentProfile(const std::string& name);
int DeleteProfileFile(const std::string& name);
