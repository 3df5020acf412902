#pragma once
// The program's entry and its way out: the start-up that creates every long-lived object once in a fixed order,
// the single running copy, the game object's set-up, the frame loop, the last-resort report of an error that
// nothing caught, and the one exit sequence. ProgressMarker tells such a report where the program was.

#include <array>
#include <exception>
#include <functional>
#include <string>

inline int ProgressMarker = 0;
inline std::string GameVersion = "1.00";
inline std::string VersionLabel = "V1.00";
// The standard length of a screen fade in milliseconds.
inline int DefaultFadeMs = 500;
// The web page to open at exit, "" for none; only the title screen's dialogs set it.
inline std::string ExitURL;
// The number of hands of each chapter, index chapter - 1: one copy for the campaign screens, one for the HUD.
inline std::array<int, 11> HandsPerChapter{};
inline std::array<int, 11> HandsPerChapterHUD{};
inline int CompositionEnabled = 0;

// An error object thrown by the game's own code; the last-resort report shows its text without the marker.
class TGameError : public std::exception {
public:
	explicit TGameError(std::string text) : text_(std::move(text)) {}
	const char* what() const noexcept override { return text_.c_str(); }

private:
	std::string text_;
};

// Thrown by the start-up when the player asked to close the game before its loop runs (a window close or a
// termination signal during the splashes or the loading); MainBody ends the game through the clean exit sequence.
class TCloseRequested final : public std::exception {
public:
	const char* what() const noexcept override { return "close requested"; }
};
// Reads the system's events and throws TCloseRequested when a close has been asked for; the splashes and the loading
// steps call it, since the frame loop that normally answers a close has not started yet.
void LeaveIfCloseRequested();

// The entry: once per process; makes the program's folder the current folder and runs MainBody. argv0 may be null.
int MainInit(const char* argv0);
// The start-up, the frame loop and the last-resort handler; ends the process through EndGame.
int MainBody();

// Steps of the start-up, each usable on its own by tests.
void ClearInputTables();
void FillHandsPerChapter();
// Creates the long-lived objects in their fixed order.
void CreateLongLivedObjects();
// The single-copy check on the per-user folder: ends the process silently when another copy runs.
void CheckSingleCopy();
// Everything between the single-instance check and opening the graphics mode: the game object with its paths,
// crash detection, settings, audio and clock.
void CreateGame();

// The frame loop until MainLogicLoop asks to end.
void RunFrameLoop();
// Set once the exit sequence has begun: a report made on the way out must not start it again.
inline bool ExitStarted = false;
// The exit sequence without ending the process; it writes the clean-exit marker.
void ExitSequence();
[[noreturn]] void EndGame();
// Runs `body` (the graphics, the start-up and the frame loop) and ends the game through EndGame: also after a close
// asked for before the loop ran, and after an error that nothing caught, once it has been reported.
[[noreturn]] void RunGuarded(const std::function<void()>& body);
void KillGame();
void SetupGame();
void CheckOldVersionData();
void DeleteOldVersionData();
// True for a settings version of an early build ("0.00" to "0.09"), whose data must be cleaned up once.
bool IsOldVersion(const std::string& version);
// Opens ExitURL after closing the graphics; only http and https addresses are opened, never through a shell.
int OpenExitURL();
// The text of an error that nothing caught: a platform run-time error gets "(" marker ") " before its text.
std::string UncaughtErrorText(const std::exception& error);
void ShowUncaughtError(const std::exception& error);

// A test-only switch of the program: after this many frames it pushes a window-close event (0: never).
inline int CloseAfterFrames = 0;
// A test-only switch of the program: every this many frames it pushes an Esc key press (0: never).
inline int EscapeAfterFrames = 0;
// A test-only switch of the program: after this many frames it pushes a press of the pause key (0: never).
inline int PauseAfterFrames = 0;
// A test-only switch of the program: after this many frames it saves a screenshot in the per-user folder (0: never).
inline int ScreenshotAfterFrames = 0;
// A test-only switch of the program: 1 leaves the splashes out of the start-up, so that a test that is not about
// them starts the game in the time of its loading alone.
inline int SkipSplashScreens = 0;
// The frame the loop is drawing, counted from 1; 0 before the loop starts.
inline int FrameNumber = 0;
