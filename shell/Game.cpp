// TGame: construction with the owned objects, and the release of the audio channels at exit.

#include "shell/Game.h"

#include "shell/FixedRateLogic.h"
#include "shell/GameFade.h"
#include "shell/HighScoreList.h"
#include "shell/IniFile.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/Screen.h"
#include "toolkit/MousePointer.h"

// The initialisers follow the declaration order in Game.h. The channel pool, the current profile
// and the current, destination and last screens start null, so code that uses them has to test
// first.
TGame::TGame()
    : Ini(std::make_shared<TIniFile>()), VersionNumber(GameVersion),
      FixedRateLogic(std::make_shared<TFixedRateLogic>()), LogicTime(std::make_shared<TDebugVar>()),
      DrawTime(std::make_shared<TDebugVar>()), CodeTime(std::make_shared<TDebugVar>()),
      FPS(std::make_shared<TFPSCounter>()), LoadingScreen(std::make_shared<TLoadingScreen>()),
      ExitScreen(std::make_shared<TExitScreen>()), GameFade(std::make_shared<TGameFade>()),
      Mouse(std::make_shared<TMousePointer>()), HighScores(std::make_shared<THighScoreList>()) {}

int TGame::Kill() {
	// The loop takes addresses so that the members themselves are cleared, not copies of the
	// handles. Null channels are skipped, which makes a second call harmless.
	for (plat::ChannelPtr* channel : {&MusicChannel, &SpeechChannel, &EscapeChannel}) {
		if (*channel) (*channel)->Stop();
		*channel = nullptr;
	}
	return ChannelsKill();
}
