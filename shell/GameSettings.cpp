// TGame: the set-up after construction, the settings file, the crash markers, the data paths and the profile folder.

#include "shell/Game.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/IniFile.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "shell/SystemServices.h"
#include "shell/TextHelpers.h"

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The 27 settings in file order: key, the int field or the string field that holds the value, and the range a
// number is brought into when read (switches are 0 or 1, volumes and amounts percentages).
struct Setting {
	const char* key;
	int TGame::*number;
	std::string TGame::*text;
	int low = std::numeric_limits<int>::min();
	int high = std::numeric_limits<int>::max();
};

const std::vector<Setting>& Settings() {
	constexpr int SWITCH = 1, PERCENT = 100;
	static const std::vector<Setting> settings = {
	    {"Version No", nullptr, &TGame::VersionNumber},
	    {"Full Screen", &TGame::FullScreen, nullptr, 0, SWITCH},
	    {"WideScreen", &TGame::WideScreen, nullptr, 0, SWITCH},
	    {"Borderless Window", &TGame::BorderlessWindow, nullptr, 0, SWITCH},
	    {"Sound", &TGame::Sound, nullptr, 0, SWITCH},
	    {"Music", &TGame::Music, nullptr, 0, SWITCH},
	    {"Speech", &TGame::Speech, nullptr, 0, SWITCH},
	    {"Sound Volume", &TGame::SoundVolume, nullptr, 0, PERCENT},
	    {"Music Volume", &TGame::MusicVolume, nullptr, 0, PERCENT},
	    {"Speech Volume", &TGame::SpeechVolume, nullptr, 0, PERCENT},
	    {"Fade", &TGame::Fade, nullptr, 0, SWITCH},
	    {"Particles", &TGame::Particles, nullptr, 0, PERCENT},
	    {"ScreenShake", &TGame::screenShake, nullptr, 0, PERCENT},
	    {"Portal Splash", &TGame::PortalSplash, nullptr, 0, SWITCH},
	    {"Portal Splash2", &TGame::PortalSplash2, nullptr, 0, SWITCH},
	    {"Intro", &TGame::IntroShow, nullptr, 0, SWITCH},
	    {"VSync", &TGame::VSync, nullptr, 0, SWITCH},
	    {"Driver", &TGame::Driver, nullptr, 0, SWITCH},
	    {"Sound Driver", nullptr, &TGame::SoundDriver},
	    {"Full Screen Process Priority", &TGame::FullScreenProcess, nullptr},
	    {"Full Screen Thread Priority", &TGame::FullScreenThread, nullptr},
	    {"Windowed Process Priority", &TGame::WindowedProcess, nullptr},
	    {"Windowed Thread Priority", &TGame::WindowedThread, nullptr},
	    {"Profile Name", nullptr, &TGame::ProfileName},
	    {"Region", &TGame::Region, nullptr},
	    {"Sub-Region", &TGame::SubRegion, nullptr},
	    {"Custom Mouse Pointer", &TGame::CustomMousePointer, nullptr, 0, SWITCH},
	};
	return settings;
}

} // namespace

std::string TGame::SettingsFileName() const {
	std::string program = plat::StripExt(plat::StripDir(AppPathWithoutDebug()));
	return UseCorrectPath ? SubPath + program : plat::StripExt(AppPathWithoutDebug());
}

std::string TGame::MarkerPath(const std::string& name) const {
	return (UseCorrectPath ? SubPath : DataPrefix + "data/") + name;
}

int TGame::Init(int driverChoice, int) {
	ProgressMarker = 1;
	plat::SeedRndFloat(static_cast<uint32_t>(plat::SystemMillisecs()));
	FixedRateLogic->Label = "Ticks   ";
	LogicTime->Label = "Logic   ";
	DrawTime->Label = "Draw    ";
	CodeTime->Label = "Code    ";
	FPS->Label = "FPS     ";

	// Access rights of a shared all-users folder are left as the system makes them: the game never widens them.
	if (UseCorrectPath) {
		ProgressMarker = 1001;
		if (!ReadDirectory(SubPath)) {
			ProgressMarker = 1002;
			if (!plat::CreateDir(SubPath, true)) ShowError("Cannot create shared data folder " + SubPath, 1, 0);
		}
	}

	ProgressMarker = 3;
	Ini->FileName = SettingsFileName();
	ProgressMarker = 4;
	IniFill();

	ProgressMarker = 5;
	std::string settings = Ini->Path();
	std::string defaults = DataPrefix + "data/Default.ini";
	if (!FileExists(settings) && FileExists(defaults)) {
		ProgressMarker = 5001;
		if (plat::CopyFile(plat::ResolvePath(defaults), settings)) {
			AfterFileWrite(settings);
		} else {
			// A per-user folder that cannot be written (read-only, or a full disk) keeps no settings file: the game
			// goes on with the defaults in memory, and the load's save below tells the player once why.
			Ini->LoadFrom(plat::ResolvePath(defaults));
		}
	}
	ProgressMarker = 5002;
	Ini->Load();

	ProgressMarker = 6;
	IniExtract();
	// A per-user folder that refuses this run's settings refuses its clean-exit marker too, so a marker missing there
	// is no sign of a crash (on a first start there never was one): the start keeps the mode the settings give, and
	// the player is told only why nothing is saved.
	if (UseWindowedModeAfterCrash == 2 && Ini->Unwritten) UseWindowedModeAfterCrash = 1;
	if (UseWindowedModeAfterCrash == 2) {
		FullScreen = 0;
		BorderlessWindow = 0;
		IniFill();
		Ini->Save();
		ShowError("Starting in Windowed mode due to incorrect shutdown.", 0, 1);
	}

	ProgressMarker = 6001;
	if (!ReadDirectory(ProfilePath)) {
		ProgressMarker = 6002;
		if (!plat::CreateDir(ProfilePath, false))
			ShowError("Cannot create shared profiles folder " + ProfilePath, 1, 0);
		AfterFileWrite(ProfilePath);
	}

	ProgressMarker = 7;
	SetFlipSync();

	ProgressMarker = 8;
	std::string driver;
	switch (driverChoice) {
	case 1:
		driver = "FreeAudio";
		break;
	case 2:
		driver = "DirectSound";
		break;
	case 3:
		driver = "OpenAL Generic Software";
		break;
	default:
		driver = SoundDriver == "None" ? "FreeAudio" : SoundDriver;
		break;
	}
	ProgressMarker = 8001;
	ChangeSoundDriver(driver, 0);
	ProgressMarker = 8002;
	OSVersion = GetOSVersion();
	if (OSVersion != "Windows XP") {
		SoundDriver = "OpenAL Generic Software";
		ChangeSoundDriver(SoundDriver, 0);
	}

	ProgressMarker = 8004;
	FixedRateLogic->Create();
	ProgressMarker = 2;
	MusicChannel = plat::AllocChannel();
	SpeechChannel = plat::AllocChannel();
	EscapeChannel = plat::AllocChannel();
	ProgressMarker = 9;
	return 0;
}

int TGame::IniFill() {
	Ini->Lines.clear();
	for (const Setting& setting : Settings()) {
		if (setting.number)
			Ini->Add(setting.key, std::to_string(this->*setting.number));
		else if (setting.text == &TGame::VersionNumber)
			Ini->Add(setting.key, GameVersion);
		else
			Ini->Add(setting.key, this->*setting.text);
	}
	return 0;
}

int TGame::IniExtract() {
	for (const TIniLine& line : Ini->Lines) {
		for (const Setting& setting : Settings()) {
			if (line.Name != UpperCase(setting.key)) continue;
			if (setting.number)
				this->*setting.number = StringToIntInRange(line.Value, setting.low, setting.high);
			else
				this->*setting.text = line.Value;
		}
	}
	// The name becomes a profile file's name, so a name that could reach outside the profiles folder is dropped.
	if (!ProfileName.empty() && !IsValidProfileName(ProfileName)) ProfileName.clear();
	return 0;
}

int TGame::IniUpdate(int flag) {
	if (!RetryAttempts([&] { return IniUpdateAttempt(flag); }) && ShowRetryErrors)
		ShowError("Could not update ini file!", 0, 0);
	return 0;
}

int TGame::IniUpdateAttempt(int flag) {
	IniFill();
	Ini->Save();
	// A settings file that is left untouched has no changed setting to reset after a crash.
	if (flag && !Ini->ReadFailed && plat::WriteFileAtomic(MarkerPath("inichanged.dat"), std::string()))
		AfterFileWrite(MarkerPath("inichanged.dat"));
	return 1;
}

int TGame::MakeGoodExit() {
	if (!RetryAttempts(MakeGoodExitAttempt) && ShowRetryErrors) ShowError("Could not make goodexit.dat file!", 0, 0);
	return 0;
}

int TGame::MakeGoodExitAttempt() {
	if (!Game) return 0;
	std::string path = Game->MarkerPath("GoodExit.dat");
	if (!plat::WriteFileAtomic(path, std::string())) return 0;
	AfterFileWrite(path);
	return 1;
}

int TGame::CheckGoodExit() {
	RetryAttempts([this] { return CheckGoodExitAttempt(); });
	return 0;
}

int TGame::CheckGoodExitAttempt() {
	std::string goodExit = MarkerPath("GoodExit.dat");
	std::string iniChanged = MarkerPath("inichanged.dat");
	if (FileExists(goodExit)) {
		plat::DeleteFile(goodExit);
	} else {
		if (FileExists(iniChanged)) {
			// A setting changed during a run that did not end cleanly may be what broke it: back to the defaults,
			// keeping the profile name. The new file replaces the old one in one step; a settings file that
			// cannot be read is left alone.
			std::string settings = SettingsFileName() + ".ini";
			std::vector<std::string> lines;
			if (!FileExists(settings) || plat::LoadTextLines(settings, lines)) {
				std::string name = ReadIniValue(settings, "profile name");
				if (WriteIniValue(DataPrefix + "data/default.ini", settings, "profile name", name)) {
					if (ShowRetryErrors) ShowError("Default ini file restored!", 0, 0);
				} else {
					plat::DeleteFile(settings);
					if (ShowRetryErrors) ShowError("Could not restore default ini file!", 0, 0);
				}
			}
		}
		// A per-user folder that only the single-copy lock made in this run is a first start, not a crash.
		if (UseWindowedModeAfterCrash != 0 && UseCorrectPath && ReadDirectory(SubPath) && !LockMadeUserFolder())
			UseWindowedModeAfterCrash = 2;
	}
	if (FileExists(iniChanged)) plat::DeleteFile(iniChanged);
	return 1;
}

int TGame::SetDefaultPaths() {
	SetImagePath(DataPrefix + "Data/graphics");
	SetSoundPath(DataPrefix + "Data/sound");
	SetMusicPath(DataPrefix + "Data/music");
	SetSpeechPath(DataPrefix + "Data/speech");
	SetMenuPath(DataPrefix + "Data/menus");
	SetProfilePath(UseCorrectPath ? std::string("profiles") : DataPrefix + "Data/profiles");
	SetTextPath(DataPrefix + "Data/text");
	SetLevelsPath(DataPrefix + "Data/levels");
	SetFontPath(DataPrefix + "Data/fonts");
	return 0;
}

int TGame::SetSubPath(const std::string& path, int) {
	SubPath = path.empty() ? std::string() : AddSlash(path);
	if (UseCorrectPath) {
		SubPath = GetFolderPath(CorrectPathID) + SubPath;
		ApplySubPath();
	}
	ErrorLogFolder = SubPath;
	return 0;
}

int TGame::SetSubPathWrapper(const std::string& path, int flag) {
	SetDefaultPaths();
	return SetSubPath(path, flag);
}

int TGame::ApplySubPath() {
	ProfilePath = SubPath + ProfilePath;
	return 0;
}

int TGame::SetImagePath(const std::string& path) {
	ImagePath = AddSlash(path);
	return 0;
}

int TGame::SetSoundPath(const std::string& path) {
	SoundPath = AddSlash(path);
	return 0;
}

int TGame::SetMusicPath(const std::string& path) {
	MusicPath = AddSlash(path);
	return 0;
}

int TGame::SetSpeechPath(const std::string& path) {
	SpeechPath = AddSlash(path);
	return 0;
}

int TGame::SetMenuPath(const std::string& path) {
	MenuPath = AddSlash(path);
	return 0;
}

int TGame::SetProfilePath(const std::string& path) {
	ProfilePath = AddSlash(path);
	return 0;
}

int TGame::SetTextPath(const std::string& path) {
	TextPath = AddSlash(path);
	return 0;
}

int TGame::SetLevelsPath(const std::string& path) {
	LevelsPath = AddSlash(path);
	return 0;
}

int TGame::SetFontPath(const std::string& path) {
	FontPath = AddSlash(path);
	return 0;
}

namespace {
bool HasProfileExtension(const std::string& entry) {
	size_t dot = entry.rfind('.');
	return entry != "." && entry != ".." && dot != std::string::npos && entry.substr(dot + 1) == ProfileExtension;
}
} // namespace

int TGame::DeleteAllProfiles() {
	auto entries = ReadDirectory(ProfilePath);
	if (!entries) return 0;
	for (const std::string& entry : *entries)
		if (HasProfileExtension(entry)) plat::DeleteFile(ProfilePath + entry);
	return 0;
}

int TGame::ProfileFolderInUse(bool reportFailure) {
	auto entries = ReadDirectory(ProfilePath);
	if (!entries) {
		if (reportFailure) ShowError("Failed to read directory '" + ProfilePath + "'", 1, 1);
		return 0;
	}
	for (const std::string& entry : *entries)
		if (entry != "." + ProfileExtension && HasProfileExtension(entry)) return 1;
	return 0;
}
