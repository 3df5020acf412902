// Karnwyth: the program. Four switches exist for the headless tests only: "--frames N" asks the window to close
// after N frames and "--escape-after N" presses Esc after N frames, both through the game's real exit paths;
// "--pause-after N" presses the pause key after N frames and "--screenshot-after N" saves a screenshot after N
// frames, so that a test can look at what the display shows.

#include "shell/MainBody.h"
#include "shell/TextHelpers.h"

#include <string>

int main(int argc, char** argv) {
	for (int i = 1; i + 1 < argc; i++) {
		std::string option = argv[i];
		if (option == "--frames")
			CloseAfterFrames = StringToInt(argv[++i]);
		else if (option == "--escape-after")
			EscapeAfterFrames = StringToInt(argv[++i]);
		else if (option == "--pause-after")
			PauseAfterFrames = StringToInt(argv[++i]);
		else if (option == "--screenshot-after")
			ScreenshotAfterFrames = StringToInt(argv[++i]);
	}
	return MainInit(argc > 0 ? argv[0] : nullptr);
}
