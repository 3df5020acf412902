#include "shell/Profile.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/TextHelpers.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int Tries = 5;
constexpr int RetryPauseMs = 200;

// The header's five level fields are stored with these added and followed by the marker, so that a file that is
// not a profile of this game, or one that was damaged, is recognised on loading.
constexpr std::array<uint32_t, 5> Addends{0x2F4A91C3u, 0x0B61D57Eu, 0x5C3E08A9u, 0x71D2B640u, 0x16A9F3D5u};
constexpr int32_t Marker = 0x4B61726E;

int32_t Disguise(int value, int field) {
	return static_cast<int32_t>(static_cast<uint32_t>(value) + Addends[static_cast<size_t>(field)]);
}

int Reveal(int32_t stored, int field) {
	return static_cast<int>(static_cast<uint32_t>(stored) - Addends[static_cast<size_t>(field)]);
}

std::string ProfilesFolder() {
	return Game ? Game->ProfilePath : std::string();
}

// Well-formed UTF-8 whose characters all fit the settings file, which keeps the remembered name in 8 bits.
bool Latin1Utf8(const std::string& text) {
	size_t pos = 0;
	while (pos < text.size()) {
		const auto lead = static_cast<unsigned char>(text[pos]);
		if (lead < 0x80) {
			++pos;
			continue;
		}
		if ((lead >> 5) != 0x6 || pos + 1 >= text.size() || (static_cast<unsigned char>(text[pos + 1]) & 0xC0) != 0x80)
			return false;
		// Two bytes for a character below U+0080 would smuggle in a control character.
		const int character = (lead & 0x1F) << 6 | (static_cast<unsigned char>(text[pos + 1]) & 0x3F);
		if (character < 0x80 || character > 0xFF) return false;
		pos += 2;
	}
	return true;
}

} // namespace

bool IsValidProfileName(const std::string& name) {
	if (name.empty() || name.size() > MaxProfileNameBytes || name.front() == '.' || !Latin1Utf8(name)) return false;
	for (unsigned char c : name)
		if (c < 32 || c == 127 || ProfileNameBannedChars.find(static_cast<char>(c)) != std::string::npos) return false;
	return true;
}

std::vector<std::string> ListProfileNames() {
	std::vector<std::string> names;
	for (const std::string& entry : plat::ReadDir(plat::ResolvePath(ProfilesFolder()))) {
		const size_t dot = entry.rfind('.');
		if (dot == std::string::npos || dot == 0 || entry.substr(dot + 1) != ProfileExtension) continue;
		std::string name = entry.substr(0, dot);
		if (IsValidProfileName(name)) names.push_back(name);
	}
	// The folder's own order is whatever the file system keeps; players find themselves in alphabetical order.
	std::sort(names.begin(), names.end(),
	          [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
	return names;
}

std::string FindProfileName(const std::string& name) {
	const std::string wanted = UpperCase(name);
	for (const std::string& listed : ListProfileNames())
		if (UpperCase(listed) == wanted) return listed;
	return "";
}

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
	auto profile = std::make_shared<TProfile>();
	profile->Init(name);
	if (ProfileCreatedHook) ProfileCreatedHook(*profile);
	return profile;
}

int TProfile::Init(const std::string& name) {
	Name = name;
	CurrentLevel = 1;
	LockedLevel = 2;
	Score = 0;
	Lives = 3;
	Kills = 0;
	TimeTaken = 0;
	Difficulty = 0;
	TipsFlag = 1;
	InstructionsFlag = 1;
	loadingError = 0;
	unreadable = 0;
	return ClearHints();
}

int TProfile::ClearHints() {
	return HintsSet(0);
}

int TProfile::HintsSet(int value) {
	HintsShown.fill(value);
	return 1;
}

int TProfile::ShowHint(int index, int save) {
	if (index < 0 || index >= MAX_HINTS || HintsShown[static_cast<size_t>(index)] != 0) return 0;
	HintsShown[static_cast<size_t>(index)] = 1;
	if (save) Save();
	return 1;
}

std::string TProfile::FilePath(const std::string& extension) const {
	return ProfilesFolder() + Name + "." + extension;
}

int TProfile::SaveAs(const std::string& extension, std::string& why) {
	// A name that is not a safe file name never reaches the disk.
	if (!IsValidProfileName(Name)) {
		why = "the name '" + Name + "' cannot be a file name";
		return 0;
	}
	const std::string path = FilePath(extension);
	plat::WriteStream out(path);
	const std::array<int, 5> levels{CurrentLevel, LockedLevel, Score, Lives, Kills};
	for (int field = 0; field < 5; ++field)
		out.WriteInt(Disguise(levels[static_cast<size_t>(field)], field));
	out.WriteDouble(TimeTaken);
	out.WriteInt(Difficulty);
	out.WriteInt(TipsFlag);
	out.WriteInt(InstructionsFlag);
	if (ProfileMarkerCheck) out.WriteInt(Marker);
	for (int flag : HintsShown)
		out.WriteInt(flag);
	if (SaveUserFunction) SaveUserFunction(out);
	if (!out.Commit()) {
		why = "could not write '" + path + "' (" + out.Error() + ")";
		return 0;
	}
	AfterFileWrite(path);
	return 1;
}

int TProfile::SaveAttempt() {
	std::string why;
	return SaveAs(ProfileExtension, why);
}

int TProfile::SaveRefused() const {
	// A nameless profile has no file to write, and a file that is there but could not be read holds progress that
	// this profile never saw: writing over it would destroy it.
	return Name.empty() || unreadable ? 1 : 0;
}

int TProfile::Save() {
	if (SaveRefused()) return 0;
	std::string why;
	for (int attempt = 0; attempt < Tries; ++attempt) {
		if (SaveAs(ProfileExtension, why)) return 1;
		plat::Delay(RetryPauseMs);
	}
	// The player's progress was not stored: say so rather than carry on as if it were.
	ShowError("Could not save profile " + Name + ": " + why, 0, 1);
	return 0;
}

int TProfile::Backup() {
	if (SaveRefused()) return 0;
	std::string why;
	for (int attempt = 0; attempt < Tries; ++attempt) {
		if (SaveAs("backup", why)) return 1;
		plat::Delay(RetryPauseMs);
	}
	ShowError("Could not back up profile " + Name + ": " + why, 0, 1);
	return 0;
}

int TProfile::LoadAttempt() {
	const std::string path = FilePath(ProfileExtension);
	// Only a file that is truly absent makes a new profile; one that exists but cannot be read is a failed
	// attempt, so that a new profile never replaces it.
	if (plat::FileType(plat::ResolvePath(path)) == plat::FILETYPE_NONE) {
		unreadable = 0;
		Save();
		return 1;
	}
	std::unique_ptr<plat::ReadStream> in = plat::ReadStream::Open(path);
	unreadable = in ? 0 : 1;
	if (!in) return 0;
	const int32_t first = in->ReadInt();
	if (in->Failed() || first == 0) {
		ShowError("Profile " + Name + " is corrupt: First int was 0.", 0, 1);
		loadingError = 1;
		return 0;
	}
	std::array<int32_t, 5> stored{first, in->ReadInt(), in->ReadInt(), in->ReadInt(), in->ReadInt()};
	const double time = in->ReadDouble();
	const int32_t difficulty = in->ReadInt();
	const int32_t tips = in->ReadInt();
	const int32_t instructions = in->ReadInt();
	if (in->Failed()) return 0;
	if (ProfileMarkerCheck && (in->ReadInt() != Marker || in->Failed())) {
		ShowError("Profile " + Name + " is corrupt: Checksum Error.", 0, 1);
		loadingError = 1;
		return 0;
	}
	decltype(HintsShown) hints{};
	for (int& flag : hints) {
		const int32_t value = in->ReadInt();
		if (in->Failed()) break;
		flag = value;
	}
	// A file that ends with its header has no campaign block: the progress keeps its fresh values. A block that
	// starts but is cut short or damaged fails the attempt, and the header read with it is not taken either, so
	// that a profile that fails to load leaves nothing of itself behind.
	if (LoadUserFunction && !in->Failed() && !in->Eof() && LoadUserFunction(*in) < 0) return 0;
	CurrentLevel = Reveal(stored[0], 0);
	LockedLevel = Reveal(stored[1], 1);
	Score = Reveal(stored[2], 2);
	Lives = Reveal(stored[3], 3);
	Kills = Reveal(stored[4], 4);
	TimeTaken = time;
	Difficulty = difficulty;
	TipsFlag = tips;
	InstructionsFlag = instructions;
	HintsShown = hints;
	return 1;
}

int TProfile::Load() {
	loadingError = 0;
	unreadable = 0;
	ownFileSetAside = 0;
	for (int attempt = 0; attempt < Tries; ++attempt) {
		if (LoadAttempt()) return 1;
		if (loadingError) break;
		plat::Delay(RetryPauseMs);
	}
	if (!loadingError) ShowError("Profile " + Name + " failed to load", 0, 1);
	const int fileUnreadable = unreadable;
	const bool hadBackup =
	    ProfileBackups && plat::FileType(plat::ResolvePath(FilePath("backup"))) == plat::FILETYPE_FILE;
	if (ProfileBackups && LoadBackup()) return 1;
	unreadable = fileUnreadable;
	if (unreadable) {
		ShowError("Profile " + Name + " could not be read" + (hadBackup ? ", nor its backup" : "") +
		              "; it is left as it is, and nothing is saved for this player until it can be read.",
		          0, 1);
		return 0;
	}
	// With its bytes kept aside, the player goes on as a new profile and the file is written as a new profile's is at
	// once: a run that ends before any save of its own (a close on the title or the map) would otherwise leave the
	// damage in place, for every later start to find and report again.
	if (const std::string kept = KeepDamagedFile(); !kept.empty()) {
		ShowError("Profile " + Name + " could not be read" + (hadBackup ? ", nor its backup" : "") +
		              "; it was kept as " + plat::StripDir(kept),
		          0, 1);
		Save();
	}
	return 0;
}

// Every damaged file is kept: the first as name.bad, each later one under the next free number (name.1.bad,
// name.2.bad, ...), so that a new incident never replaces what an earlier one left.
std::string TProfile::FreeDamagedCopyPath() const {
	std::string path = FilePath("bad");
	for (int number = 1; plat::FileType(plat::ResolvePath(path)) != plat::FILETYPE_NONE; ++number)
		path = FilePath(std::to_string(number) + ".bad");
	return path;
}

// A damaged file that stays in place is found again at every start until a save replaces it: its bytes are kept
// once, and only a file damaged in another way gains a copy of its own.
std::string TProfile::DamagedCopyHolding(const std::vector<uint8_t>& bytes) const {
	const std::string bad = Name + ".bad";
	const std::string numbered = Name + ".";
	std::vector<uint8_t> kept;
	for (const std::string& entry : plat::ReadDir(plat::ResolvePath(ProfilesFolder()))) {
		if (entry != bad) {
			// name + "." + a number + ".bad"
			if (entry.size() <= numbered.size() + 4 || entry.compare(0, numbered.size(), numbered) != 0 ||
			    entry.compare(entry.size() - 4, 4, ".bad") != 0)
				continue;
			const std::string number = entry.substr(numbered.size(), entry.size() - numbered.size() - 4);
			if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
		}
		const std::string path = ProfilesFolder() + entry;
		if (plat::ReadFileBytes(path, kept) && kept == bytes) return path;
	}
	return "";
}

std::string TProfile::KeepDamagedFile() {
	if (ownFileSetAside) return damagedCopy;
	const std::string path = plat::ResolvePath(FilePath(ProfileExtension));
	std::vector<uint8_t> bytes;
	if (plat::FileType(path) != plat::FILETYPE_FILE || !plat::ReadFileBytes(path, bytes)) return "";
	if (std::string kept = DamagedCopyHolding(bytes); !kept.empty()) return kept;
	const std::string copy = FreeDamagedCopyPath();
	return plat::WriteFileAtomic(copy, bytes) ? copy : "";
}

int TProfile::LoadBackup() {
	const std::string backup = plat::ResolvePath(FilePath("backup"));
	if (plat::FileType(backup) != plat::FILETYPE_FILE) return 0;
	const std::string profile = FilePath(ProfileExtension);
	// A file whose bytes are kept already goes in place of that copy, which it leaves as it was.
	std::vector<uint8_t> bytes;
	std::string bad = plat::ReadFileBytes(profile, bytes) ? DamagedCopyHolding(bytes) : "";
	if (bad.empty()) bad = FreeDamagedCopyPath();
	// The player's own file is set aside before the backup takes its place; when it cannot be moved, nothing is
	// copied over it.
	const bool hadProfile = plat::FileType(plat::ResolvePath(profile)) != plat::FILETYPE_NONE;
	if (hadProfile && !plat::RenameFile(profile, bad)) {
		AppendErrorLog("Could not set profile " + Name + " aside as " + plat::StripDir(bad));
		return 0;
	}
	loadingError = 0;
	if (plat::CopyFile(backup, profile) && LoadAttempt()) {
		ShowError(hadProfile ? "Loaded backup profile. The damaged profile was kept as " + plat::StripDir(bad) + "."
		                     : "Loaded backup profile.",
		          0, 1);
		return 1;
	}
	// The backup is no better: the player's own file goes back in its place, so that what is kept aside afterwards
	// is the player's and not the backup's.
	if (hadProfile && !plat::RenameFile(bad, profile)) {
		AppendErrorLog("Could not put profile " + Name + " back from " + plat::StripDir(bad));
		ownFileSetAside = 1;
		damagedCopy = bad;
	}
	return 0;
}
