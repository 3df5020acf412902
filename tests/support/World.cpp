/*
 * Gives a test its surroundings and takes them away again. SetUp moves the process into a
 * temporary home and the game folder, clears the globals, puts clock, renderer and error hook in
 * place, and makes the long-lived objects last. TearDown withdraws the hook and the clock, clears
 * the globals again and deletes the home. The user-file helpers work below that home, so they need
 * SetUp to have run.
 */
#include "tests/support/World.h"

#include "campaign/CreditsScreen.h"
#include "campaign/GameState.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/InGameMenu.h"
#include "campaign/InstructionsScreen.h"
#include "campaign/IntroScreen.h"
#include "campaign/LevelCompleteScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/OptionsScreen.h"
#include "campaign/RedirectionScreen.h"
#include "campaign/ShopScreen.h"
#include "campaign/StoryMode.h"
#include "campaign/ThanksScreen.h"
#include "campaign/TitleScreen.h"
#include "devtools/LevelEditor.h"
#include "devtools/TestRun.h"
#include "duel/CollectibleCardList.h"
#include "duel/EnemySpawnList.h"
#include "duel/ItemDropList.h"
#include "effects/ParticleList.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/SteamService.h"
#include "shell/Achievements.h"
#include "shell/DrawHelpers.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/LogFile.h"
#include "shell/MainBody.h"
#include "shell/Profile.h"
#include "shell/SoundBank.h"
#include "shell/SteamAchievementList.h"
#include "shell/SystemServices.h"
#include "shell/TextHelpers.h"
#include "shell/TrimDataMap.h"
#include "table/GameScreen.h"
#include "table/Goal.h"
#include "duel/Ability.h"
#include "table/HUDPowerup.h"
#include "table/Level.h"
#include "table/Player.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/GameText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Tests in one process share these globals, so a value that one test changes reaches the next
// unless it is put back here. A new global that tests can change needs its line too.
void ResetGlobals() {
	Game = nullptr;
	ImageBank = nullptr;
	SoundBank = nullptr;
	TrimDataMap = nullptr;
	CreditsScreen = nullptr;
	GameFinishedScreen = nullptr;
	GameScreen = nullptr;
	ShopScreen = nullptr;
	InGameMenu = nullptr;
	InstructionsScreen = nullptr;
	IntroScreen = nullptr;
	LevelCompleteScreen = nullptr;
	MapScreen = nullptr;
	OptionsScreen = nullptr;
	ThanksScreen = nullptr;
	TitleScreen = nullptr;
	RedirectionScreen = nullptr;
	Player = nullptr;
	SaveData = nullptr;
	Level = nullptr;
	PackRounds = 30;
	HandResetCounter = 0;
	retryHintShown = 0;
	LastPlayedCardValue = 0;
	MaxTutorialDealAttempts = 10000;
	FloatingTextCounter = 0;
	gameMode = 0;
	StoryMode = nullptr;
	ChapterGoals = {};
	ChapterGoalCount = 0;
	EnemySpawnList = nullptr;
	SoundTriggers = nullptr;
	LevelEditor = nullptr;
	TestRun = nullptr;
	Tutorial = nullptr;
	// An armed power-up and the ability that armed it hold each other.
	for (const auto& power : HUDPowerups)
		if (power) power->LinkedAbility = nullptr;
	HUDPowerups = {};
	CollectibleCardList = nullptr;
	ItemDropList = nullptr;
	ParticleImages = {};
	CardParticles = EffectParticles = TopParticles = AnimParticles = HUDParticles = nullptr;
	LogFile = nullptr;
	SteamAchievements = nullptr;
	plat::SetSteamServiceDouble(nullptr);
	GameText = nullptr;

	ProgressMarker = 0;
	GameVersion = "1.00";
	VersionLabel = "V1.00";
	DefaultFadeMs = 500;
	ExitURL.clear();
	CloseAfterFrames = EscapeAfterFrames = FrameNumber = SkipSplashScreens = 0;
	BeforeFlipHook = nullptr;
	GraphicsActive = 0;
	ErrorLogFolder.clear();
	ExitStarted = false;
	MessageScale = 1.0f;
	PolledInput = 0;
	DebugOutput = 0;
	LogicDelta = 1.0f;
	SteamActive = 0;
	ProfileCreatedHook = nullptr;
	TextShadowX = TextShadowY = 1.0f;
	TextShadowAlpha = 0.5f;
	TextAlpha = 1.0f;
	VirtualWidth = 1920;
	VirtualHeight = 1080;
	FlipSync = 1;
	FreezeLogicDuringFade = 1;
	PrecacheImages = 0;
	KeyVolumeDown = 189;
	KeyVolumeUp = 187;
	KeyMinimise = 66;
	KeySound = 83;
	KeyFast = 84;
	KeyFlipSync = 73;
	KeyNoTiming = 78;
	KeySoundDriver = 72;
	AppFile = KARNWYTH_GAME_DIR "/karnwyth";
	ClearInputTables();
	plat::ForgetCloseRequest();
	// The condition itself takes the events off the queue, so the empty body is enough to drop
	// what an earlier test pushed.
	for (plat::Event event; plat::PollEvent(event);) {
	}
	plat::FlushKeys();
	plat::FlushMouse();
}

// A file that cannot be opened gives "", the same as an empty one.
std::string ReadWhole(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

} // namespace

void WorldTest::SetUp() {
	// mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
	// pointer to a literal.
	char pattern[] = "/tmp/karnwyth-test-XXXXXX";
	ASSERT_NE(mkdtemp(pattern), nullptr);
	home = pattern;
	setenv("HOME", home.c_str(), 1);
	setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
	// userFolder is spelled out from HOME, so a documents folder set by the caller must not take
	// its place.
	unsetenv("XDG_DOCUMENTS_DIR");
	userFolder = home + "/Documents/Brimhallow/Karnwyth/";
	ASSERT_EQ(chdir(KARNWYTH_GAME_DIR), 0);

	ResetGlobals();
	// The error log goes to the current folder until the game knows its per-user folder; the current folder is the
	// build's game folder, where no test may leave a file.
	ErrorLogFolder = home + "/";
	plat::SetClock(&clock);
	plat::UseRecordingBackend();
	// The hook holds this fixture, so TearDown has to take it out before the fixture is destroyed.
	SetErrorTestHook([this](const std::string& message, int) { messages.push_back(message); });
	FillHandsPerChapter();
	CreateLongLivedObjects();
}

void WorldTest::TearDown() {
	SetErrorTestHook({});
	plat::RecordSoundStarts(false);
	ReleaseSingleInstance();
	ResetGlobals();
	// The clock is a member of the fixture, as is a derived fixture's stepping clock, and the
	// pointer must not outlive it.
	plat::SetClock(nullptr);
	std::error_code error;
	std::filesystem::remove_all(home, error);
}

// SetUp leaves this to the test, which can first write user files or swap the clock, as
// GameOnScreenTest does.
void WorldTest::StartGame() {
	CreateGame();
}

void WorldTest::MakeUserFolder() {
	std::filesystem::create_directories(userFolder);
}

std::string WorldTest::ReadUserFile(const std::string& name) const {
	return ReadWhole(userFolder + name);
}

void WorldTest::WriteUserFile(const std::string& name, const std::string& text) const {
	std::filesystem::path path = userFolder + name;
	// A name with a folder in it works too, and MakeUserFolder need not have run.
	std::filesystem::create_directories(path.parent_path());
	std::ofstream(path, std::ios::binary) << text;
}

bool WorldTest::UserFileExists(const std::string& name) const {
	return std::filesystem::exists(userFolder + name);
}

std::vector<std::string> ErrorLogMessages(const std::string& logText) {
	std::vector<std::string> messages;
	std::vector<std::string> lines = SplitLines(logText);
	// An entry takes three lines, the message being the third: seven lines give those at index 2
	// and 5, and the incomplete last entry is dropped. Adding to i instead of subtracting from
	// size() keeps an empty log from wrapping round.
	for (size_t i = 0; i + 2 < lines.size(); i += 3)
		messages.push_back(lines[i + 2]);
	return messages;
}
