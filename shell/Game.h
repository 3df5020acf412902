#pragma once
// TGame: the one game object (global `Game`). It carries the settings and the settings file, the data paths and
// the per-user folder, the graphics mode and virtual resolution, the audio channels and volumes, the logic clock,
// the input, pause and suspend state, the current, destination and last screen with the screen fade, the mouse
// pointer, the loading screen and the current profile. Its operations are split by theme over Game*.cpp.

#include "platform/Audio.h"
#include "platform/Graphics.h"

#include <memory>
#include <string>

class TIniFile;
class TColor;
class TScreen;
class TGameImage;
class TGameSound;
class TChannelArray;
class TSprite;
class TFixedRateLogic;
class TDebugVar;
class TFPSCounter;
class TLoadingScreen;
class TGameFade;
class TMousePointer;
class THighScoreList;
class TProfile;

// The logical screen that everything is drawn on, scaled into the window.
inline int VirtualWidth = 1920;
inline int VirtualHeight = 1080;

// The sync argument of every flip: 1 wait for the vertical blank, 0 do not, -1 the platform's default.
inline int FlipSync = 1;
// 1: the screen's logic stops while a fade that does not allow animation runs.
inline int FreezeLogicDuringFade = 1;

// Windows virtual-key codes of the keys the framework owns; the start-up clears some of them to 0.
inline int KeyPause = 80;
inline int KeyVolumeDown = 189, KeyVolumeUp = 187, KeyQuit = 88, KeyFullScreen = 70, KeyMinimise = 66, KeyMusic = 77,
           KeySound = 83, KeyFast = 84, KeySlowMotion = 76, KeyScreenshot = 123, KeyFlipSync = 73, KeyNoTiming = 78,
           KeyVSync = 86, KeyDriver = 71, KeySoundDriver = 72, KeyDebug = 68, KeyStoreMouse = 67, KeyPrintMouse = 79;

// Failed tries of the settings and marker files are reported only with this switch on.
constexpr int ShowRetryErrors = 0;

// Whether the platform offers a driver; tests put another in its place to see the fall-back from a missing one.
inline bool (*DriverExists)(plat::Driver driver) = plat::DriverAvailable;

// A user callback of the game object: no arguments, an int result; null means none.
using TUserFunction = int (*)();

class TGame final {
public:
	TGame();

	// Settings file and version (GameSettings.cpp).
	std::shared_ptr<TIniFile> Ini;
	std::string VersionNumber;

	// Display mode and virtual resolution (GameGraphics.cpp).
	int FullScreen = 1, WideScreen = 0, BorderlessWindow = 0;
	int ForceWindowedMode = 0, UseDesktopResolution = 0, DrawWidescreenBorders = 0;
	std::shared_ptr<TGameImage> LeftBorderImage, RightBorderImage;
	int WindowedAspectRatio = 0, Hertz = 60, Depth = 0, DesktopRefreshRate = 0, GameRefreshRate = 0;

	// Speed modes (GameLoop.cpp).
	int Fast = 0, LastFlipSync = 0, SlowMotion = 0;
	float SlowMotionSpeed = 0.25f, CurrentSpeed = 1.0f;

	long WindowHandle = 0;
	int WindowX = 0, WindowY = 0, ClientX = 0, ClientY = 0;
	float ScrollX = 0, ScrollY = 0;

	// Screens (GameScreens.cpp).
	std::shared_ptr<TScreen> CurrentTScreen, DestinationTScreen, LastTScreen;

	int LagFix = 0;
	int VSync = 1;
	int FadeOnExit = 1;
	int NoTiming = 0, NoTimingTicks = 1;
	int Driver = 0, DriverDX7 = 0, DriverDX9 = 0, AlwaysForceDX7 = 0;
	std::string DirectXVersion;
	int FadeMouse = 0;
	int DesktopWidth = 0, DesktopHeight = 0, WindowWidth = 0, WindowHeight = 0;
	float VirtualRatioX = 1.0f, VirtualRatioY = 1.0f;
	float VR_virtualratio = 0, VR_graphicsratio = 0;
	int VR_viewportx = 0, VR_viewporty = 0, VR_viewportw = 0, VR_viewporth = 0;
	float VR_originx = 0, VR_originy = 0;
	int UsingVirtualResolution = 0;
	float vxOff = 0, vyOff = 0;
	std::shared_ptr<TColor> ClsColor;
	int CustomMousePointer = 1;
	int screenShake = 100;
	float screenShakeRange = 0, screenShakeDelta = 0, screenShakeCounter = 0;
	int screenshake_viewportx = 0, screenshake_viewporty = 0, screenshake_viewportw = 0, screenshake_viewporth = 0;
	int FullScreenProcess = 0, FullScreenThread = 0, WindowedProcess = 0, WindowedThread = 0;
	int DataInAppBundle = 0;

	// Paths (GameSettings.cpp).
	int UseCorrectPath = 1;
	int CorrectPathID = 35;
	std::string SubPath = "Karnwyth/";
	std::string DataPrefix;
	std::string ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath, TextPath, LevelsPath, FontPath;

	// Audio (GameAudio.cpp).
	int Sound = 1, Music = 1, Speech = 1;
	int SoundVolume = 100, MusicVolume = 100, CustomMusicVolume = 0, SpeechVolume = 100;
	plat::SoundPtr MusicSample;
	plat::ChannelPtr MusicChannel;
	std::string MusicFileName = "none", MusicName = "none";
	int MusicLooped = 1, MusicRestart = 1, MusicStopped = 0;
	// 1 once a screen has asked for the track to play (MusicPlay), also while music was off; a track that was only
	// loaded, or was stopped, waits for its screen, so switching music on does not start it.
	int MusicAsked = 0;
	float MusicFadeIn = 50.0f, MusicFadeInCounter = 0, MusicFadeInDelay = 0, MusicFadeOut = 1000.0f,
	      MusicFadeOutCounter = 0;
	float PauseFadeLength = 100.0f, PauseFadeCounter = 0;
	int PauseFadeDirection = 0;
	plat::ChannelPtr SpecialChannel;
	int FadeMusic = 1;
	std::shared_ptr<TGameSound> EscapeSound;
	plat::ChannelPtr EscapeChannel;
	std::string SoundDriver = "FreeAudio";
	std::shared_ptr<TChannelArray> Channels;
	plat::ChannelPtr SpeechChannel;
	int SpeechStopped = 0;

	std::shared_ptr<TSprite> SpritePaused;
	int FirstTime = 1;
	int InstantExit = 0;
	int Fade = 1, NoFade = 0, NoDraw = 0;
	int Particles = 80;
	int PortalSplash = 0, PortalSplash2 = 0, IntroShow = 0;

	// Pause and suspend (GameLoop.cpp, GameGraphics.cpp).
	int Paused = 0;
	int DimWhenPaused = 1, PauseOnLossOfFocus = 0, PauseOnLossOfFullScreenFocus = 0;
	int PausedMusicState = 1, PausedSpeechState = 1;
	int Suspended = 0, SuspendOnLossOfFocus = 1;
	int BlockKeys = 0;
	// An Enter that went down while an Alt key was held, since ReadKeys last looked: it is the full-screen switch's and
	// counts as no Enter for the screens, however short the press was.
	int FullScreenKeyed = 0;
	int MaxLevels = 10;
	int TerminatedEvent = 0;
	TUserFunction TerminatedUserFunction = nullptr, UserExitKeyFunction = nullptr;
	int SuspendedEvent = 0;
	int IgnoreEscapeKey = 0, IgnoreFrameworkKeys = 0, IgnorePauseKey = 0, IgnoreDebugKey = 0;
	std::string OSVersion = "Mac OSX";
	int UseWindowedModeAfterCrash = 1;
	TUserFunction PausedUserFunction = nullptr, UnPauseUserFunction = nullptr, UserSuspendFunction = nullptr,
	              UserResumeFunction = nullptr;

	// Logic clock and the debug panel (GameLoop.cpp, GameGraphics.cpp).
	std::shared_ptr<TFixedRateLogic> FixedRateLogic;
	int Debug = 0;
	plat::ImageFontPtr DebugImageFont;
	int DebugImageFontGap = 12, DebugShadow = 1, DebugShowFPSOnly = 0;
	float DebugPanel = 0.4f;
	int Debug1 = 0, Debug2 = 0;
	float Debug3 = 0, Debug4 = 0;
	int DebugDisplayX = 0, DebugDisplayY = 0;
	std::shared_ptr<TDebugVar> LogicTime, DrawTime, CodeTime;
	std::shared_ptr<TFPSCounter> FPS;
	int GraphicPlacement = 0, gpX = 0, gpY = 0;
	int storedX = -1, storedY = -1;

	std::shared_ptr<TLoadingScreen> LoadingScreen;
	std::shared_ptr<TScreen> ExitScreen;
	std::shared_ptr<TGameFade> GameFade;
	std::shared_ptr<TMousePointer> Mouse;
	std::shared_ptr<THighScoreList> HighScores;
	std::shared_ptr<TProfile> CurrentProfile;
	std::string ProfileName;
	int Region = 0, SubRegion = 0;

	// Settings file, crash markers, paths and the profile folder (GameSettings.cpp).
	int Init(int driverChoice, int unused);
	int IniFill();
	int IniExtract();
	int IniUpdate(int flag);
	int IniUpdateAttempt(int flag);
	static int MakeGoodExit();
	static int MakeGoodExitAttempt();
	int CheckGoodExit();
	int CheckGoodExitAttempt();

	// Graphics mode, virtual resolution, shake, window and pause overlay (GameGraphics.cpp).
	int GraphicsCreate(int forceDX7);
	int CLSAllBuffers();
	int DisableVirtualResolution();
	int DoSetVirtualResolution(int clear);
	int ResetVRViewport();
	int OffsetOrigin(float x, float y);
	int RestoreOrigin();
	int ClearScreenshake();
	int EndScreenShake();
	int SetScreenShake(float range, float delta, float counter);
	int DoScreenShake();
	int ScreenShakeSetIniValue(int percent, int save);
	int RestoreVRViewPort();
	int NeedsCLSWidescreen();
	int CLSWidescreen();
	int SetDXDriver(int forceDX7);
	int DoMoveMouse(int x, int y);
	long GetActiveWindowSafe();
	int SetLeftBorderImage(const std::string& name);
	int SetRightBorderImage(const std::string& name);
	int SetPriority();
	int ToggleCustomMousePointer();
	int ToggleBorderless();
	int ToggleFullScreen();
	int ToggleWideScreen();
	int ToggleVSync();
	int SetDriver(int driver);
	int DebugReset();
	int DebugPrint();
	int SetGP(int x, int y);
	int CheckWindow();
	int SetWindowCoords();
	int SetClientCoords();
	int GameTerminated();
	int SpritePausedCreate(const std::shared_ptr<TGameImage>& image);
	int ShowPaused();

	// Data paths (GameSettings.cpp).
	int SetDefaultPaths();
	int SetSubPath(const std::string& path, int unused);
	int SetSubPathWrapper(const std::string& path, int unused);
	int ApplySubPath();
	int SetImagePath(const std::string& path);
	int SetSoundPath(const std::string& path);
	int SetMusicPath(const std::string& path);
	int SetSpeechPath(const std::string& path);
	int SetMenuPath(const std::string& path);
	int SetProfilePath(const std::string& path);
	int SetTextPath(const std::string& path);
	int SetLevelsPath(const std::string& path);
	int SetFontPath(const std::string& path);

	// Keys, pause and speed (GameLoop.cpp).
	int ReadKeys();
	int TogglePause();
	int FastOn();
	int FastOff();
	int SlowMotionOn();
	int SlowMotionOff();
	int SetFlipSync();
	int Pause();
	int UnPause();

	// Music, sound, speech and the channel pool (GameAudio.cpp).
	int MusicLoad(const std::string& name, int looped);
	int MusicSet(const plat::SoundPtr& sound, const std::string& name, int looped);
	int MusicIsPlaying();
	int MusicIsAudible();
	int MusicStop();
	int MusicPlay(int fadeIn, int customVolume, int silent);
	int MusicNone();
	int GetMusicVolume();
	float MusicFadeInCalc();
	float MusicFadeOutCalc();
	int MusicFadeInApply();
	int MusicFadeOutApply();
	int MusicFadeInManage();
	int MusicFadeOutManage();
	int MusicFadeOutSet(int ms);
	int MusicSetVolume(int percent, int save);
	int MusicChangeVolume(int delta);
	int ToggleMusic();
	int MusicOff();
	int MusicOn();
	float PauseFadeCalc();
	int PauseFadeApply();
	int PauseFadeManage();
	int ChannelsCreate(int count);
	int ChannelsKill();
	int ChangeSoundDriver(const std::string& name, int save);
	int SoundPlay(const plat::SoundPtr& sound);
	int SoundPlaySameChannel(plat::ChannelPtr& channel, const plat::SoundPtr& sound);
	int SoundPlayReturnChannel(plat::ChannelPtr& channel, const plat::SoundPtr& sound, float rate);
	int GameSoundPlay(plat::ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound, float pan);
	// The same at the given volume (0..1) in place of the sound's own: the pool plays its effects at the caller's
	// volume times its balance.
	int GameSoundPlay(plat::ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound, float pan, float volume);
	int SoundSetVolume(int percent, int save);
	int SoundChangeVolume(int delta);
	int ToggleSound();
	int SoundOff();
	int SoundOn();
	int SpeechStop();
	int SpeechPlay(const std::shared_ptr<TGameSound>& line, int interrupt);
	int SpeechSetVolume(int percent, int save);
	int SpeechChangeVolume(int delta);
	int SpeechOff();
	int SpeechOn();
	int StopChannels();
	int SetEscapeSound(const std::string& name);
	int EscapeSoundPlay();

	// The loading bar (GameLoading.cpp): one step, shown at most once per MinBarFrameMs.
	int MoveBar();
	int MinBarFrameMs = 16;
	// The clock time of the last bar shown.
	double LastBarFrame = -1000;

	// The screen fade and the switch (GameScreens.cpp).
	int Fading();
	int FadeOff();

	// The frame: ticks, events and drawing (GameLoop.cpp).
	int MainLogicLoop();
	int LogicWrapper();
	int DoPeekEvent();
	int ScreenDraw();
	int DoDrawWidescreenBorders();
	int PostDraw();

	int ScreenChange();

	int ParticlesSet(int percent, int save);
	int ParticlesChange(int step);
	float CalcAnimLength(int ms);
	float CalcAnimLengthFromFloat(float ms);
	int CalcMilliSecsFromFrames(int ticks, int useSpeed);

	// Stops and drops the audio channels at exit (Game.cpp).
	int Kill();

	int TakeScreenshot();
	int RestoreMouseCoords();

	// Profiles folder (GameSettings.cpp).
	int DeleteAllProfiles();
	// Whether the profile folder holds a player's profile; an unreadable folder holds none (and is reported, when
	// asked).
	int ProfileFolderInUse(bool reportFailure = true);

	// The settings file's path without ".ini": the per-user folder and the program's name.
	std::string SettingsFileName() const;
	// A crash marker's path: in the per-user folder, or in "data/" beside the program without it.
	std::string MarkerPath(const std::string& name) const;
};

inline std::shared_ptr<TGame> Game;
