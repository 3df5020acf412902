#pragma once
// TSoundBank: the registry of named sound effects (global SoundBank), keyed like the image registry by the
// upper-case file name without folder and extension, or by an alias. A name that is not registered is a fatal
// error.

#include <map>
#include <memory>
#include <string>

class TGameSound;

class TSoundBank final {
public:
	std::map<std::string, std::shared_ptr<TGameSound>> entries;
	// Folder prefix, ending in a slash.
	std::string Path;
	// Extension given to a file named without one.
	std::string Ext = ".wav";

	// The folder with a trailing slash added when missing.
	int SetPath(const std::string& path);
	// Loads Path + file (with Ext when the file has no extension of its own) with its playback rate and volume,
	// under its file name or the alias; an entry of the same key is replaced.
	int Load(const std::string& file, float pitch, float volume, const std::string& alias, int flags);
	// A miss is fatal (unless missing assets are allowed; then null).
	std::shared_ptr<TGameSound> Find(const std::string& name);
};

inline std::shared_ptr<TSoundBank> SoundBank;

// Plays a registered sound on the effects pool, for the many one-off sounds the table and its buttons make.
void PlayNamedSound(const std::string& name, float volume = 1.0f, float pan = 0.0f);
// Plays the sound, when there is one, at full volume in the middle.
void PlaySoundAtFullVolume(const std::shared_ptr<TGameSound>& sound);
