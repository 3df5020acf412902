#pragma once
// TProfile: a player profile file, named after the player in the per-user "profiles" folder (Game.CurrentProfile
// is the one in use). The file is a header of the profile's own fields, disguised by fixed addends and checked by
// a marker, followed by the campaign block that SaveUserFunction writes. Saving and loading retry a few times; a
// damaged file is set aside as name + ".bad" (name + ".1.bad", ".2.bad", ... when that one is taken, so that every
// damaged file is kept, each once) and replaced by its ".backup" copy when there is one. Every write goes to a
// temporary file that is renamed over the old one, so a save cut short leaves the previous profile whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class ReadStream;
class WriteStream;
} // namespace plat

class TProfile final {
public:
	static constexpr int MAX_HINTS = 100;

	std::string Name;
	int CurrentLevel = 1;
	int LockedLevel = 2;
	int Score = 0;
	int Lives = 3;
	int Kills = 0;
	double TimeTaken = 0;
	int Difficulty = 0;
	int TipsFlag = 1;
	int InstructionsFlag = 1;
	std::array<int, MAX_HINTS> HintsShown{};
	// Writes the campaign block after the header; empty for none.
	std::function<int(plat::WriteStream&)> SaveUserFunction;
	// Reads it back; empty for none. A negative result means the block was damaged or cut short.
	std::function<int(plat::ReadStream&)> LoadUserFunction;
	// Set when the last attempt found the file damaged.
	int loadingError = 0;
	// Set when the file is there but could not be read at all: it may hold progress this profile never saw, so it is
	// never saved over until a later load reads it (or the player picks another profile).
	int unreadable = 0;

	// A new profile of that name with the new-profile values, passed to ProfileCreatedHook.
	static std::shared_ptr<TProfile> Create(const std::string& name);
	int Init(const std::string& name);
	int ClearHints();
	// Up to five attempts; 1 once written. When all fail the player is told (not fatal) and the log says why.
	// Refused (0, nothing written) for a profile without a name or whose file could not be read.
	int Save();
	int SaveAttempt();
	// 1 when the profile (or, failing that, its backup) was read; a profile without a file is written fresh.
	int Load();
	int LoadAttempt();
	int LoadBackup();
	int HintsSet(int value);
	// 1 when hint `index` is shown now for the first time (the profile is saved when `save` is set).
	int ShowHint(int index, int save);
	// Writes the same content as name + ".backup".
	int Backup();

	// The profile's file with that extension (without its dot) in the profiles folder.
	std::string FilePath(const std::string& extension) const;
	// Keeps the damaged profile file aside, so that the next save cannot destroy what is left of it: a copy under a
	// free damaged-copy name, unless a kept copy already holds the same bytes. The kept copy's path, or "" when
	// there is no file to keep or it could not be copied.
	std::string KeepDamagedFile();

private:
	int SaveAs(const std::string& extension, std::string& why);
	int SaveRefused() const;
	std::string FreeDamagedCopyPath() const;
	// The kept damaged copy that holds exactly these bytes, or "" when none does.
	std::string DamagedCopyHolding(const std::vector<uint8_t>& bytes) const;
	// Set when the player's own file could not be put back after a backup failed to load: it is the damaged copy.
	int ownFileSetAside = 0;
	// Where the player's own file stands then.
	std::string damagedCopy;
};

// Called for every new TProfile object; the start-up installs the campaign reset.
using TProfileHook = int (*)(TProfile& profile);
inline TProfileHook ProfileCreatedHook = nullptr;
// The extension of profile files, without the dot.
inline const std::string ProfileExtension = "dat";
// The header carries the marker and loading checks it; a profile that fails to load is replaced by its backup.
inline int ProfileMarkerCheck = 1;
inline int ProfileBackups = 1;

// A profile name becomes a file name: it may not be empty, start with ".", hold a path separator, a control
// character or a character that other desktops refuse in file names (< > : " | ? *), and must be valid UTF-8 of
// characters the settings file can keep (up to U+00FF), so that the remembered name finds its file again. Nor may
// it be longer than MaxProfileNameBytes, so that every file the profile needs can be written.
bool IsValidProfileName(const std::string& name);
// File systems take file names of up to 255 bytes. The longest a profile makes are the hidden temporary files that
// saves go through: the backup's is the name and 15 bytes, a numbered damaged copy's the name, 13 bytes and the
// number's digits. 200 bytes leaves room for any number, and takes every name the name prompt's 100 characters hold.
constexpr size_t MaxProfileNameBytes = 200;
// The characters a typed profile name may never hold, besides control characters.
inline const std::string ProfileNameBannedChars = "/\\<>:\"|?*";
// The names of the profiles in the profiles folder (the base names of its ".dat" files), in alphabetical order
// ignoring case.
std::vector<std::string> ListProfileNames();
// The listed profile whose name equals this one ignoring case, or "" when there is none.
std::string FindProfileName(const std::string& name);
