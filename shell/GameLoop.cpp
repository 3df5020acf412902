// TGame: one frame of the fixed-rate loop (its ticks, the event pump and the framework's keys), pause and speed,
// the frame's drawing and flip, and the conversion of lengths in milliseconds into ticks.

#include "shell/Game.h"

#include "platform/Desktop.h"
#include "platform/Input.h"
#include "shell/DrawHelpers.h"
#include "shell/FixedRateLogic.h"
#include "shell/GameImage.h"
#include "shell/GameFade.h"
#include "shell/InputHelpers.h"
#include "shell/InputTables.h"
#include "shell/MainBody.h"
#include "shell/NumberHelpers.h"
#include "shell/Profile.h"
#include "shell/Screen.h"
#include "shell/SystemServices.h"
#include "toolkit/MousePointer.h"

#include <cmath>
#include <cstdio>
#include <utility>

int TGame::MainLogicLoop() {
	FixedRateLogic->Calc();
	if (NoTiming) FixedRateLogic->NumTicks = NoTimingTicks;
	LogicTime->Start();
	double ticks = FixedRateLogic->NumTicks;
	int whole = static_cast<int>(std::floor(ticks));
	for (int tick = 0; tick < whole; tick++) {
		FixedRateLogic->SetDelta(1.0f);
		if (LogicWrapper() == -1) return -1;
	}
	double fraction = std::fmod(ticks, 1.0);
	if (fraction > 0) {
		FixedRateLogic->SetDelta(static_cast<float>(fraction));
		if (LogicWrapper() == -1) return -1;
	}
	LogicTime->Calc();
	return 1;
}

int TGame::LogicWrapper() {
	Mouse->ClearMouseHit();
	Mouse->Manage();
	DoPeekEvent();
	ReadKeys();
	if (InstantExit) return -1;
	if (Paused || Suspended) return 0;
	GameFade->Manage();
	DoScreenShake();
	if (!Fading() || GameFade->AllowAnim) {
		ScreenChange();
		if (FreezeLogicDuringFade == 0 || !Fading() || GameFade->AllowAnim) CurrentTScreen->Logic();
		// With fades off a destination chosen by this tick's logic takes effect within the tick.
		if (Fade == 0) ScreenChange();
	}
	return 1;
}

namespace {

bool WindowsKeyDown() {
	return GameKeyDown(plat::VK_LWIN) || GameKeyDown(plat::VK_RWIN);
}

// Whether the key just pressed is the last of the switch's keys to go down, Enter being held when Alt goes down, or
// Windows, Shift and F all held with this one.
bool CompletesFullScreenKeys(int key) {
	if (key == plat::VK_LMENU || key == plat::VK_RMENU) return GameKeyDown(plat::VK_RETURN);
	const bool windowsKeys =
	    key == plat::VK_LWIN || key == plat::VK_RWIN || key == plat::VK_LSHIFT || key == plat::VK_RSHIFT || key == 'F';
	return windowsKeys && WindowsKeyDown() && ShiftDown() && GameKeyDown('F');
}

} // namespace

int TGame::DoPeekEvent() {
	// The wheel's movement is that of this tick, every notch of it: a turn made where nothing reads it must not
	// scroll a list that opens later.
	Mouse->zSpeed = 0;
	plat::Event event;
	while (plat::PollEvent(event)) {
		switch (event.id) {
		case plat::EVENT_MOUSEMOVE:
			if (!UsingVirtualResolution) {
				Mouse->x = event.x;
				Mouse->y = event.y;
			} else {
				Mouse->x = static_cast<int>(RoundToInt(event.x * VirtualRatioX) - vxOff);
				Mouse->y = static_cast<int>(RoundToInt(event.y * VirtualRatioY) - vyOff);
				// In full screen the game's own pointer stays on the picture, and the system's follows it.
				if (FullScreen && WideScreen && CustomMousePointer) {
					float fx = event.x * VirtualRatioX - vxOff, fy = event.y * VirtualRatioY - vyOff;
					if (std::ceil(fx) < 0) {
						Mouse->x = 0;
						DoMoveMouse(Mouse->x, Mouse->y);
					}
					if (std::ceil(fy) < 0) {
						Mouse->y = 0;
						DoMoveMouse(Mouse->x, Mouse->y);
					}
					if (std::floor(fx) > VirtualWidth - 1) {
						Mouse->x = VirtualWidth - 1;
						DoMoveMouse(Mouse->x, Mouse->y);
					}
					if (std::floor(fy) > VirtualHeight - 1) {
						Mouse->y = VirtualHeight - 1;
						DoMoveMouse(Mouse->x, Mouse->y);
					}
				}
			}
			break;
		case plat::EVENT_MOUSEDOWN:
			Mouse->ClearMouseHit();
			if (event.data == 1) {
				Mouse->b1 = 1;
				Mouse->h1++;
			} else if (event.data == 2) {
				Mouse->b2 = 1;
				Mouse->h2++;
			} else if (event.data == 3) {
				Mouse->b3 = 1;
				Mouse->h3++;
			}
			Mouse->CalcButtonTotals();
			break;
		case plat::EVENT_MOUSEUP:
			if (event.data == 1) Mouse->b1 = 0;
			if (event.data == 2) Mouse->b2 = 0;
			if (event.data == 3) Mouse->b3 = 0;
			Mouse->CalcButtonTotals();
			break;
		case plat::EVENT_MOUSEWHEEL:
			Mouse->zSpeed += event.data;
			Mouse->z += event.data;
			break;
		case plat::EVENT_KEYDOWN:
			// Alt held and Enter pressed is the full-screen switch, even when both were let go before this tick: the
			// Enter is the switch's alone, so no screen sees it as a hit or as held, and what the system repeats of
			// it while it stays held is the same press, which switches once.
			if (event.data == plat::VK_RETURN && event.altHeld) {
				if (!event.repeat) FullScreenKeyed = 1;
				break;
			}
			if (event.data >= 0 && event.data < 256) {
				const auto key = static_cast<size_t>(event.data);
				KeyDownStates[key] = 1;
				if (!KeyHeldOver[key]) KeyHitCounts[key]++;
			}
			// The switch's other keys switch on the press that completes them, never again while they stay held.
			if (!event.repeat && CompletesFullScreenKeys(event.data)) FullScreenKeyed = 1;
			break;
		case plat::EVENT_KEYUP:
			if (event.data >= 0 && event.data < 256)
				KeyDownStates[static_cast<size_t>(event.data)] = KeyHeldOver[static_cast<size_t>(event.data)] = 0;
			break;
		case plat::EVENT_KEYCHAR:
			if (TypedCharsWritten - TypedCharsRead < 256) {
				TypedChars[static_cast<size_t>(TypedCharsWritten % 256)] = event.data;
				TypedCharsWritten++;
			}
			break;
		case plat::EVENT_APPTERMINATE:
		case plat::EVENT_WINDOWCLOSE:
			TerminatedEvent = 1;
			break;
		case plat::EVENT_APPSUSPEND:
			if (SuspendOnLossOfFocus) SuspendedEvent = 1;
			break;
		case plat::EVENT_APPRESUME:
			SuspendedEvent = 0;
			break;
		default:
			break;
		}
	}
	if (!FullScreen && Suspended && SuspendedEvent && plat::WindowHasFocus()) SuspendedEvent = 0;
	return 0;
}

namespace {

// The exit-key combination and its Ctrl twin among the framework keys.
void ExitKeyPressed(TGame& game) {
	game.InstantExit = 1;
	if (game.UserExitKeyFunction) game.UserExitKeyFunction();
	if (game.CurrentProfile && game.CurrentTScreen && game.CurrentTScreen->name == "game") game.CurrentProfile->Save();
}

} // namespace

int TGame::ReadKeys() {
	// Taken at once, so that a switch asked for while the keys are blocked is dropped rather than made later.
	const int fullScreenKeyed = std::exchange(FullScreenKeyed, 0);
	if (CheckWindow() == -1) {
		if (!FadeOnExit) return -1;
		InstantExit = 0;
		GameFade->Init(static_cast<float>(DefaultFadeMs), 1, MusicChannel, 1, 0, nullptr);
		DestinationTScreen = ExitScreen;
	}
	if (Paused && Mouse->GetMh(1)) TogglePause();
	if (BlockKeys) return 0;
	if (!IgnorePauseKey && GameKeyHit(KeyPause)) TogglePause();

	if (GameKeyHit(plat::VK_ESCAPE)) {
		if (Fading()) {
			if (!GameFade->Out) {
				GameFade->FadeInAborted = 1;
				GameFade->AbortKey = 0;
			}
			GameFade->Finish();
		} else if (Paused) {
			Paused = 0;
			UnPause();
			FlushInput();
		} else if (!IgnoreEscapeKey) {
			EscapeSoundPlay();
			int ms = CurrentTScreen->SetEscDestination();
			if (ms == 0) ms = DefaultFadeMs;
			GameFade->Init(static_cast<float>(ms), 1, FadeMusic ? MusicChannel : nullptr, 0, 0, nullptr);
			FadeMusic = 1;
		} else {
			// The screen reads the Esc hit itself.
			KeyHitCounts[plat::VK_ESCAPE] = 1;
		}
	}

	if (fullScreenKeyed) {
		// A key of the switch still held presses nothing on the screen that follows: its repeats are the switch's.
		GameHoldKeyUntilReleased(plat::VK_RETURN);
		GameHoldKeyUntilReleased('F');
		ToggleFullScreen();
		GameFlushKeys();
	}
	if (GameKeyDown('Q') && WindowsKeyDown()) ExitKeyPressed(*this);

	if (!IgnoreFrameworkKeys) {
		if (GameKeyHit(KeyVolumeDown)) {
			SoundChangeVolume(-10);
			MusicChangeVolume(-10);
			SpeechChangeVolume(-10);
			GameFlushKeys();
		}
		if (GameKeyHit(KeyVolumeUp)) {
			SoundChangeVolume(10);
			MusicChangeVolume(10);
			SpeechChangeVolume(10);
			GameFlushKeys();
		}
		if (GameKeyDown(KeyQuit) && CtrlDown()) ExitKeyPressed(*this);
		if (GameKeyHit(KeyFullScreen)) {
			ToggleFullScreen();
			GameFlushKeys();
		}
		if (GameKeyHit(KeyMinimise)) {
			MinimiseWindow();
			FlipScreen();
			GameFlushKeys();
		}
		if (GameKeyHit(KeyMusic)) {
			ToggleMusic();
			GameFlushKeys();
		}
		if (GameKeyHit(KeySound)) {
			ToggleSound();
			GameFlushKeys();
		}
		if (Debug && GameKeyHit(KeyFast)) {
			if (!Fast) {
				FastOn();
				SlowMotionOff();
			} else {
				FastOff();
			}
			GameFlushKeys();
		}
		if (Debug && GameKeyHit(KeySlowMotion)) {
			if (!SlowMotion) {
				SlowMotionOn();
				FastOff();
			} else {
				SlowMotionOff();
			}
			GameFlushKeys();
		}
		if (GameKeyHit(KeyScreenshot)) TakeScreenshot();
		if (Debug && GameKeyHit(KeyFlipSync)) {
			FlipSync = FlipSync == 1 ? -1 : (FlipSync == -1 ? 0 : 1);
			GameFlushKeys();
		}
		if (Debug && GameKeyHit(KeyNoTiming)) {
			NoTiming = !NoTiming;
			GameFlushKeys();
		}
		if (GameKeyHit(KeyVSync)) {
			ToggleVSync();
			GameFlushKeys();
		}
		if (GameKeyHit(KeyDriver)) {
			SetDriver(Driver == 0 ? 1 : 0);
			GameFlushKeys();
		}
		if (GameKeyHit(KeySoundDriver)) {
			std::string next = "FreeAudio";
			if (SoundDriver == "FreeAudio")
				next = "DirectSound";
			else if (SoundDriver == "DirectSound")
				next = "OpenAL Generic Software";
			ChangeSoundDriver(next, 1);
			GameFlushKeys();
		}
		if (GameKeyHit(KeyStoreMouse)) {
			storedX = Mouse->x;
			storedY = Mouse->y;
		}
		if (GameKeyHit(KeyPrintMouse)) {
			std::printf("%d,%d\n", Mouse->x, Mouse->y);
			EscapeSoundPlay();
		}
	}

	if (!IgnoreDebugKey) {
		if (GameKeyHit(KeyDebug)) {
			Debug = !Debug;
			if (Debug) {
				DebugReset();
				LogicTime->Start();
				DebugShowFPSOnly = ShiftDown() ? 1 : 0;
			}
			GameFlushKeys();
		}
		if (GraphicPlacement) {
			if (GameKeyHit(plat::VK_LEFT)) gpX--;
			if (GameKeyHit(plat::VK_RIGHT)) gpX++;
			if (GameKeyHit(plat::VK_UP)) gpY--;
			if (GameKeyHit(plat::VK_DOWN)) gpY++;
		}
	}

	if (!Paused && !Suspended) CurrentTScreen->SpecificKeys();
	return 1;
}

int TGame::TogglePause() {
	Paused = !Paused;
	if (Paused)
		Pause();
	else
		UnPause();
	FlushInput();
	return 0;
}

int TGame::Pause() {
	PausedMusicState = Music;
	PausedSpeechState = Speech;
	if (Music) MusicOff();
	if (Speech) SpeechOff();
	if (PausedUserFunction) PausedUserFunction();
	SetProcessPriority(0, 0);
	return 0;
}

int TGame::UnPause() {
	if (PausedMusicState == 1) MusicOn();
	if (PausedSpeechState == 1) SpeechOn();
	if (UnPauseUserFunction) UnPauseUserFunction();
	SetPriority();
	FixedRateLogic->Init();
	return 0;
}

int TGame::FastOn() {
	Fast = 1;
	LastFlipSync = FlipSync;
	FlipSync = 0;
	FixedRateLogic->Init();
	FixedRateLogic->HistoryClear();
	return 0;
}

int TGame::FastOff() {
	if (Fast != 1) return 0;
	Fast = 0;
	FlipSync = LastFlipSync;
	FixedRateLogic->Init();
	FixedRateLogic->HistoryClear();
	return 0;
}

int TGame::SlowMotionOn() {
	SlowMotion = 1;
	CurrentSpeed = SlowMotionSpeed;
	FixedRateLogic->Framerate = static_cast<float>(FixedRateLogic->FramerateDefault) * SlowMotionSpeed;
	FixedRateLogic->CalcMS();
	FixedRateLogic->Init();
	return 0;
}

int TGame::SlowMotionOff() {
	SlowMotion = 0;
	CurrentSpeed = 1.0f;
	FixedRateLogic->Framerate = static_cast<float>(FixedRateLogic->FramerateDefault);
	FixedRateLogic->CalcMS();
	FixedRateLogic->Init();
	return 0;
}

int TGame::SetFlipSync() {
	FlipSync = VSync ? 1 : 0;
	return 0;
}

int TGame::ScreenDraw() {
	DrawTime->Start();
	if (NoDraw) {
		NoDraw = 0;
		return 0;
	}
	if (NeedsCLSWidescreen())
		CLSWidescreen();
	else
		plat::Cls();
	DoDrawWidescreenBorders();
	if (CurrentTScreen) CurrentTScreen->Draw();
	if (!GameFade->Active) ShowPaused();
	if (FadeMouse) Mouse->Draw();
	GameFade->Draw();
	if (GameFade->Active) ShowPaused();
	if (!FadeMouse) Mouse->Draw();
	DrawTime->Calc();
	DebugPrint();
	PostDraw();
	return 0;
}

int TGame::DoDrawWidescreenBorders() {
	if (!UsingVirtualResolution || !FullScreen || !DrawWidescreenBorders) return 0;
	if (!LeftBorderImage && !RightBorderImage) return 0;
	if (!(VR_graphicsratio > VR_virtualratio)) return 0;
	ResetVRViewport();
	if (LeftBorderImage && LeftBorderImage->image)
		plat::DrawImage(*LeftBorderImage->image, static_cast<float>(VR_viewportx - LeftBorderImage->image->width), 0);
	if (RightBorderImage && RightBorderImage->image)
		plat::DrawImage(*RightBorderImage->image, static_cast<float>(VR_viewportx + VirtualWidth - 3), 0);
	RestoreVRViewPort();
	return 0;
}

// The renderer's present already waits for the card where a flip has to, so no driver switch is set first.
int TGame::PostDraw() {
	if (Driver == 1 && FullScreen) SyncGraphics();
	FlipScreen();
	if (!FullScreen && (DriverDX9 || Driver == 1)) DwmFlushIfComposited();
	return 0;
}

float TGame::CalcAnimLength(int ms) {
	return static_cast<float>(ms) / FixedRateLogic->MS / CurrentSpeed;
}

float TGame::CalcAnimLengthFromFloat(float ms) {
	return ms / FixedRateLogic->MS / CurrentSpeed;
}

int TGame::CalcMilliSecsFromFrames(int ticks, int useSpeed) {
	return static_cast<int>(static_cast<float>(ticks) * FixedRateLogic->MS * (useSpeed ? CurrentSpeed : 1.0f));
}

int TGame::ParticlesSet(int percent, int save) {
	Particles = percent;
	ClampPercent(Particles);
	if (save == 1) {
		IniUpdate(1);
		FixedRateLogic->Init();
	}
	return 0;
}

int TGame::ParticlesChange(int step) {
	Particles += step;
	ClampPercent(Particles);
	IniUpdate(1);
	FixedRateLogic->Init();
	return 0;
}

int TGame::TakeScreenshot() {
	SaveScreenshot(UseCorrectPath ? SubPath : std::string());
	GameFlushKeys();
	FixedRateLogic->Init();
	return 0;
}

int TGame::RestoreMouseCoords() {
	if (FullScreen) {
		Mouse->x = ClampInt(Mouse->x, 0, VirtualWidth - 1);
		Mouse->y = ClampInt(Mouse->y, 0, VirtualHeight - 1);
	}
	DoMoveMouse(Mouse->x, Mouse->y);
	return 0;
}
