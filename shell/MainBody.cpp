#include "shell/MainBody.h"

#include "campaign/CreditsScreen.h"
#include "campaign/GameFinishedScreen.h"
#include "campaign/GameState.h"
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
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/DisplayLoss.h"
#include "platform/RendererChoice.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Memory.h"
#include "platform/Random.h"
#include "shell/Achievements.h"
#include "shell/ChannelArray.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/ImageBank.h"
#include "shell/IniFile.h"
#include "shell/InputHelpers.h"
#include "shell/InputTables.h"
#include "shell/LogFile.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "shell/ResourceLoading.h"
#include "shell/SoundBank.h"
#include "shell/SystemServices.h"
#include "shell/TextHelpers.h"
#include "shell/TrimDataMap.h"
#include "table/GameScreen.h"
#include "table/Goal.h"
#include "table/HUDPowerup.h"
#include "table/Player.h"
#include "table/ProfileHooks.h"
#include "table/SaveData.h"
#include "table/SoundTriggers.h"
#include "table/Tutorial.h"
#include "toolkit/Color.h"

#include <cctype>
#include <filesystem>

namespace {

// The first channel of the pool is kept aside; nothing plays on it.
TGameChannelPtr ReservedChannel;

// The product title: the single-instance name and the start of the window title.
const char* const PRODUCT_TITLE = "Karnwyth";
// The per-user folder under the documents folder: settings, profiles, markers and the single-copy lock.
const char* const UserFolderName = "Brimhallow/Karnwyth";

// The display went away under the game (its X server ended): nothing can be shown any more, so the error log is
// all that says why the game ended. The clean-exit marker is not written.
void OnDisplayLost() {
	AppendErrorLog("The connection to the display was lost.");
}

// The per-user folder, known from the start; the game object learns it only in CreateGame.
std::string UserFolder() {
	return GetFolderPath(CSIDL_PERSONAL) + UserFolderName;
}

// An error thrown where no exit sequence can follow it: before the loop, when the game is not yet made whole, or in the
// exit sequence itself. It is shown and logged as the loop's errors are (in the per-user folder even before the game
// object knows it); then the process ends with status 1 and no clean-exit marker, the one the exit sequence may have
// written taken away, so that the next start knows this run did not end well.
[[noreturn]] void EndAfterError(const std::exception& error) {
	const std::string folder = AddSlash(UserFolder());
	if (ErrorLogFolder.empty() && plat::FileType(folder) == plat::FILETYPE_DIR) ErrorLogFolder = folder;
	ShowUncaughtError(error);
	plat::DeleteFile(Game ? Game->MarkerPath("GoodExit.dat") : folder + "GoodExit.dat");
	EndProcess(1);
}

// The game's window was destroyed from outside while the display stayed: the game ends as a close ends it, and the
// log says why the window went.
void OnWindowLost() {
	AppendErrorLog("The game's window was closed from outside.");
}

} // namespace

int MainInit(const char* argv0) {
	static bool started = false;
	if (started) return 0;
	started = true;
	std::error_code error;
	auto self = std::filesystem::read_symlink("/proc/self/exe", error);
	if (!error)
		AppFile = self.string();
	else if (argv0)
		AppFile = argv0;
	// Every relative data path resolves against the program's folder.
	plat::ChangeDir(plat::AppFolder());
	return MainBody();
}

void ClearInputTables() {
	KeyHitCounts.fill(0);
	KeyDownStates.fill(0);
	KeyHeldOver.fill(0);
	TypedChars.fill(0);
	TypedCharsRead = 0;
	TypedCharsWritten = 0;
}

void FillHandsPerChapter() {
	HandsPerChapter = {2, 6, 10, 12, 12, 10, 12, 11, 11, 12, 10};
	HandsPerChapterHUD = HandsPerChapter;
}

void CreateLongLivedObjects() {
	ProgressMarker = 1008;
	ImageBank = std::make_shared<TImageBank>();
	SoundBank = std::make_shared<TSoundBank>();
	TrimDataMap = std::make_shared<TTrimDataMap>();
	ProgressMarker = 1009;
	ProgressMarker = 1010;
	CreditsScreen = std::make_shared<TCreditsScreen>();
	GameFinishedScreen = std::make_shared<TGameFinishedScreen>();
	GameScreen = std::make_shared<TGameScreen>();
	ShopScreen = std::make_shared<TShopScreen>();
	InGameMenu = std::make_shared<TInGameMenu>();
	InstructionsScreen = std::make_shared<TInstructionsScreen>();
	IntroScreen = std::make_shared<TIntroScreen>();
	LevelCompleteScreen = std::make_shared<TLevelCompleteScreen>();
	MapScreen = std::make_shared<TMapScreen>();
	OptionsScreen = std::make_shared<TOptionsScreen>();
	ThanksScreen = std::make_shared<TThanksScreen>();
	TitleScreen = std::make_shared<TTitleScreen>();
	RedirectionScreen = std::make_shared<TRedirectionScreen>();
	ProgressMarker = 1011;
	Player = std::make_shared<TPlayer>();
	SaveData = std::make_shared<TSaveData>();
	ProgressMarker = 1012;
	StoryMode = std::make_shared<TStoryMode>();
	ChapterGoals = {};
	ProgressMarker = 1013;
	EnemySpawnList = std::make_shared<TEnemySpawnList>();
	EnemySpawnList->Fill();
	SoundTriggers = std::make_shared<TSoundTriggers>();
	LevelEditor = std::make_shared<TLevelEditor>();
	TestRun = std::make_shared<TTestRun>();
	Tutorial = std::make_shared<TTutorial>();
	ProgressMarker = 1015;
	HUDPowerups = {std::make_shared<TShuffleHUD>(),      std::make_shared<TRemoveCardHUD>(),
	               std::make_shared<TRemoveRandomHUD>(), std::make_shared<TChangeNumberHUD>(),
	               std::make_shared<TCreateGoldHUD>(),   std::make_shared<TCreateJokerHUD>(),
	               std::make_shared<THammerHUD>(),       std::make_shared<TRemoveRandom2HUD>(),
	               std::make_shared<TRemoveSuitHUD>(),   std::make_shared<TChangeSuitHUD>(),
	               std::make_shared<TRemoveStackHUD>(),  std::make_shared<TCrystalBallHUD>()};
	ProgressMarker = 1014;
	CollectibleCardList = std::make_shared<TCollectibleCardList>();
	ItemDropList = std::make_shared<TItemDropList>();
	ProgressMarker = 1016;
	ParticleImages = {};
	CardParticles = std::make_shared<TParticleList>();
	EffectParticles = std::make_shared<TParticleList>();
	TopParticles = std::make_shared<TParticleList>();
	AnimParticles = std::make_shared<TParticleList>();
	HUDParticles = std::make_shared<TParticleList>();
	ProgressMarker = 1018;
	FillLogEventNames();
}

void CheckSingleCopy() {
	ProgressMarker = 900;
	CheckSingleInstance(PRODUCT_TITLE, UserFolder());
}

void CreateGame() {
	ProgressMarker = 901;
	plat::SetWindowTitle(std::string(PRODUCT_TITLE) + " " + VersionLabel);
	PrecacheImages = 1;
	FreezeLogicDuringFade = 1;
	VirtualWidth = 1920;
	VirtualHeight = 1080;

	ProgressMarker = 911;
	MessageScale = 2.0f;
	Game = std::make_shared<TGame>();
	Game->ClsColor = TColor::Create(0, 0, 0, 1.0f);
	Game->FadeOnExit = 0;
	DebugOutput = 0;

	ProgressMarker = 912;
	Game->CorrectPathID = CSIDL_PERSONAL;
	Game->SetSubPathWrapper(UserFolderName, 1);

	ProgressMarker = 913;
	Game->CheckGoodExit();

	ProgressMarker = 914;
	Game->Init(0, 1);
	RegisterAchievements();

	ProgressMarker = 915;
	CheckOldVersionData();
	Game->FixedRateLogic->SetDefaultFramerate(200);

	ProgressMarker = 916;
	SetupGame();

	ProgressMarker = 917;
	SoundBank->SetPath(Game->SoundPath);
	ImageBank->SetPath(Game->ImagePath);

	ProgressMarker = 918;
	Game->ChannelsCreate(16);
	ReservedChannel = Game->Channels->ChannelByIndex(1);
	if (ReservedChannel) ReservedChannel->Reserved = 1;

	ProgressMarker = 919;
	Game->SetEscapeSound("buttonclick");

	ProgressMarker = 920;
	// The system's count, not the game's own: the game's starts at 0 with each launch, and the few milliseconds a
	// start-up takes would give the same deals and rolls launch after launch.
	uint32_t seed = static_cast<uint32_t>(plat::SystemMillisecs());
	plat::SeedRndFloat(seed);
	SeedRandomInt(seed);
	Game->IgnoreFrameworkKeys = 1;
	Game->IgnoreDebugKey = 1;
	KeyVolumeDown = KeyVolumeUp = KeyMinimise = KeySound = KeyFast = KeyFlipSync = KeyNoTiming = KeySoundDriver = 0;

	ProgressMarker = 921;
	DefaultFadeMs = 300;
	Game->FixedRateLogic->JitterCorrection = 0;
	Game->MusicFadeIn = 0;
	Game->DebugDisplayX = 5;
	Game->DebugDisplayY = 5;
	Game->SlowMotionSpeed = 0.2f;
	Game->PauseOnLossOfFullScreenFocus = 1;
	Game->DimWhenPaused = 0;
	Game->MaxLevels = 11;
	Game->TerminatedUserFunction = OnGameTerminated;
	Game->UserExitKeyFunction = OnUserExitKey;
	Game->PausedUserFunction = OnGamePaused;

	ProgressMarker = 922;
	ProfileCreatedHook = ResetSaveDataForNewProfile;
	LogFile = TLogFile::Create();
	LogFile->Log(1, 0, 0, nullptr, "", -1);
}

int MainBody() {
	try {
		plat::CatchTerminationSignals();
		// Before the decoders, the audio and the GL driver start their threads.
		plat::KeepFreedBlocksForReuse();
		// The desktop compositor's flush is a Windows service; Linux compositors need none.
		CompositionEnabled = 0;
		ClearInputTables();
		FillHandsPerChapter();
		CreateLongLivedObjects();

		CheckSingleCopy();
		GameVersion = "1.00";
		VersionLabel = "V" + GameVersion;
		GraphicsActive = 0;
		if (SteamEnabled) SteamOpen(SteamAppId);

		CreateGame();
		// The workers decode the start-up's pictures while the graphics mode opens, which takes a good while.
		PrefetchStartUpMedia();
	} catch (const std::exception& error) {
		EndAfterError(error);
	}

	RunGuarded([] {
		ProgressMarker = 930;
		plat::SetDisplayLostHandler(OnDisplayLost);
		plat::SetWindowLostHandler(OnWindowLost);
		plat::SetRendererNoteHandler([](const std::string& line) { AppendErrorLog(line); });
		Game->UseDesktopResolution = 1;
		Game->WindowedAspectRatio = 1;
		Game->GraphicsCreate(0);
		ProgressMarker = 931;
		GraphicsActive = 1;
		if (Game->CustomMousePointer) plat::HideMouse();
		ProgressMarker = 932;
		StartUp();
		ProgressMarker = 933;
		FlushInput();
		Game->FixedRateLogic->Init();
		Game->NoTimingTicks = 3;
		RunFrameLoop();
	});
}

void RunGuarded(const std::function<void()>& body) {
	try {
		body();
	} catch (const TCloseRequested&) {
		// The clean exit below, as when the frame loop answers a close.
	} catch (const std::exception& error) {
		// Reported and logged, then the one exit sequence with its clean-exit marker: the game ended on its own terms,
		// so the next start keeps full screen and the settings instead of taking this for a crash.
		ShowUncaughtError(error);
	}
	EndGame();
}

void LeaveIfCloseRequested() {
	plat::PollSystem();
	if (plat::CloseRequested()) throw TCloseRequested();
}

void RunFrameLoop() {
	for (int frame = 1;; frame++) {
		FrameNumber = frame;
		ProgressMarker = 950;
		if (Game->MainLogicLoop() == -1) return;
		ProgressMarker = 951;
		if (TestRun->testRunDuelFast == 1) Game->NoDraw = 1;
		Game->ScreenDraw();
		if (SteamEnabled) SteamUpdate();
		if (frame == CloseAfterFrames) plat::PushEvent({plat::EVENT_WINDOWCLOSE, 0, 0, 0});
		if (EscapeAfterFrames > 0 && frame % EscapeAfterFrames == 0) {
			plat::PushEvent({plat::EVENT_KEYDOWN, plat::VK_ESCAPE, 0, 0});
			plat::PushEvent({plat::EVENT_KEYUP, plat::VK_ESCAPE, 0, 0});
		}
		if (frame == PauseAfterFrames) {
			plat::PushEvent({plat::EVENT_KEYDOWN, KeyPause, 0, 0});
			plat::PushEvent({plat::EVENT_KEYUP, KeyPause, 0, 0});
		}
		if (frame == ScreenshotAfterFrames) Game->TakeScreenshot();
	}
}

void ExitSequence() {
	ExitStarted = true;
	// A termination request during the start-up's first boxes ends the game before the play log exists.
	if (LogFile) LogFile->Log(2, 0, 0, nullptr, "", -1);
	TGame::MakeGoodExit();
	plat::ShowMouse();
	KillGame();
	if (SteamEnabled) SteamClose();
	if (!ExitURL.empty()) OpenExitURL();
}

void EndGame() {
	try {
		ExitSequence();
	} catch (const std::exception& error) {
		EndAfterError(error);
	}
	EndProcess(0);
}

void KillGame() {
	Game->Kill();
}

void SetupGame() {
	Game->Region = 0;
	Game->SubRegion = 0;
	Game->PortalSplash = 0;
	Game->WideScreen = 1;
	Game->IntroShow = 0;
	Game->Fade = 1;
	Game->IniFill();
	Game->Ini->Save();
}

bool IsOldVersion(const std::string& version) {
	// Only a well-formed early version text counts: a broken or foreign one must not cost the player a profile.
	if (version.size() < 3 || version.compare(0, 2, "0.") != 0) return false;
	for (size_t i = 2; i < version.size(); i++)
		if (!std::isdigit(static_cast<unsigned char>(version[i]))) return false;
	return StringToInt(version.substr(2, 2)) < 10;
}

void CheckOldVersionData() {
	if (IsOldVersion(Game->VersionNumber)) DeleteOldVersionData();
}

void DeleteOldVersionData() {
	Game->DeleteAllProfiles();
	plat::DeleteFile(Game->SubPath + "BestLevel.dat");
	plat::DeleteFile(Game->SubPath + "test log.csv");
}

int OpenExitURL() {
	plat::EndGraphics();
	GraphicsActive = 0;
	if (!plat::IsWebAddress(ExitURL)) return 0;
	return plat::OpenURL(ExitURL) ? 1 : 0;
}

std::string UncaughtErrorText(const std::exception& error) {
	if (dynamic_cast<const TGameError*>(&error)) return error.what();
	std::string prefix = ProgressMarker != 0 ? "(" + std::to_string(ProgressMarker) + ") " : "";
	return prefix + error.what();
}

void ShowUncaughtError(const std::exception& error) {
	plat::EndGraphics();
	GraphicsActive = 0;
	plat::ShowMouse();
	std::string text = UncaughtErrorText(error);
	ShowSystemMessage(text);
	AppendErrorLog(text);
}
