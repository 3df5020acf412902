// Karnwyth: the program. Two switches exist for the headless tests only: "--frames N" asks the window to close
// after N frames and "--escape-after N" presses Esc after N frames, both through the game's real exit paths.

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
	}
	return MainInit(argc > 0 ? argv[0] : nullptr);
}
