// Karnwyth: the program. Seven switches exist for the headless tests only: "--no-splashes" starts without the
// splashes; "--frames N" asks the window to close after N frames and "--escape-after N" presses Esc every N frames,
// both through the game's real exit paths; "--pause-after N" presses the pause key after N frames and
// "--screenshot-after N" saves a screenshot after N frames, so that a test can look at what the display shows;
// "--screenshot-at WHEN FILE" saves the picture about to be shown as a PNG file: WHEN is a frame of the loop (N),
// the first loading frame at or after step N of the loading bar ("bar:N"), the Nth flip of the whole run ("flip:N",
// splashes included) or the Nth frame that a screen of that name shows with no fade running ("screen:NAME:N");
// "--display-note FILE" writes, once the first frame has been shown, which renderer drew it, whether it reached the
// screen through OpenGL and whether an OpenGL library was loaded at all, as they really are ("raster, shown without
// OpenGL, OpenGL not loaded").

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/WindowProbe.h"
#include "shell/DrawHelpers.h"
#include "shell/Game.h"
#include "shell/LoadingBar.h"
#include "shell/LoadingScreen.h"
#include "shell/MainBody.h"
#include "shell/Screen.h"
#include "shell/TextHelpers.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

struct Screenshot {
	std::string kind; // "frame", "bar", "flip" or "screen"
	std::string screen;
	int at = 0;
	int seen = 0; // frames of the named screen so far
	std::string file;
	bool taken = false;
};

std::vector<Screenshot> Screenshots;
int Flips = 0;
std::string DisplayNote;

void BeforeFlip() {
	Flips++;
	// Before the second flip, the first frame has been shown.
	if (Flips == 2 && !DisplayNote.empty())
		std::ofstream(DisplayNote) << plat::CurrentRenderer().Name() << ", shown "
		                           << (plat::detail::ShownThroughOpenGl() ? "through" : "without") << " OpenGL, OpenGL "
		                           << (plat::detail::OpenGlLoaded() ? "loaded\n" : "not loaded\n");
	int bar = 0;
	if (Game && Game->LoadingScreen && Game->LoadingScreen->LoadingBar)
		bar = Game->LoadingScreen->LoadingBar->CurrentStep;
	for (Screenshot& shot : Screenshots) {
		int now = FrameNumber;
		// The bar is not drawn at every step: its shot is the first drawn at or after that step.
		if (shot.kind == "bar") now = FrameNumber == 0 && bar >= shot.at ? shot.at : 0;
		if (shot.kind == "flip") now = Flips;
		if (shot.kind == "screen") {
			bool showing =
			    FrameNumber > 0 && Game->CurrentTScreen && Game->CurrentTScreen->name == shot.screen && !Game->Fading();
			now = showing ? ++shot.seen : 0;
		}
		if (shot.taken || now != shot.at) continue;
		shot.taken = true;
		if (auto picture = plat::GrabBackBuffer()) plat::SavePixmapPNG(*picture, shot.file);
	}
}

Screenshot ParseScreenshot(const std::string& when, const std::string& file) {
	Screenshot shot;
	shot.file = file;
	size_t colon = when.find(':');
	shot.kind = colon == std::string::npos ? "frame" : when.substr(0, colon);
	std::string rest = colon == std::string::npos ? when : when.substr(colon + 1);
	if (shot.kind == "screen") {
		size_t second = rest.find(':');
		shot.screen = rest.substr(0, second);
		rest = second == std::string::npos ? "" : rest.substr(second + 1);
	}
	shot.at = StringToInt(rest);
	return shot;
}

} // namespace

int main(int argc, char** argv) {
	for (int i = 1; i < argc; i++) {
		std::string option = argv[i];
		auto number = [&] { return i + 1 < argc ? StringToInt(argv[++i]) : 0; };
		if (option == "--no-splashes")
			SkipSplashScreens = 1;
		else if (option == "--frames")
			CloseAfterFrames = number();
		else if (option == "--escape-after")
			EscapeAfterFrames = number();
		else if (option == "--pause-after")
			PauseAfterFrames = number();
		else if (option == "--screenshot-after")
			ScreenshotAfterFrames = number();
		else if (option == "--screenshot-at" && i + 2 < argc) {
			Screenshots.push_back(ParseScreenshot(argv[i + 1], argv[i + 2]));
			i += 2;
		} else if (option == "--display-note" && i + 1 < argc) {
			DisplayNote = argv[++i];
		}
	}
	if (!Screenshots.empty() || !DisplayNote.empty()) BeforeFlipHook = BeforeFlip;
	return MainInit(argc > 0 ? argv[0] : nullptr);
}
