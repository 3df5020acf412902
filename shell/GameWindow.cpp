// TGame: the window's life once per tick (a close request, focus lost and regained, the music's end), the pause
// overlay and the developer's debug panel.

#include "shell/Game.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/FixedRateLogic.h"
#include "shell/ImageBank.h"
#include "shell/InputHelpers.h"
#include "shell/Profile.h"
#include "shell/Screen.h"
#include "toolkit/MousePointer.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextCursor.h"

#include <string>
#include <vector>

namespace {

constexpr float DIM_ALPHA = 0.5f;
constexpr float DEBUG_PANEL_WIDTH = 350;
constexpr int DEBUG_LINE_HEIGHT = 12;

std::string OnOff(int flag) {
	return flag ? " (on)" : " (off)";
}

std::string Size(int width, int height) {
	return std::to_string(width) + "x" + std::to_string(height);
}

// The panel's lines in groups, a blank line between groups.
std::vector<std::string> DebugLines(TGame& game) {
	using std::to_string;
	// The short display returns before the mouse is looked at; the full panel below needs
	// game.Mouse to exist.
	if (game.DebugShowFPSOnly) return {game.FPS->GetDisplay()};
	std::string driver = game.Driver == 1
	                         ? "Gfx Driver = OpenGL"
	                         : std::string("Gfx Driver = DirectX ") + " (using DX" + (game.DriverDX7 ? "7)" : "9)");
	const auto& mouse = *game.Mouse;
	std::vector<std::string> lines = {
	    game.FPS->GetDisplay(),
	    "VSync   " + to_string(game.VSync),
	    "Desk Hz " + to_string(game.DesktopRefreshRate),
	    "Game Hz " + to_string(game.GameRefreshRate),
	    "",
	    game.FixedRateLogic->GetDisplay(),
	    game.LogicTime->GetDisplay(),
	    game.DrawTime->GetDisplay(),
	    game.CodeTime->GetDisplay(),
	    "",
	    "Fast    " + to_string(game.Fast),
	    "Slow    " + to_string(game.SlowMotion),
	    "Timing  " + to_string(game.NoTiming ? 0 : 1),
	    "",
	    "Os Version = " + game.OSVersion,
	    driver,
	    "Snd Driver = " + game.SoundDriver,
	    // Nothing is garbage collected; the pictures held by the image registry are what grows.
	    "GC Memory  = " + to_string(ImageBank ? ImageBank->CalcRAM() : 0) + "K",
	    "Music Vol.  = " + to_string(game.MusicVolume) + OnOff(game.Music),
	    "Sound Vol.  = " + to_string(game.SoundVolume) + OnOff(game.Sound),
	    "Speech Vol. = " + to_string(game.SpeechVolume) + OnOff(game.Speech),
	    "",
	    "Current Screen = " + (game.CurrentTScreen ? game.CurrentTScreen->name : std::string()),
	    "Desktop Size   = " + Size(game.DesktopWidth, game.DesktopHeight),
	    "Screen Size    = " + Size(plat::GraphicsWidth(), plat::GraphicsHeight()),
	    "Window Size    = " + Size(game.WindowWidth, game.WindowHeight),
	    "Full Screen        = " + to_string(game.FullScreen ? 1 : 0),
	    "Virtual Resolution = " + to_string(game.UsingVirtualResolution ? 1 : 0),
	    "Virtual Offset     = " + to_string(static_cast<int>(game.vxOff)) + "," +
	        to_string(static_cast<int>(game.vyOff)),
	    "Using Desktop Res. = " + to_string(game.UseDesktopResolution ? 1 : 0),
	    "Correct Aspect     = " + to_string(game.WideScreen ? 1 : 0),
	    "Borderless Window  = " + to_string(game.BorderlessWindow ? 1 : 0),
	    "",
	    "Debug1 = " + to_string(game.Debug1),
	    "Debug2 = " + to_string(game.Debug2),
	    "Debug3 = " + to_string(game.Debug3),
	    "Debug4 = " + to_string(game.Debug4),
	    "",
	    "Stored Coords = " + to_string(game.storedX) + "," + to_string(game.storedY),
	    "Mouse X = " + to_string(mouse.x) + " (Diff = " + to_string(mouse.x - game.storedX) + ")",
	    "Mouse Y = " + to_string(mouse.y) + " (Diff = " + to_string(mouse.y - game.storedY) + ")",
	};
	// These two lines appear only in placement mode. The panel takes its height from the number of
	// lines, so a line may be added here without changing any size.
	if (game.GraphicPlacement) {
		lines.push_back("Gfx P X = " + to_string(game.gpX));
		lines.push_back("Gfx P Y = " + to_string(game.gpY));
	}
	return lines;
}

} // namespace

// Returns -1 when the game is to end and 1 otherwise. SuspendedEvent tells what the window
// reported and Suspended what has been acted on; each branch runs only while the two differ and
// ends by making them agree, so a loss or return of focus is handled once, not on every tick.
int TGame::CheckWindow() {
	if (GameTerminated() == -1) return -1;
	if (SuspendedEvent && !Suspended) {
		// A game that is already paused is left as it is: neither this test nor the next one calls
		// Pause() for it. Setting Paused here also keeps the test below from calling Pause() a
		// second time.
		if ((PauseOnLossOfFocus || (PauseOnLossOfFullScreenFocus && FullScreen)) && !Paused) {
			Paused = 1;
			Pause();
		}
		// Unpaused, the game still falls silent and drops its priority as a pause does.
		if (!Paused) Pause();
		// Suspended changes before the user's function runs, here and on the way back, so both
		// functions already see the new state.
		Suspended = 1;
		if (UserSuspendFunction) UserSuspendFunction();
	} else if (!SuspendedEvent && Suspended) {
		// In full screen on the DirectX 7 driver the graphics are created anew, before any sound
		// returns or the resume function runs.
		if (DriverDX7 && FullScreen) GraphicsCreate(AlwaysForceDX7);
		// Focus alone does not lift a pause: if the game was paused, by the player or by the loss
		// of focus above, sound and priority stay down. Otherwise only the channels whose saved
		// state is 1 are switched on again.
		if (!Paused) {
			if (PausedMusicState == 1) MusicOn();
			if (PausedSpeechState == 1) SpeechOn();
			SetPriority();
		}
		FixedRateLogic->Init();
		Suspended = 0;
		if (UserResumeFunction) UserResumeFunction();
		// Flushed last, so that input gathered while the window was away, or during the resume
		// function, does not reach the game. It also clears the held keys, whose release may have
		// gone to another window.
		FlushInput();
	}
	// Channels are examined only while the game runs, so one silenced by a pause cannot be taken
	// for one that has ended. The stopped flags are only raised here; whoever acts on them has to
	// clear them. A looped track never raises its flag.
	if (!Suspended && !Paused) {
		if (Music == 1 && !MusicLooped && MusicChannel && !MusicChannel->Playing()) MusicStopped = 1;
		if (Speech == 1 && SpeechChannel && !SpeechChannel->Playing()) SpeechStopped = 1;
		MusicFadeInManage();
		MusicFadeOutManage();
	}
	// In the background each call gives up about a millisecond, so that the waiting loop does not
	// keep the processor busy.
	if (Suspended) plat::Delay(1);
	return 1;
}

// Returns 1 to go on and -1 to end. The request is cleared before the user's function is asked, so
// when that function refuses by returning nonzero, the game goes on until a new close request
// arrives.
int TGame::GameTerminated() {
	if (!TerminatedEvent) return 1;
	TerminatedEvent = 0;
	if (TerminatedUserFunction && TerminatedUserFunction()) return 1;
	InstantExit = 1;
	// The profile is saved on the way out only from the screen named "game"; leaving from another
	// screen writes nothing here.
	if (CurrentProfile && CurrentTScreen && CurrentTScreen->name == "game") CurrentProfile->Save();
	return -1;
}

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
	SpritePaused = TSprite::Create(image, 0, 0);
	SpritePaused->Centre();
	return 0;
}

// Has to be called after the scene is drawn, because the dimming lies over whatever is already
// there. Without a sprite from SpritePausedCreate neither the dimming nor the picture appears.
int TGame::ShowPaused() {
	if (!(Paused || Suspended) || !SpritePaused) return 0;
	plat::SetBlend(plat::ALPHABLEND);
	if (DimWhenPaused) {
		plat::SetColor(0, 0, 0);
		// Black at half alpha halves what lies beneath: a channel of 200 becomes 100.
		plat::SetAlpha(DIM_ALPHA);
		plat::DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
	}
	// Colour and alpha are drawing state that lasts, so the black and the half alpha of the
	// dimming are undone before the picture is drawn.
	plat::SetColor(255, 255, 255);
	plat::SetAlpha(1);
	SpritePaused->Draw();
	return 0;
}

int TGame::DebugReset() {
	FixedRateLogic->maximum = 0;
	LogicTime->Init();
	DrawTime->Init();
	CodeTime->Init();
	FPS->Init();
	return 0;
}

// Drawn only while Debug is on; its key is switched off in the shipped build.
int TGame::DebugPrint() {
	if (Debug != 1) return 0;
	// The rate is brought up to date before DebugLines reads it, so it is worked out here only
	// while the panel is on.
	FPS->Calc();
	std::vector<std::string> lines = DebugLines(*this);
	const float x = static_cast<float>(DebugDisplayX), y = static_cast<float>(DebugDisplayY);
	plat::SetBlend(plat::ALPHABLEND);
	plat::SetColor(0, 0, 0);
	plat::SetAlpha(DebugPanel);
	// The box starts 5 pixels left of and above the text, and the extra 10 in its height leave 5
	// below: a single line gives 12 * 1 + 10 = 22. The width is fixed, so a very long line runs
	// past it.
	plat::DrawRect(x - 5, y - 5, DEBUG_PANEL_WIDTH, static_cast<float>(DEBUG_LINE_HEIGHT * lines.size() + 10));
	plat::SetAlpha(1);
	plat::SetColor(255, 255, 255);
	plat::SetImageFont(DebugImageFont);
	TTextCursor cursor;
	cursor.Init(DebugDisplayX, DebugDisplayY, DebugImageFontGap);
	for (const auto& line : lines)
		cursor.OutputNL(line);
	return 0;
}

// Keeps the point that the debug panel shows as Gfx P while GraphicPlacement is on.
int TGame::SetGP(int x, int y) {
	gpX = x;
	gpY = y;
	return 0;
}
