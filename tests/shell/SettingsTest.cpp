/*
 * Checks how the game reads, limits, forces and saves its settings, and how it finds profiles and
 * reads value lists. Where a test needs earlier settings, it puts the files in the user folder
 * first and then calls StartGame, because the start-up is what reads them. The results are then
 * compared on two sides: the fields of the shared Game object, and the text that the start-up or a
 * later save wrote back to disk.
 */
#include "shell/Game.h"

#include "shell/ErrorReport.h"
#include "shell/IniFile.h"
#include "shell/TextHelpers.h"
#include "shell/ValueList.h"
#include "tests/support/World.h"

#include <filesystem>
#include <limits>

namespace {

using Lines = std::vector<std::string>;

// The settings file after a first start: the 27 keys in their order, with the values the start-up forces.
const Lines FIRST_START_SETTINGS = {"VERSION NO=1.00",
                                    "FULL SCREEN=1",
                                    "WIDESCREEN=1",
                                    "BORDERLESS WINDOW=0",
                                    "SOUND=1",
                                    "MUSIC=1",
                                    "SPEECH=1",
                                    "SOUND VOLUME=100",
                                    "MUSIC VOLUME=100",
                                    "SPEECH VOLUME=100",
                                    "FADE=1",
                                    "PARTICLES=80",
                                    "SCREENSHAKE=100",
                                    "PORTAL SPLASH=0",
                                    "PORTAL SPLASH2=0",
                                    "INTRO=0",
                                    "VSYNC=1",
                                    "DRIVER=0",
                                    "SOUND DRIVER=OpenAL Generic Software",
                                    "FULL SCREEN PROCESS PRIORITY=0",
                                    "FULL SCREEN THREAD PRIORITY=0",
                                    "WINDOWED PROCESS PRIORITY=0",
                                    "WINDOWED THREAD PRIORITY=0",
                                    "PROFILE NAME=",
                                    "REGION=0",
                                    "SUB-REGION=0",
                                    "CUSTOM MOUSE POINTER=1"};

class SettingsTest : public WorldTest {
protected:
	// A previous run that ended cleanly, leaving these settings.
	void PreviousRun(const std::string& settings) {
		WriteUserFile("karnwyth.ini", settings);
		// Without this marker the start-up would take the earlier run for one that shut down
		// incorrectly, and its message and its changes to the settings would blur what the test
		// looks at.
		WriteUserFile("GoodExit.dat", "");
	}
	// The index of a line equals the key's place in FIRST_START_SETTINGS, counted from 0: 8 is
	// MUSIC VOLUME, 18 is SOUND DRIVER.
	Lines SettingsLines() const { return SplitLines(ReadUserFile("karnwyth.ini")); }
};

TEST_F(SettingsTest, FirstStartCreatesTheFolderTheSettingsAndThePlayLog) {
	StartGame();
	EXPECT_EQ(SettingsLines(), FIRST_START_SETTINGS);
	// SplitLines drops the CR before an LF, so the comparison above can't tell the two line
	// endings apart. The raw text is searched to pin down CR LF.
	EXPECT_NE(ReadUserFile("karnwyth.ini").find("VERSION NO=1.00\r\nFULL SCREEN=1\r\n"), std::string::npos);
	EXPECT_TRUE(std::filesystem::is_directory(userFolder + "profiles"));
	EXPECT_EQ(ReadUserFile("logfile.xml"), "<xml>\r\n");
	EXPECT_EQ(Game->SubPath, userFolder);
	EXPECT_EQ(Game->ProfilePath, userFolder + "profiles/");
	EXPECT_EQ(Game->ImagePath, "Data/graphics/");
	EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsTest, ReadsKnownKeysByTheNumberRuleAndDropsTheRest) {
	// Keys match whatever their letter case, and each odd line stands for one rule of the reader.
	// GoodExit.dat is written along with them, so the values reach the game as they stand here.
	PreviousRun("music volume=55\r\n"
	            "Sound Volume = 40\r\n"
	            "Particles=$20\r\n"
	            "Speech Volume=%110\r\n"
	            "ScreenShake=lots\r\n"
	            "Custom Mouse Pointer=0\r\n"
	            "Custom Mouse Pointer=1\r\n"
	            "Profile Name= Ann \r\n"
	            "Unknown Key=7\r\n"
	            "no equals sign\r\n");
	StartGame();
	EXPECT_EQ(Game->MusicVolume, 55);
	EXPECT_EQ(Game->SoundVolume, 100); // blanks around "=" make another key
	// "$" starts a hexadecimal number: 2 * 16 + 0 = 32.
	EXPECT_EQ(Game->Particles, 32);
	// "%" starts a binary number: 4 + 2 + 0 = 6.
	EXPECT_EQ(Game->SpeechVolume, 6);
	// Text that is no number reads as 0 and replaces the default of 100; it doesn't leave the
	// default in place.
	EXPECT_EQ(Game->screenShake, 0);
	EXPECT_EQ(Game->CustomMousePointer, 1); // the later line wins
	EXPECT_EQ(Game->ProfileName, " Ann ");  // values keep their blanks
	Lines lines = SettingsLines();
	// The file is written anew from the known keys, so the unknown key, the line without "=" and
	// the doubled key add no lines to the 27.
	ASSERT_EQ(lines.size(), 27u);
	EXPECT_EQ(lines[8], "MUSIC VOLUME=55");
	EXPECT_EQ(lines[11], "PARTICLES=32");
	EXPECT_EQ(lines[23], "PROFILE NAME= Ann ");
	// Keys are saved in capitals, so the search is for the capital form of "Unknown Key".
	for (const std::string& line : lines)
		EXPECT_EQ(line.find("UNKNOWN"), std::string::npos);
}

TEST_F(SettingsTest, NumbersOutsideTheirRangeAreBroughtIntoItWhenRead) {
	// Volumes, particles and shake are held to 0 to 100 and the switches to 0 or 1, while the
	// priorities are limited just by what an int can hold. The long numbers don't fit 32 bits, so
	// they have to be cut to the range before they are narrowed.
	PreviousRun("Sound Volume=99999999999999999999\r\n"
	            "Music Volume=-5\r\n"
	            "Speech Volume=4294967295\r\n"
	            "Particles=$FFFFFFFFFF\r\n"
	            "ScreenShake=250\r\n"
	            "VSync=7\r\n"
	            "Full Screen=-1\r\n"
	            "Custom Mouse Pointer=2\r\n"
	            "Windowed Thread Priority=-99999999999999999999\r\n"
	            "Windowed Process Priority=-2\r\n");
	StartGame();
	EXPECT_EQ(Game->SoundVolume, 100);
	EXPECT_EQ(Game->MusicVolume, 0);
	EXPECT_EQ(Game->SpeechVolume, 100) << "not the -1 that 32 bits would make of it";
	// $FFFFFFFFFF is 40 bits long; its lowest 32 bits alone would read as -1 and end up as 0
	// instead of 100.
	EXPECT_EQ(Game->Particles, 100);
	EXPECT_EQ(Game->screenShake, 100);
	EXPECT_EQ(Game->VSync, 1);
	EXPECT_EQ(Game->FullScreen, 0);
	EXPECT_EQ(Game->CustomMousePointer, 1);
	EXPECT_EQ(Game->WindowedThread, std::numeric_limits<int>::min());
	// Negative priorities are legal, so -2 passes through unchanged.
	EXPECT_EQ(Game->WindowedProcess, -2);
	const Lines lines = SettingsLines();
	ASSERT_EQ(lines.size(), 27u);
	EXPECT_EQ(lines[7], "SOUND VOLUME=100");
	EXPECT_EQ(lines[9], "SPEECH VOLUME=100");
	EXPECT_EQ(lines[22], "WINDOWED THREAD PRIORITY=-2147483648");
}

TEST_F(SettingsTest, TheStartUpForcesSixSettings) {
	PreviousRun("WideScreen=0\r\nFade=0\r\nIntro=1\r\nPortal Splash=1\r\nRegion=3\r\nSub-Region=2\r\n");
	StartGame();
	EXPECT_EQ(Game->WideScreen, 1);
	EXPECT_EQ(Game->Fade, 1);
	EXPECT_EQ(Game->IntroShow, 0);
	EXPECT_EQ(Game->PortalSplash, 0);
	EXPECT_EQ(Game->Region, 0);
	EXPECT_EQ(Game->SubRegion, 0);
	// The keys left out of the earlier file take their defaults, so the saved file matches that of
	// a first start line for line.
	EXPECT_EQ(SettingsLines(), FIRST_START_SETTINGS);
}

TEST_F(SettingsTest, WithoutSettingsOrDefaultsTheBuiltInValuesAreWrittenAfterFiveTries) {
	// The game looks for its data relative to the working directory, so moving to the home folder
	// hides the defaults file.
	std::filesystem::current_path(home); // no data/Default.ini here, only the click the start-up registers
	std::filesystem::create_directories(home + "/Data/sound");
	std::filesystem::copy_file(KARNWYTH_GAME_DIR "/data/sound/buttonclick.wav", home + "/Data/sound/buttonclick.wav");
	StartGame();
	// Five tries for the settings; the achievements' record, missing on a first start, is no failure to try again.
	EXPECT_EQ(clock.Millisecs(), 5 * 200);
	EXPECT_EQ(SettingsLines(), FIRST_START_SETTINGS);
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeReadIsNeverOverwritten) {
	// PreviousRun can't be used here, as it would create karnwyth.ini as a plain file. A folder of
	// that name exists but can't be read as a file, which is different from a missing file.
	WriteUserFile("GoodExit.dat", "");
	std::filesystem::create_directories(userFolder + "karnwyth.ini");
	StartGame();
	EXPECT_TRUE(Game->Ini->ReadFailed);
	EXPECT_TRUE(std::filesystem::is_directory(userFolder + "karnwyth.ini"));
	EXPECT_EQ(Game->MusicVolume, 100);
	// After a failed read a save request must write nothing, or the built-in values would replace
	// settings that may still be intact. The change marker stays away for the same reason.
	Game->IniUpdate(1);
	EXPECT_FALSE(UserFileExists("inichanged.dat"));
	EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsTest, OnlyASavedChangeMarksTheSettingsChanged) {
	StartGame();
	// The start-up has already written karnwyth.ini by now, yet that write doesn't count as a
	// change.
	EXPECT_FALSE(UserFileExists("inichanged.dat"));
	Game->MusicVolume = 20;
	Game->IniUpdate(1);
	EXPECT_TRUE(UserFileExists("inichanged.dat"));
	EXPECT_EQ(SettingsLines()[8], "MUSIC VOLUME=20");
}

TEST_F(SettingsTest, ASoundDriverThatCannotBeSelectedIsSavedAsNone) {
	StartGame();
	// The failed choice is replaced by "None" both in the field and in the file, so the next start
	// doesn't meet the unusable name again.
	Game->ChangeSoundDriver("Imaginary", 1);
	EXPECT_EQ(Game->SoundDriver, "None");
	EXPECT_EQ(SettingsLines()[18], "SOUND DRIVER=None");
	Game->ChangeSoundDriver("OpenAL Generic Software", 1);
	EXPECT_EQ(SettingsLines()[18], "SOUND DRIVER=OpenAL Generic Software");
}

TEST_F(SettingsTest, AProfileNameThatCouldLeaveTheProfilesFolderIsDropped) {
	struct Case {
		const char* name;
		const char* kept;
	};
	for (const Case& c : {Case{"Ann", "Ann"}, Case{"../evil", ""}, Case{"a/b", ""}, Case{"..", ""}}) {
		// A new object for each case keeps a name accepted earlier, such as "Ann", from showing up
		// in a later one. The name goes straight into Ini and IniExtract applies it, without a
		// file or a full start.
		Game = std::make_shared<TGame>();
		Game->Ini->Add("Profile Name", c.name);
		Game->IniExtract();
		EXPECT_EQ(Game->ProfileName, c.kept) << c.name;
	}
}

} // namespace

namespace {

TEST_F(SettingsTest, OnlyFilesWithTheProfileExtensionCountAsProfiles) {
	StartGame();
	WriteUserFile("profiles/notes.txt", "");
	WriteUserFile("profiles/.dat", "");
	// A file called just ".dat" has no name in front of the extension and is not counted either.
	EXPECT_EQ(Game->ProfileFolderInUse(), 0);
	WriteUserFile("profiles/Ann.dat", "");
	EXPECT_EQ(Game->ProfileFolderInUse(), 1);
	// A missing folder must not pass for an empty one: it raises a fatal error instead of
	// returning 0.
	std::filesystem::remove_all(userFolder + "profiles");
	EXPECT_THROW(Game->ProfileFolderInUse(), TFatalError);
	EXPECT_EQ(messages.back(), "Failed to read directory '" + userFolder + "profiles/'");
}

TEST_F(SettingsTest, AValueListReadsNamesAndNumbers) {
	WriteUserFile("values.txt", "Gold=25\r\nHex=$1F\r\nNothing\r\n");
	auto list = TValueList::Create(userFolder + "values.txt");
	// A line without "=" still makes an entry, which has a name alone, so three lines give three
	// values.
	ASSERT_EQ(list->values.size(), 3u);
	// $1F is 1 * 16 + 15 = 31, the same number rule as for the settings.
	EXPECT_EQ(list->GetValueByName("Hex")->value, 31);
	EXPECT_EQ(list->GetValueByIndex(2)->name, "Nothing");
	// Indices start at 0, so 2 is the last of three entries and 3 gives null. Names, unlike
	// settings keys, must match in letter case: "gold" doesn't find "Gold".
	EXPECT_EQ(list->GetValueByIndex(3), nullptr);
	EXPECT_EQ(list->GetValueByName("gold"), nullptr);
	EXPECT_THROW(TValueList::Create(userFolder + "none.txt"), TFatalError);
}

} // namespace
